#include "documents/core/DocumentCalculation.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace DocumentCalculation;

namespace {

// A row as typed: its number, quantity, price, discount, the amount its
// label shows before the calculation, and the exempt box.
struct Row {
    int row;
    QString quant;
    QString prezzo;
    QString sconto = {};
    bool esente = false;
    QString importo = {};
};

Texts Shown(const std::vector<Row> &rows, const QString &rate)
{
    Texts texts;
    for (const Row &r : rows)
        texts.rows[std::size_t(r.row - 1)] = {r.quant, r.prezzo, r.sconto, r.importo, r.esente};
    texts.percIva = rate;
    // Totals left by an earlier calculation: never read, always rewritten.
    texts.totImponibile = texts.totImposta = texts.totIva = texts.totEsente = texts.totFattura = "9,99";
    return texts;
}

using Written = QMap<QString, QString>;

// The five totals, in the order taxable, VAT, with VAT, exempt, document.
Written Totals(const char *imponibile, const char *imposta, const char *iva, const char *esente,
               const char *fattura)
{
    return {{"txtTotImponibile", imponibile},
            {"txtTotImposta", imposta},
            {"txtTotIva", iva},
            {"txtTotEsente", esente},
            {"txtTotFattura", fattura}};
}

Written With(Written written, const Written &more)
{
    written.insert(more);
    return written;
}

Written AsMap(const std::vector<ListLines::ControlWrite> &writes)
{
    Written map;
    for (const ListLines::ControlWrite &w : writes) {
        EXPECT_FALSE(map.contains(w.control)) << w.control.toStdString() << " listed twice";
        map.insert(w.control, w.text);
    }
    return map;
}

struct Case {
    const char *what;
    std::vector<Row> rows;
    QString rate;
    Written written;          // every control written, with its text
    QString failedControl = {};  // empty: the calculation went through
    int failedRow = 0;
};

const Written kFailedTotals = Totals("0,00", "0,00", "0,00", "0,00", "0,00");

}  // namespace

