#include "documents/core/DocumentCalculation.h"

#include "shared/core/TextFunctions.h"

#include <cmath>

namespace DocumentCalculation {

namespace {

const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

const QString kQuant = QStringLiteral("txtQuant");
const QString kPrezzo = QStringLiteral("txtPrezzo");
const QString kPercSconto = QStringLiteral("txtPercSconto");
const QString kImporto = QStringLiteral("txtImporto");
const QString kPercIva = QStringLiteral("txtPercIva");

// The arithmetic of the calculation: each product, quotient, sum and
// difference formed in extended precision and held as a double at once, so
// that no step carries more than a double into the next. A percentage is
// the product held, then divided: 10 × 591,15 is held as 5911,5 and its
// tenth of a hundred rounds to 59,12, where the unheld product lies just
// below it.
double Times(double x, double y)
{
    return double(static_cast<long double>(x) * y);
}

double Over(double x, double y)
{
    return double(static_cast<long double>(x) / y);
}

double Percent(double x, double percent)
{
    return Over(Times(x, percent), 100);
}

double Plus(double x, double y)
{
    return double(static_cast<long double>(x) + y);
}

double Minus(double x, double y)
{
    return double(static_cast<long double>(x) - y);
}

// A text written as a money text: the appending steps of FormattaImporto.
QString MoneyText(double value)
{
    return CompleteMoneyDecimals(NumberToText(value));
}

// One run of the calculation over the texts, which it changes as it goes.
class Calculation {
public:
    explicit Calculation(const Texts &shown) { m_result.texts = shown; }

    Result run()
    {
        if (!rows() || !totals())
            fail();
        return std::move(m_result);
    }

private:
    Texts &texts() { return m_result.texts; }

    void write(const QString &control, QString &field, const QString &text)
    {
        field = text;
        for (ListLines::ControlWrite &entry : m_result.written) {
            if (entry.control == control) {
                entry.text = text;
                return;
            }
        }
        m_result.written.push_back({control, text});
    }

    // The number a text reads as; when it reads as none, the calculation
    // stops there and names the control.
    std::optional<double> read(const QString &text, const QString &control, int row)
    {
        const std::optional<double> number = TextToNumber(text);
        if (!number) {
            m_result.failedControl = control;
            m_result.failedRow = row;
        }
        return number;
    }

    // A result too large for a number stops the calculation as a text that
    // does not read would: no label ever shows "INF" or "NAN".
    bool finite(double value, const QString &control, int row)
    {
        if (std::isfinite(value))
            return true;
        m_result.failedControl = control;
        m_result.failedRow = row;
        return false;
    }

    // The number a result's text reads as, before the text is written. Near
    // the largest double the text rounded to 15 digits lies beyond it and
    // reads as no number: the calculation stops there, and the label keeps
    // what it showed.
    std::optional<double> shownNumber(double value, const QString &control, int row)
    {
        if (!finite(value, control, row))
            return std::nullopt;
        return read(NumberToText(value), control, row);
    }

    // A total written as a money text, which must read back as a number.
    bool writeTotal(const QString &control, QString &label, double value)
    {
        const QString text = MoneyText(Rounder(value, 2));
        if (!read(text, control, 0))
            return false;
        write(control, label, text);
        return true;
    }

    std::optional<double> readRow(const QString &text, const QString &stem, int row)
    {
        return read(Trim(text), DocumentRowControl(stem, row), row);
    }

    // Step 1.
    bool rows()
    {
        for (int row = 1; row <= kDocumentRows; ++row) {
            if (!rowAmount(row))
                return false;
        }
        return true;
    }

    bool rowAmount(int row)
    {
        RowTexts &r = texts().rows[std::size_t(row - 1)];
        if (Trim(r.quant).isEmpty() && Trim(r.prezzo).isEmpty())
            return true;
        if (Trim(r.quant).isEmpty())
            write(DocumentRowControl(kQuant, row), r.quant, kOne);
        if (Trim(r.prezzo).isEmpty())
            write(DocumentRowControl(kPrezzo, row), r.prezzo, kZeroAmount);

        double discount = 0;
        if (!Trim(r.percSconto).isEmpty()) {
            const auto d = readRow(r.percSconto, kPercSconto, row);
            if (!d)
                return false;
            discount = *d;
        }
        const auto price = readRow(r.prezzo, kPrezzo, row);
        if (!price)
            return false;
        const auto quantity = readRow(r.quant, kQuant, row);
        if (!quantity)
            return false;

        double amount = Times(*price, *quantity);
        amount = Minus(amount, Percent(amount, discount));

        // The label shows the number text of the amount, which is read back
        // and rounded to 4 decimals.
        const QString control = DocumentRowControl(kImporto, row);
        const auto shown = shownNumber(amount, control, row);
        if (!shown)
            return false;
        write(control, r.importo, MoneyText(Rounder(*shown, 4)));
        return true;
    }

