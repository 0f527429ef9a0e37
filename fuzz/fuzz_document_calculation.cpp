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

// The controls of the calculation's texts, in the order of TextList.
constexpr std::size_t kTextCount = kDocumentRows * 4 + 6;

const std::array<QString, kTextCount> &Controls()
{
    static const std::array<QString, kTextCount> controls = [] {
        std::array<QString, kTextCount> names;
        std::size_t i = 0;
        for (int row = 1; row <= kDocumentRows; ++row) {
            for (const char *stem : {"txtQuant", "txtPrezzo", "txtPercSconto", "txtImporto"})
                names[i++] = DocumentRowControl(QString::fromLatin1(stem), row);
        }
        names[i++] = QStringLiteral("txtPercIva");
        for (const QString &total : TotalControls())
            names[i++] = total;
        return names;
    }();
    return controls;
}

// The position of a control in Controls(); -1 for none.
qsizetype IndexOf(const QString &control)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> positions;
        for (std::size_t i = 0; i < kTextCount; ++i)
            positions.insert(Controls()[i], qsizetype(i));
        return positions;
    }();
    return index.value(control, -1);
}

// Every text of the calculation, in the order of Controls().
std::array<QString, kTextCount> TextList(const Texts &texts)
{
    std::array<QString, kTextCount> list;
    std::size_t i = 0;
    for (const RowTexts &r : texts.rows) {
        list[i++] = r.quant;
        list[i++] = r.prezzo;
        list[i++] = r.percSconto;
        list[i++] = r.importo;
    }
    for (const QString *text : {&texts.percIva, &texts.totImponibile, &texts.totImposta, &texts.totIva,
                                &texts.totEsente, &texts.totFattura})
        list[i++] = *text;
    return list;
}

bool IsNumber(const QString &text)
{
    return TextToNumber(text).has_value();
}

void CheckCalculation(const Texts &shown)
{
    const Result result = Calcola(shown);
    const std::array<QString, kTextCount> before = TextList(shown);
    const std::array<QString, kTextCount> after = TextList(result.texts);

    // Each control written once, with a number, and left with that text;
    // every other text as it was shown. The exempt flags are only read.
    std::array<std::optional<QString>, kTextCount> written;
    for (const ListLines::ControlWrite &entry : result.written) {
        const qsizetype i = IndexOf(entry.control);
        Require(i >= 0);
        Require(!written[std::size_t(i)]);
        written[std::size_t(i)] = entry.text;
        Require(after[std::size_t(i)] == entry.text);
        Require(IsNumber(entry.text));
        Require(result.writtenTo(entry.control) == entry.text);
    }
    for (std::size_t i = 0; i < kTextCount; ++i) {
        if (!written[i])
            Require(after[i] == before[i]);
    }
    for (std::size_t i = 0; i < shown.rows.size(); ++i)
        Require(result.texts.rows[i].esente == shown.rows[i].esente);
    const auto writtenTo = [&](const QString &control) { return written[std::size_t(IndexOf(control))]; };

    const std::array<QString, 5> &totals = TotalControls();
    Require(result.failed == !result.failedControl.isEmpty());
    Require(result.failedRow >= 0 && result.failedRow <= kDocumentRows);
    if (result.failed) {
        Require(IndexOf(result.failedControl) >= 0);
        if (result.failedRow > 0)
            Require(result.failedControl.endsWith(QStringLiteral("%1").arg(result.failedRow, 2, 10, QLatin1Char('0'))));
        for (const QString &total : totals)
            Require(writtenTo(total) == kZeroAmount);
        Require(SaveRefusal(result).has_value());
        return;
    }

    // Every total is written; every row with a quantity or a price has its
    // amount; a run over its own result changes nothing.
    for (const QString &total : totals)
        Require(writtenTo(total).has_value());
    for (int row = 1; row <= kDocumentRows; ++row) {
        const RowTexts &r = shown.rows[std::size_t(row - 1)];
        const bool priced = !Trim(r.quant).isEmpty() || !Trim(r.prezzo).isEmpty();
        Require(writtenTo(DocumentRowControl(QStringLiteral("txtImporto"), row)).has_value() == priced);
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