TEST(DocumentCalculation, EveryTextItWrites)
{
    const Case cases[] = {
        {"three rows, one exempt, one discounted",
         {{1, "2", "19,99"}, {2, "1", "7,50", "", true}, {3, "3", "1,10", "5"}},
         "22",
         With(Totals("43,12", "9,49", "52,60", "7,50", "60,10"),
              {{"txtImporto01", "39,98"}, {"txtImporto02", "7,50"}, {"txtImporto03", "3,135"}})},
        {"sums and VAT from the unrounded values; an empty rate becomes 0",
         {{1, "1", "10,0049"}, {2, "1", "10,0049", "", true}},
         "",
         With(Totals("10,00", "0,00", "10,00", "10,00", "20,01"),
              {{"txtImporto01", "10,0049"}, {"txtImporto02", "10,0049"}, {"txtPercIva", "0"}})},
        {"2,675 is held below itself",
         {{1, "1", "2,675"}},
         "0",
         With(Totals("2,67", "0,00", "2,67", "0,00", "2,67"), {{"txtImporto01", "2,675"}})},
        {"a half cent of VAT and of the total",
         {{1, "1", "1,025"}},
         "22",
         With(Totals("1,02", "0,23", "1,25", "0,00", "1,25"), {{"txtImporto01", "1,025"}})},
        {"rate 22 on 100,00",
         {{1, "1", "100,00"}},
         "22",
         With(Totals("100,00", "22,00", "122,00", "0,00", "122,00"), {{"txtImporto01", "100,00"}})},
        {"the defaults: a price alone counts 1, a quantity alone costs 0,00",
         {{1, "", "5,00"}, {2, "3", " "}, {3, " ", ""}},
         "22",
         With(Totals("5,00", "1,10", "6,10", "0,00", "6,10"),
              {{"txtQuant01", "1"},
               {"txtImporto01", "5,00"},
               {"txtPrezzo02", "0,00"},
               {"txtImporto02", "0,00"}})},
        {"discounts, the discount field left empty when it was",
         {{1, "2", "10,00", "10"}, {2, "2", "10,00"}, {3, "3", "0,333"}},
         "0",
         With(Totals("39,00", "0,00", "39,00", "0,00", "39,00"),
              {{"txtImporto01", "18,00"}, {"txtImporto02", "20,00"}, {"txtImporto03", "0,999"}})},
        // Each product is held as a double before it is divided: 10 × 591,15
        // held is 5911,5, whose hundredth rounds up; kept wider it lies just
        // below and rounds down.
        {"10 % of 591,15: the product held before the division",
         {{1, "1", "591,15"}},
         "10",
         With(Totals("591,15", "59,12", "650,26", "0,00", "650,26"), {{"txtImporto01", "591,15"}})},
        {"10 % of 299,35: the product held before the division",
         {{1, "1", "299,35"}},
         "10",
         With(Totals("299,35", "29,93", "329,29", "0,00", "329,29"), {{"txtImporto01", "299,35"}})},
        {"a discount of 101 %: the discount's product held",
         {{1, "1", "93,825", "101"}},
         "0",
         With(Totals("-0,94", "0,00", "-0,94", "0,00", "-0,94"), {{"txtImporto01", "-0,9383"}})},
        {"a discount of 110 % on a product of two decimals",
         {{1, "2,25", "306,07", "110"}},
         "0",
         With(Totals("-68,87", "0,00", "-68,87", "0,00", "-68,87"), {{"txtImporto01", "-68,8657"}})},
        {"150 % off gives a negative amount",
         {{1, "1", "10,00", "150"}},
         "22",
         With(Totals("-5,00", "-1,10", "-6,10", "0,00", "-6,10"), {{"txtImporto01", "-5,00"}})},
        {"texts are read trimmed and not rewritten; a lone comma is 0",
         {{1, " 2 ", " 10,00 ", " 50 "}, {2, ",", "5,00"}},
         "10",
         With(Totals("10,00", "1,00", "11,00", "0,00", "11,00"),
              {{"txtImporto01", "10,00"}, {"txtImporto02", "0,00"}})},
        {"a skipped row counts with the amount its label still shows",
         {{1, "2", "10,00"}, {4, "", "", "", false, "7,25"}, {5, "", "", "", true, " 3,00 "},
          {6, "", "", "", false, ""}},
         "20",
         With(Totals("27,25", "5,45", "32,70", "3,00", "35,70"), {{"txtImporto01", "20,00"}})},
        {"an amount too long for its room is written as it is",
         {{1, "2", "9999999,99"}},
         "0",
         With(Totals("19999999,98", "0,00", "19999999,98", "0,00", "19999999,98"),
              {{"txtImporto01", "19999999,98"}})},
        {"a quantity of two commas in row 7 stops everything after it",
         {{1, "1", "1,00"}, {2, "1", "1,00"}, {3, "1", "1,00"}, {4, "1", "1,00"}, {5, "1", "1,00"},
          {6, "1", "1,00"}, {7, "1,2,3", "", "", false, "4,00"}, {8, "2", "3,00", "", false, "99,99"},
          {9, "", "1,00"}},
         "",
         With(kFailedTotals,
              {{"txtImporto01", "1,00"}, {"txtImporto02", "1,00"}, {"txtImporto03", "1,00"},
               {"txtImporto04", "1,00"}, {"txtImporto05", "1,00"}, {"txtImporto06", "1,00"},
               {"txtPrezzo07", "0,00"}}),
         "txtQuant07",
         7},
        {"a discount that is no number",
         {{1, "1", "1,00"}, {2, "", "2,00", "5%"}},
         "22",
         With(kFailedTotals, {{"txtImporto01", "1,00"}, {"txtQuant02", "1"}}),
         "txtPercSconto02",
         2},
        {"a price that is no number",
         {{3, "1", "1,2,3"}},
         "22",
         kFailedTotals,
         "txtPrezzo03",
         3},
        {"every row is worked out before a stale amount that is no number stops it",
         {{2, "", "", "", false, "abc"}, {5, "1", "4,00"}},
         "22",
         With(kFailedTotals, {{"txtImporto05", "4,00"}}),
         "txtImporto02",
         2},
        {"a rate that is no number",
         {{1, "1", "4,00"}},
         "2,2,2",
         With(kFailedTotals, {{"txtImporto01", "4,00"}}),
         "txtPercIva",
         0},
        {"an amount beyond any number leaves its label as it was",
         {{1, "2", "3,00"}, {2, "1E300", "1E300", "", false, "5,00"}},
         "22",
         With(kFailedTotals, {{"txtImporto01", "6,00"}}),
         "txtImporto02",
         2},
        // Just below the largest double a value's text, rounded to 15 digits,
        // lies beyond it and reads as no number.
        {"an amount whose text reads as no number leaves its label as it was",
         {{1, "2", "3,00"}, {2, "1", "1,7976931348623157E308", "", false, "5,00"}},
         "22",
         With(kFailedTotals, {{"txtImporto01", "6,00"}}),
         "txtImporto02",
         2},
        // The VAT's product, held as a double, must stay below the largest
        // one: a small rate on a taxable total just below it.
        {"a total with VAT whose text reads as no number",
         {{1, "1", "1,79571784523256E308"}},
         "0,11",
         With(kFailedTotals, {{"txtImporto01", "1,79571784523256E308"}}),
         "txtTotIva",
         0},
        {"a document total whose text reads as no number",
         {{1, "1", "1E308"}, {2, "1", "7976931E301", "", true}, {3, "1", "348623154E292", "", true}},
         "0",
         With(kFailedTotals,
              {{"txtImporto01", "1E308"}, {"txtImporto02", "7,976931E307"}, {"txtImporto03", "3,48623154E300"}}),
         "txtTotFattura",
         0},
        {"a VAT whose product is beyond any number",
         {{1, "1", "1E308"}},
         "79,76931348623154",
         With(kFailedTotals, {{"txtImporto01", "1E308"}}),
         "txtTotImposta",
         0},
        {"a VAT beyond any number",
         {{1, "1", "1E300"}},
         "1E300",
         With(kFailedTotals, {{"txtImporto01", "1E300"}}),
         "txtTotImposta",
         0},
        {"a taxable total beyond any number",
         {{1, "1", "1E308"}, {2, "1", "1E308"}},
         "0",
         With(kFailedTotals, {{"txtImporto01", "1E308"}, {"txtImporto02", "1E308"}}),
         "txtTotImponibile",
         0},
        {"nothing typed: the totals are zero",
         {},
         "22",
         Totals("0,00", "0,00", "0,00", "0,00", "0,00")},
    };
    for (const Case &c : cases) {
        const Texts shown = Shown(c.rows, c.rate);
        const Result result = Calcola(shown);
        EXPECT_EQ(AsMap(result.written), c.written) << c.what;
        EXPECT_EQ(result.failed, !c.failedControl.isEmpty()) << c.what;
        EXPECT_EQ(result.failedControl, c.failedControl) << c.what;
        EXPECT_EQ(result.failedRow, c.failedRow) << c.what;

        // The texts after it are those written over those shown.
        Texts expected = shown;
        const Written written = AsMap(result.written);
        for (int row = 1; row <= 30; ++row) {
            RowTexts &r = expected.rows[std::size_t(row - 1)];
            const QString nn = (row < 10 ? "0" : "") + QString::number(row);
            r.quant = written.value("txtQuant" + nn, r.quant);
            r.prezzo = written.value("txtPrezzo" + nn, r.prezzo);
            r.importo = written.value("txtImporto" + nn, r.importo);
        }
        expected.percIva = written.value("txtPercIva", expected.percIva);
        expected.totImponibile = written.value("txtTotImponibile");
        expected.totImposta = written.value("txtTotImposta");
        expected.totIva = written.value("txtTotIva");
        expected.totEsente = written.value("txtTotEsente");
        expected.totFattura = written.value("txtTotFattura");
        EXPECT_EQ(result.texts, expected) << c.what;
    }
}