    // A sum as its label shows it: its number text, read back, rounded to
    // 2 decimals.
    bool showSum(const QString &control, QString &label, double sum)
    {
        const auto shown = shownNumber(sum, control, 0);
        if (!shown)
            return false;
        write(control, label, MoneyText(Rounder(*shown, 2)));
        return true;
    }

    // Steps 2 to 7.
    bool totals()
    {
        std::array<double, kDocumentRows> amounts{};
        for (int row = 1; row <= kDocumentRows; ++row) {
            const QString &shown = texts().rows[std::size_t(row - 1)].importo;
            if (Trim(shown).isEmpty())
                continue;
            const auto value = readRow(shown, kImporto, row);
            if (!value)
                return false;
            amounts[std::size_t(row - 1)] = *value;
        }

        double taxable = 0;
        double exempt = 0;
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            if (!texts().rows[i].esente)
                taxable = Plus(taxable, amounts[i]);
        }
        const std::array<QString, 5> &totals = TotalControls();
        if (!showSum(totals[0], texts().totImponibile, taxable))
            return false;

        if (Trim(texts().percIva).isEmpty())
            write(kPercIva, texts().percIva, kZero);
        const auto rate = read(texts().percIva, kPercIva, 0);
        if (!rate)
            return false;
        const double vat = Percent(taxable, *rate);
        const double withVat = Plus(taxable, vat);
        if (!finite(vat, totals[1], 0) || !finite(withVat, totals[2], 0))
            return false;
        if (!writeTotal(totals[1], texts().totImposta, vat) || !writeTotal(totals[2], texts().totIva, withVat))
            return false;

        for (std::size_t i = 0; i < amounts.size(); ++i) {
            if (texts().rows[i].esente)
                exempt = Plus(exempt, amounts[i]);
        }
        if (!showSum(totals[3], texts().totEsente, exempt))
            return false;

        const double total = Plus(withVat, exempt);
        if (!finite(total, totals[4], 0))
            return false;
        return writeTotal(totals[4], texts().totFattura, total);
    }

    void fail()
    {
        m_result.failed = true;
        const std::array<QString, 5> &totals = TotalControls();
        write(totals[0], texts().totImponibile, kZeroAmount);
        write(totals[1], texts().totImposta, kZeroAmount);
        write(totals[2], texts().totIva, kZeroAmount);
        write(totals[3], texts().totEsente, kZeroAmount);
        write(totals[4], texts().totFattura, kZeroAmount);
    }

    Result m_result;
};

}  // namespace

std::optional<QString> Result::writtenTo(const QString &control) const
{
    for (const ListLines::ControlWrite &entry : written) {
        if (entry.control == control)
            return entry.text;
    }
    return std::nullopt;
}

Texts TextsOf(const std::function<QString(const QString &control)> &textOf)
{
    Texts texts;
    for (int row = 1; row <= kDocumentRows; ++row) {
        RowTexts &r = texts.rows[std::size_t(row - 1)];
        r.quant = textOf(DocumentRowControl(kQuant, row));
        r.prezzo = textOf(DocumentRowControl(kPrezzo, row));
        r.percSconto = textOf(DocumentRowControl(kPercSconto, row));
        r.importo = textOf(DocumentRowControl(kImporto, row));
        r.esente = textOf(DocumentRowControl(QStringLiteral("chkEs"), row)) == YesNo::Si;
    }
    texts.percIva = textOf(kPercIva);
    const std::array<QString, 5> &totals = TotalControls();
    texts.totImponibile = textOf(totals[0]);
    texts.totImposta = textOf(totals[1]);
    texts.totIva = textOf(totals[2]);
    texts.totEsente = textOf(totals[3]);
    texts.totFattura = textOf(totals[4]);
    return texts;
}

const std::array<QString, 5> &TotalControls()
{
    static const std::array<QString, 5> controls = {
        QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"), QStringLiteral("txtTotIva"),
        QStringLiteral("txtTotEsente"), QStringLiteral("txtTotFattura")};
    return controls;
}

Result Calcola(const Texts &shown)
{
    return Calculation(shown).run();
}

std::optional<QString> SaveRefusal(const Result &calculation)
{
    const Texts &t = calculation.texts;
    const auto tooLong = [](const QString &text) { return Trim(text).size() > kAmountCapacity; };
    bool overLong = tooLong(t.totImponibile) || tooLong(t.totImposta) || tooLong(t.totIva)
                    || tooLong(t.totEsente) || tooLong(t.totFattura);
    for (const RowTexts &row : t.rows)
        overLong = overLong || tooLong(row.importo);
    if (overLong)
        return kAmountTooLong;
    if (calculation.failed)
        return kCalculationFailed;
    return std::nullopt;
}

}  // namespace DocumentCalculation
