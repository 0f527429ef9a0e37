#include "warehouse/core/ItemCalculations.h"

#include "shared/core/TextFunctions.h"

namespace ItemCalculations {

namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

const QString kPrezzo = QStringLiteral("txtPrezzo");
const QString kPercIva = QStringLiteral("txtPercIva");
const QString kPrezzoConIva = QStringLiteral("txtPrezzo_con_Iva");

// The start value of a field left empty.
QString OrBlank(const QString &text, const QString &blank)
{
    return Trim(text).isEmpty() ? blank : text;
}

// A computed amount as the card shows it: written as number text, read back,
// rounded to 2 decimals and given its money decimals. Nothing when the
// written text does not read back (an amount too large for a number).
std::optional<QString> AmountText(double value)
{
    const std::optional<double> written = TextToNumber(NumberToText(value));
    if (!written)
        return std::nullopt;
    return CompleteMoneyDecimals(NumberToText(Rounder(*written, 2)));
}

// A price worked out from the price fields, or the control whose text stops
// it.
struct PriceOutcome {
    std::optional<QString> amount;
    QString failedControl;
};

PriceFields WithPriceBlanks(const PriceFields &fields)
{
    return {OrBlank(fields.prezzo, kZeroAmount), OrBlank(fields.percIva, kZero),
            OrBlank(fields.prezzoConIva, kZeroAmount)};
}

// Price with VAT; the fields already hold their start values. The price with
// VAT is read too, and must be a number.
PriceOutcome PriceWithVat(const PriceFields &fields)
{
    const std::optional<double> price = TextToNumber(fields.prezzo);
    if (!price)
        return {std::nullopt, kPrezzo};
    const std::optional<double> rate = TextToNumber(fields.percIva);
    if (!rate)
        return {std::nullopt, kPercIva};
    if (!TextToNumber(fields.prezzoConIva))
        return {std::nullopt, kPrezzoConIva};
    const double vat = *price * *rate / 100;
    const std::optional<QString> amount = AmountText(*price + vat);
    if (!amount)
        return {std::nullopt, kPrezzo};
    return {amount, {}};
}

PriceResult PriceFailure(const QString &warning)
{
    return {{kZeroAmount, kZero, kZeroAmount}, true, warning};
}

}  // namespace

PriceResult Calcola(const PriceFields &fields)
{
    PriceFields result = WithPriceBlanks(fields);
    const PriceOutcome withVat = PriceWithVat(result);
    if (!withVat.amount)
        return PriceFailure(kCalcolaWarning);
    result.prezzoConIva = *withVat.amount;
    return {result, false, {}};
}

PriceResult Scorpora(const PriceFields &fields)
{
    // The price without VAT is not looked at: it is the result.
    PriceFields result{fields.prezzo, OrBlank(fields.percIva, kZero),
                       OrBlank(fields.prezzoConIva, kZeroAmount)};
    const std::optional<double> rate = TextToNumber(result.percIva);
    const std::optional<double> withVat = TextToNumber(result.prezzoConIva);
    if (!rate || !withVat)
        return PriceFailure(kScorporaWarning);
    const std::optional<QString> price = AmountText(*withVat * 100 / (100 + *rate));
    if (!price)
        return PriceFailure(kScorporaWarning);
    result.prezzo = *price;
    result.percIva = NumberToText(*rate);
    return {result, false, {}};
}

std::optional<QString> StockValue(const QString &cost, const QString &stock)
{
    const std::optional<double> unitCost = TextToNumber(OrBlank(cost, kZeroAmount));
    const std::optional<double> pieces = TextToNumber(OrBlank(stock, kZero));
    if (!unitCost || !pieces)
        return std::nullopt;
    return AmountText(*unitCost * *pieces);
}

StockValueResult CalcolaValore(const StockValueFields &fields)
{
    const std::optional<QString> value = StockValue(fields.costo, fields.giacenza);
    if (!value)
        return {{kZeroAmount, kZero, kZeroAmount}, true};
    return {{OrBlank(fields.costo, kZeroAmount), OrBlank(fields.giacenza, kZero), *value}, false};
}

SaveValues WorkOutSave(const TSchedaArticolo &typed)
{
    TSchedaArticolo card = typed;
    for (QString *amount : {&card.Costo, &card.Valore, &card.Prezzo, &card.Prezzo_con_Iva})
        *amount = OrBlank(*amount, kZeroAmount);
    for (QString *count : {&card.PercIva, &card.Giacenza, &card.Sottoscorta})
        *count = OrBlank(*count, kZero);

    const std::pair<QString *, const char *> wholeNumbers[] = {
        {&card.Giacenza, "txtGiacenza"}, {&card.Sottoscorta, "txtSottoscorta"}};
    for (const auto &[text, control] : wholeNumbers) {
        const std::optional<double> number = TextToNumber(*text);
        if (!number)
            return {SaveRefusal{QString::fromLatin1(control), kArchiveWarning}, {}};
        *text = NumberToText(Rounder(*number, 0));
    }

    const PriceOutcome withVat = PriceWithVat({card.Prezzo, card.PercIva, card.Prezzo_con_Iva});
    if (!withVat.amount)
        return {SaveRefusal{withVat.failedControl, kCalcolaWarning}, {}};
    card.Prezzo_con_Iva = *withVat.amount;

    const std::optional<QString> value = StockValue(card.Costo, card.Giacenza);
    if (!value)
        return {SaveRefusal{QStringLiteral("txtCosto"), kCostWarning}, {}};
    card.Valore = *value;
    return {std::nullopt, card};
}

}  // namespace ItemCalculations