TEST(DocumentCalculation, TheStepsWriteInTheirOrder)
{
    const Result result = Calcola(Shown({{1, "", "5,00"}, {2, "1", "2,00", "", true}}, ""));
    const std::vector<ListLines::ControlWrite> expected = {
        {"txtQuant01", "1"},          {"txtImporto01", "5,00"}, {"txtImporto02", "2,00"},
        {"txtTotImponibile", "5,00"}, {"txtPercIva", "0"},      {"txtTotImposta", "0,00"},
        {"txtTotIva", "5,00"},        {"txtTotEsente", "2,00"}, {"txtTotFattura", "7,00"},
    };
    EXPECT_EQ(result.written, expected);
    EXPECT_EQ(result.writtenTo("txtTotFattura"), "7,00");
    EXPECT_EQ(result.writtenTo("txtQuant02"), std::nullopt);
}

TEST(DocumentCalculation, ReadsTheWindowByControlName)
{
    const QMap<QString, QString> window = {
        {"txtQuant01", "2"},        {"txtPrezzo01", "19,99"},      {"txtPercSconto01", "5"},
        {"txtImporto01", "1,00"},   {"chkEs01", "No"},             {"txtQuant30", "1"},
        {"txtPrezzo30", "7,50"},    {"chkEs30", "Sì"},             {"txtPercIva", "22"},
        {"txtTotImponibile", "a"},  {"txtTotImposta", "b"},        {"txtTotIva", "c"},
        {"txtTotEsente", "d"},      {"txtTotFattura", "e"},        {"txtCodice01", "ART"},
    };
    const Texts texts = TextsOf([&](const QString &control) { return window.value(control); });
    Texts expected = Shown({{1, "2", "19,99", "5", false, "1,00"}, {30, "1", "7,50", "", true}}, "22");
    expected.totImponibile = "a";
    expected.totImposta = "b";
    expected.totIva = "c";
    expected.totEsente = "d";
    expected.totFattura = "e";
    EXPECT_EQ(texts, expected);
}

