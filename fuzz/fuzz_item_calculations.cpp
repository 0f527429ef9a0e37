// Runs the calculations of a warehouse card (Calcola, Scorpora, Calcola
// valore and the values Save works out) over the texts of a damaged
// Magazzino.pro record and over arbitrary texts within the room of their
// fields: each either fails with its documented resets and warning, or
// leaves texts that read as numbers.

#include "FuzzInput.h"

#include "shared/core/TextFunctions.h"
#include "warehouse/core/ItemCalculations.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace ItemCalculations;

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

bool IsNumber(const QString &text)
{
    return TextToNumber(text).has_value();
}

void CheckPrice(const PriceResult &result, const QString &warning)
{
    if (result.failed) {
        Require(result.fields == (PriceFields{kZeroAmount, kZero, kZeroAmount}));
        Require(result.warning == warning);
        return;
    }
    Require(result.warning.isEmpty());
    Require(IsNumber(result.fields.prezzo));
    Require(IsNumber(result.fields.percIva));
    Require(IsNumber(result.fields.prezzoConIva));
}

void CheckStockValue(const StockValueFields &fields)
{
    const StockValueResult result = CalcolaValore(fields);
    const std::optional<QString> value = StockValue(fields.costo, fields.giacenza);
    Require(result.failed == !value.has_value());
    if (result.failed) {
        Require(result.fields == (StockValueFields{kZeroAmount, kZero, kZeroAmount}));
        return;
    }
    Require(result.fields.valore == *value);
    Require(IsNumber(result.fields.costo));
    Require(IsNumber(result.fields.giacenza));
    Require(IsNumber(*value));
}

void CheckSave(const TSchedaArticolo &typed)
{
    const SaveValues save = WorkOutSave(typed);
    if (save.refusal) {
        static const QList<SaveRefusal> refusals = {
            {QStringLiteral("txtGiacenza"), kArchiveWarning},   {QStringLiteral("txtSottoscorta"), kArchiveWarning},
            {QStringLiteral("txtPrezzo"), kCalcolaWarning},     {QStringLiteral("txtPercIva"), kCalcolaWarning},
            {QStringLiteral("txtPrezzo_con_Iva"), kCalcolaWarning}, {QStringLiteral("txtCosto"), kCostWarning}};
        Require(refusals.contains(*save.refusal));
        return;
    }

    // The number fields read as numbers, the stock and the minimum stock
    // whole; every other field as typed.
    const TSchedaArticolo &card = save.card;
    for (const QString *number : {&card.Costo, &card.Valore, &card.Prezzo, &card.PercIva, &card.Prezzo_con_Iva})
        Require(IsNumber(*number));
    for (const QString *whole : {&card.Giacenza, &card.Sottoscorta}) {
        const std::optional<double> number = TextToNumber(*whole);
        Require(number.has_value());
        Require(*number == std::trunc(*number));
    }
    TSchedaArticolo rest = card;
    for (QString TSchedaArticolo::*field : {&TSchedaArticolo::Costo, &TSchedaArticolo::Valore,
                                            &TSchedaArticolo::Prezzo, &TSchedaArticolo::PercIva,
                                            &TSchedaArticolo::Prezzo_con_Iva, &TSchedaArticolo::Giacenza,
                                            &TSchedaArticolo::Sottoscorta})
        rest.*field = typed.*field;
    Require(rest == typed);
}

void CheckItem(const TSchedaArticolo &item)
{
    const PriceFields prices{item.Prezzo, item.PercIva, item.Prezzo_con_Iva};
    CheckPrice(Calcola(prices), kCalcolaWarning);
    CheckPrice(Scorpora(prices), kScorporaWarning);
    CheckStockValue({item.Costo, item.Giacenza, item.Valore});
    CheckSave(item);
}

// The number fields of an item from arbitrary texts, one a line, each cut
// to the room its field has in the archive and in the editor.
TSchedaArticolo FromLines(const QString &text)
{
    QString TSchedaArticolo::*const fields[] = {
        &TSchedaArticolo::Prezzo, &TSchedaArticolo::PercIva,  &TSchedaArticolo::Prezzo_con_Iva,
        &TSchedaArticolo::Costo,  &TSchedaArticolo::Giacenza, &TSchedaArticolo::Valore,
        &TSchedaArticolo::Sottoscorta};
    const QList<QString> lines = Pieces(text, std::size(fields));
    TSchedaArticolo item;
    item.Codice = QStringLiteral("A1");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto field = std::find_if(ItemFields.begin(), ItemFields.end(),
                                        [&](const CardField<TSchedaArticolo> &f) { return f.member == fields[i]; });
        item.*fields[i] = lines[i].left(field->capacity);
    }
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckItem(TSchedaArticolo::fromRecord(RecordFrom(InputBytes(data, size), TSchedaArticolo::Size)));
    for (const QString &text : InputTexts(data, size))
        CheckItem(FromLines(text));
    return 0;
}
