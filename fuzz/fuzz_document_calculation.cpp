// Runs the calculation of a quote, invoice or receipt over the texts of a
// damaged document record, and over arbitrary row texts and rate: every
// text it writes reads back as a number, the texts it does not write stay
// as shown, a failure names its control and leaves "0,00" totals, and a
// calculation that went through gives the same texts when run again.

#include "FuzzInput.h"

#include "documents/core/DocumentCalculation.h"
#include "shared/core/TextFunctions.h"

#include <QHash>

namespace {

using namespace DocumentCalculation;

const QString kZeroAmount = QStringLiteral("0,00");

// Every text of the calculation by the name of its control.
QHash<QString, QString> ByControl(const Texts &texts)
{
    QHash<QString, QString> byControl;
    for (int row = 1; row <= kDocumentRows; ++row) {
        const RowTexts &r = texts.rows[std::size_t(row - 1)];
        byControl.insert(DocumentRowControl(QStringLiteral("txtQuant"), row), r.quant);
        byControl.insert(DocumentRowControl(QStringLiteral("txtPrezzo"), row), r.prezzo);
        byControl.insert(DocumentRowControl(QStringLiteral("txtPercSconto"), row), r.percSconto);
        byControl.insert(DocumentRowControl(QStringLiteral("txtImporto"), row), r.importo);
    }
    byControl.insert(QStringLiteral("txtPercIva"), texts.percIva);
    const std::array<QString, 5> &totals = TotalControls();
    byControl.insert(totals[0], texts.totImponibile);
    byControl.insert(totals[1], texts.totImposta);
    byControl.insert(totals[2], texts.totIva);
    byControl.insert(totals[3], texts.totEsente);
    byControl.insert(totals[4], texts.totFattura);
    return byControl;
}

bool IsNumber(const QString &text)
{
    return TextToNumber(text).has_value();
}

void CheckCalculation(const Texts &shown)
{
    const Result result = Calcola(shown);
    const QHash<QString, QString> before = ByControl(shown);
    const QHash<QString, QString> after = ByControl(result.texts);

    // Each control written once, with a number, and left with that text;
    // every other text as it was shown. The exempt flags are only read.
    QHash<QString, QString> written;
    for (const ListLines::ControlWrite &entry : result.written) {
        Require(after.contains(entry.control));
        Require(!written.contains(entry.control));
        written.insert(entry.control, entry.text);
        Require(after.value(entry.control) == entry.text);
        Require(IsNumber(entry.text));
        Require(result.writtenTo(entry.control) == entry.text);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!written.contains(it.key()))
            Require(after.value(it.key()) == it.value());
    }
    for (std::size_t i = 0; i < shown.rows.size(); ++i)
        Require(result.texts.rows[i].esente == shown.rows[i].esente);

    const std::array<QString, 5> &totals = TotalControls();
    Require(result.failed == !result.failedControl.isEmpty());
    Require(result.failedRow >= 0 && result.failedRow <= kDocumentRows);
    if (result.failed) {
        Require(before.contains(result.failedControl));
        if (result.failedRow > 0)
            Require(result.failedControl.endsWith(QStringLiteral("%1").arg(result.failedRow, 2, 10, QLatin1Char('0'))));
        for (const QString &total : totals)
            Require(written.value(total) == kZeroAmount);
        Require(SaveRefusal(result).has_value());
        return;
    }

    // Every total is written; every row with a quantity or a price has its
    // amount; a run over its own result changes nothing.
    for (const QString &total : totals)
        Require(written.contains(total));
    for (int row = 1; row <= kDocumentRows; ++row) {
        const RowTexts &r = shown.rows[std::size_t(row - 1)];
        const bool priced = !Trim(r.quant).isEmpty() || !Trim(r.prezzo).isEmpty();
        Require(written.contains(DocumentRowControl(QStringLiteral("txtImporto"), row)) == priced);
    }
    const Result again = Calcola(result.texts);
    Require(!again.failed);
    Require(again.texts == result.texts);
    const std::optional<QString> refusal = SaveRefusal(result);
    Require(!refusal || *refusal == kAmountTooLong);
}

// The texts of a document as a damaged archive gives them.
Texts FromRecord(const QByteArray &input)
{
    const TSchedaDocumento document =
        TSchedaDocumento::fromRecord(RecordFrom(input, TSchedaDocumento::Size));
    Texts texts;
    for (std::size_t i = 0; i < texts.rows.size(); ++i) {
        texts.rows[i] = {document.Quant[i], document.Prezzo[i], document.PercSconto[i], document.Importo[i],
                         document.Es[i] == YesNo::Si};
    }
    texts.percIva = document.PercIva;
    texts.totImponibile = document.TotImponibile;
    texts.totImposta = document.TotImposta;
    texts.totIva = document.TotIva;
    texts.totEsente = document.TotEsente;
    texts.totFattura = document.TotFattura;
    return texts;
}

// Arbitrary texts, one a line: for each row its quantity, price, discount,
// amount and a line that ticks the exempt flag when not empty; then the
// rate and the five totals.
Texts FromLines(const QString &text)
{
    constexpr qsizetype kRowLines = 5;
    const QList<QString> lines = Pieces(text, kDocumentRows * kRowLines + 6);
    Texts texts;
    qsizetype at = 0;
    for (RowTexts &row : texts.rows) {
        row = {lines[at], lines[at + 1], lines[at + 2], lines[at + 3], !lines[at + 4].isEmpty()};
        at += kRowLines;
    }
    for (QString *total : {&texts.percIva, &texts.totImponibile, &texts.totImposta, &texts.totIva,
                           &texts.totEsente, &texts.totFattura})
        *total = lines[at++];
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckCalculation(FromRecord(InputBytes(data, size)));
    for (const QString &text : InputTexts(data, size))
        CheckCalculation(FromLines(text));
    return 0;
}