TEST(DocumentCalculation, SaveRefusesAnAmountTooLongOrAFailedCalculation)
{
    const QString tooLong = QStringLiteral(
        "Attenzione: un importo calcolato supera i 10 caratteri che l'archivio può contenere.\n\r\n\r"
        "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi.");
    const QString failed = QStringLiteral(
        "Attenzione: non è stato possibile calcolare i totali della scheda.\n\r\n\r"
        "Per poter salvare la scheda è necessario correggere le quantità, i prezzi e gli sconti delle "
        "righe.");
    struct RefusalCase {
        const char *what;
        std::vector<Row> rows;
        std::optional<QString> refusal;
    };
    const RefusalCase cases[] = {
        {"ten characters fit", {{1, "1", "9999999,99"}}, std::nullopt},
        {"a row amount of eleven", {{1, "2", "9999999,99"}}, tooLong},
        {"totals of eleven", {{1, "1", "6000000,00"}, {2, "1", "6000000,00"}}, tooLong},
        {"only the total with VAT too long", {{1, "1", "9000000,00"}}, std::nullopt},
        {"a stale amount too long", {{4, "", "", "", false, "12345678,901"}}, tooLong},
        {"a row that does not read", {{1, "1", "1,,0"}}, failed},
        {"too long before the failure: the amount is named first",
         {{1, "2", "9999999,99"}, {2, "x", "1,00"}},
         tooLong},
    };
    for (const RefusalCase &c : cases)
        EXPECT_EQ(SaveRefusal(Calcola(Shown(c.rows, "0"))), c.refusal) << c.what;

    // At 22 % the total with VAT of 9000000,00 has eleven characters.
    EXPECT_EQ(SaveRefusal(Calcola(Shown({{1, "1", "9000000,00"}}, "22"))), tooLong);
}
