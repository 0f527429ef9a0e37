#include "documents/core/PeriodSummary.h"

#include "documents/core/DocumentLists.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/core/ArchiveError.h"

#include "documents/Documents.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

using namespace PeriodSummary;

namespace {

constexpr TTipoDocumento Invoices = TTipoDocumento::tdFattura;
constexpr TTipoDocumento Receipts = TTipoDocumento::tdRicevuta;
using Documents::Summed;

// A year of invoices, 2014.fat, as a shop may have stored it over the
// years: dates typed in every form the editor took, one left empty, one
// damaged, one of the next year, one total that is no number, two equal
// lines.
const QList<TSchedaDocumento> &Fixture()
{
    static const QList<TSchedaDocumento> documents = {
        Summed("1", "10/01/2014", "Bianchi", {"100,00", "22,00", "0,00", "122,00"}),  // 1: January
        Summed("2", "", "Senza data"),                                                // 2: no date
        Summed("3", "31/02/2014", "Data rotta"),                                      // 3: no such day
        Summed("4", "05/03/2015", "Anno dopo"),                                       // 4: 2015
        Summed("5", "5/3/2014", "Rossi", {"1,125", "0,25", "0", "1,375"}),            // 5: March
        Summed("6", "20/03/14", "Neri", {"10,00", "2,20", "0,00", "abc"}),            // 6: March, no total
        Summed("7", "15/04/2014", "Verdi", {"2,25", "0,50", "1,00", "3,75"}),         // 7: April
        Summed("7", "15/04/2014", "Verdi", {"2,25", "0,50", "1,00", "3,75"}),         // 8: April, equal
        Summed("9", "30/6", "Gialli", {"1234,5", "0", "0", "1234,5"}),                // 9: June
        Summed("10", "01/07/2014/", "Blu", {"-2,7", "0", "0", "-2,7"}),               // 10: July
    };
    return documents;
}

Summary BuildOver(const QList<TSchedaDocumento> &documents, Months months, int year = 2014,
                  TTipoDocumento kind = Invoices)
{
    Builder builder(kind, months, year);
    for (const TSchedaDocumento &d : documents)
        builder.add(d.toRecord());
    return builder.take();
}

QStringList LinesOf(const QList<int> &positions, TTipoDocumento kind = Invoices)
{
    QStringList lines;
    for (int position : positions)
        lines.append(DocumentLists::Line(kind, Fixture().at(position - 1).toRecord()));
    return lines;
}

}  // namespace

TEST(PeriodSummary, TheItemsAndTheirMonths)
{
    EXPECT_EQ(Items(Period::Month), (QStringList{"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO",
                                                  "LUGLIO", "AGOSTO", "SETTEMBRE", "OTTOBRE", "NOVEMBRE",
                                                  "DICEMBRE"}));
    EXPECT_EQ(Items(Period::Quarter), (QStringList{"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO",
                                                    "LUGLIO, AGOSTO, SETTEMBRE", "OTTOBRE, NOVEMBRE, DICEMBRE"}));
    EXPECT_TRUE(Items(Period::Year).isEmpty());
    EXPECT_EQ(MonthsOf(Period::Month, 0), (Months{1, 1}));
    EXPECT_EQ(MonthsOf(Period::Month, 11), (Months{12, 12}));
    EXPECT_EQ(MonthsOf(Period::Quarter, 1), (Months{4, 6}));
    EXPECT_EQ(MonthsOf(Period::Quarter, 3), (Months{10, 12}));
    EXPECT_EQ(MonthsOf(Period::Year, 0), (Months{1, 12}));
}

TEST(PeriodSummary, TheWordsOfEachKind)
{
    struct Case {
        TTipoDocumento kind;
        Period period;
        const char *windowClass, *caption, *designTitle, *item, *title;
    };
    const Case cases[] = {
        {Invoices, Period::Month, "TfrmRiepMensile", " Tecnodesk - Riepilogo mensile fatture emesse",
         "Fatture emesse nel mese.", " MARZO ", "Fatture emesse nel mese di marzo 2014"},
        {Invoices, Period::Quarter, "TfrmRiepTrimestrale", " Tecnodesk - Riepilogo trimestrale fatture emesse",
         "Fatture emesse nel trimestre.", "GENNAIO, FEBBRAIO, MARZO",
         "Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014"},
        {Invoices, Period::Year, "TfrmRiepAnnuale", " Tecnodesk - Riepilogo annuale fatture emesse",
         "Fatture emesse nell'anno solare.", "", "Fatture emesse nell'anno 2014"},
        {Receipts, Period::Month, "TfrmRiepMensileRic", " Tecnodesk - Riepilogo mensile ricevute emesse",
         "Ricevute emesse nel mese.", "APRILE", "Ricevute emesse nel mese di aprile 2014"},
        {Receipts, Period::Quarter, "TfrmRiepTrimestraleRic", " Tecnodesk - Riepilogo trimestrale ricevute emesse",
         "Ricevute emesse nel trimestre.", "OTTOBRE, NOVEMBRE, DICEMBRE",
         "Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2014"},
        {Receipts, Period::Year, "TfrmRiepAnnualeRic", " Tecnodesk - Riepilogo annuale ricevute emesse",
         "Ricevute emesse nell'anno solare.", "", "Ricevute emesse nell'anno 2014"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WindowClass(c.kind, c.period), c.windowClass);
        EXPECT_EQ(Caption(c.kind, c.period), c.caption);
        EXPECT_EQ(DesignTitle(c.kind, c.period), c.designTitle);
        EXPECT_EQ(Title(c.kind, c.period, c.item, " 2014 "), c.title);
    }
    EXPECT_EQ(CountLine(Invoices, 1), "Il presente riepilogo contiene 1 fatture.");
    EXPECT_EQ(CountLine(Receipts, 0), "Il presente riepilogo contiene 0 ricevute.");
    EXPECT_EQ(ChoicePrompt(Period::Month), "Selezionare un mese dell'anno e premere Visualizza.");
    EXPECT_EQ(ChoicePrompt(Period::Quarter), "Selezionare un trimestre dell'anno e premere Visualizza.");
    EXPECT_EQ(Help(Invoices), HelpTopic::RiepiloghiFatture);
    EXPECT_EQ(Help(Receipts), HelpTopic::RiepiloghiRicevute);
}

// Sums are kept to four decimals and shown as money.
TEST(PeriodSummary, TheSumText)
{
    const std::pair<QList<double>, const char *> cases[] = {
        {{1.125, 2.25}, "€ 3,375"}, {{1234.5}, "€ 1234,50"}, {{}, "€ 0,00"},
        {{0.1, 0.2}, "€ 0,30"},     {{-2.7}, "€ -2,70"},    {{12}, "€ 12,00"},
        {{1.23456}, "€ 1,2346"},    {{1e6, 0.05}, "€ 1000000,05"},
    };
    for (const auto &[amounts, text] : cases) {
        double sum = 0;
        for (double amount : amounts)
            sum += amount;
        EXPECT_EQ(SumText(sum), QString::fromUtf8(text)) << text;
    }
}

// A month: its documents in archive order, whatever form their date was
// typed in; the sums leave out the document whose total is no number, and
// what was left out is named.
TEST(PeriodSummary, AMonth)
{
    const Summary march = BuildOver(Fixture(), MonthsOf(Period::Month, 2));
    EXPECT_EQ(march.lines, LinesOf({5, 6}));
    EXPECT_EQ(march.lines.value(0), "Fatt. n. 5 del 5/3/2014" + QString(11, u' ') + "  Cliente: Rossi"
                                        + QString(30, u' ') + "  P.I. " + QString(11, u' ') + "  Rif. "
                                        + QString(40, u' ') + "  TOTALE: 1,375");
    EXPECT_EQ(SumText(march.sums.taxable), "€ 1,125");
    EXPECT_EQ(SumText(march.sums.vat), "€ 0,25");
    EXPECT_EQ(SumText(march.sums.exempt), "€ 0,00");
    EXPECT_EQ(SumText(march.sums.total), "€ 1,375");
    EXPECT_TRUE(march.dated);
    EXPECT_EQ(march.undated, (QList<qint64>{2, 3}));
    EXPECT_EQ(march.unsummed, (QList<qint64>{6}));
    EXPECT_EQ(Warning(march),
              "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data di emissione non "
              "valida (posizioni: 2, 3).\r\n\r\n"
              "Attenzione: i totali non comprendono gli importi non validi delle schede in elenco (posizioni: 6).");

    // A month with none: nothing listed, the title still written.
    const Summary february = BuildOver(Fixture(), MonthsOf(Period::Month, 1));
    EXPECT_TRUE(february.lines.isEmpty());
    EXPECT_EQ(SumText(february.sums.total), "€ 0,00");
    EXPECT_TRUE(february.dated);
    EXPECT_EQ(february.unsummed, QList<qint64>{});
    EXPECT_EQ(Warning(february), "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data "
                                 "di emissione non valida (posizioni: 2, 3).");
}

// A quarter takes its three months and no other; two equal documents are
// two lines, both summed.
TEST(PeriodSummary, AQuarter)
{
    const Summary second = BuildOver(Fixture(), MonthsOf(Period::Quarter, 1));
    EXPECT_EQ(second.lines, LinesOf({7, 8, 9}));
    EXPECT_EQ(second.lines.value(0), second.lines.value(1));
    EXPECT_EQ(SumText(second.sums.taxable), "€ 1239,00");
    EXPECT_EQ(SumText(second.sums.vat), "€ 1,00");
    EXPECT_EQ(SumText(second.sums.exempt), "€ 2,00");
    EXPECT_EQ(SumText(second.sums.total), "€ 1242,00");
    EXPECT_EQ(second.unsummed, QList<qint64>{});

    const Summary first = BuildOver(Fixture(), MonthsOf(Period::Quarter, 0));
    EXPECT_EQ(first.lines, LinesOf({1, 5, 6}));
    EXPECT_EQ(SumText(first.sums.taxable), "€ 101,125");
    EXPECT_EQ(SumText(first.sums.total), "€ 123,375");
    EXPECT_EQ(first.unsummed, (QList<qint64>{6}));
}

// The year lists every document dated in it, none of another year, and
// nothing twice.
TEST(PeriodSummary, TheYear)
{
    const Summary year = BuildOver(Fixture(), MonthsOf(Period::Year, 0));
    EXPECT_EQ(year.lines, LinesOf({1, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(SumText(year.sums.taxable), "€ 1337,425");
    EXPECT_EQ(SumText(year.sums.vat), "€ 23,25");
    EXPECT_EQ(SumText(year.sums.exempt), "€ 2,00");
    EXPECT_EQ(SumText(year.sums.total), "€ 1362,675");
    EXPECT_EQ(year.undated, (QList<qint64>{2, 3}));
    EXPECT_EQ(year.unsummed, (QList<qint64>{6}));

    // The same archive read as 2015: only the document of 2015, and "5/3"
    // or "30/6" would now be 2015's.
    const Summary next = BuildOver(Fixture(), MonthsOf(Period::Year, 0), 2015);
    EXPECT_EQ(next.lines, LinesOf({4, 9}));

    // The receipts' lines carry their own prefix.
    const Summary receipts = BuildOver(Fixture(), MonthsOf(Period::Month, 0), 2014, Receipts);
    EXPECT_EQ(receipts.lines, LinesOf({1}, Receipts));
    EXPECT_TRUE(receipts.lines.value(0).startsWith("Ric. n. 1 del 10/01/2014"));
}

// With no dated document the title keeps its design text; an empty
// archive has nothing to warn of.
TEST(PeriodSummary, NoDatedDocument)
{
    const Summary undated = BuildOver({Summed("1", "", "A"), Summed("2", " ", "B")}, MonthsOf(Period::Year, 0));
    EXPECT_FALSE(undated.dated);
    EXPECT_TRUE(undated.lines.isEmpty());
    EXPECT_EQ(undated.undated, (QList<qint64>{1, 2}));

    const Summary empty = BuildOver({}, MonthsOf(Period::Month, 3));
    EXPECT_FALSE(empty.dated);
    EXPECT_EQ(Warning(empty), "");
}

// Any amount that is no number keeps all four out of the sums.
TEST(PeriodSummary, AnUnreadableAmountKeepsTheDocumentsFourAmountsOut)
{
    for (int field = 0; field < 4; ++field) {
        QStringList amounts = {"1,00", "2,00", "3,00", "4,00"};
        amounts[field] = field == 2 ? "" : "1.234,00";
        const Summary summary =
            BuildOver({Summed("1", "01/01/2014", "A", amounts), Summed("2", "02/01/2014", "B")},
                      MonthsOf(Period::Month, 0));
        EXPECT_EQ(summary.lines.size(), 2);
        EXPECT_EQ(summary.unsummed, QList<qint64>{1}) << field;
        EXPECT_EQ(SumText(summary.sums.taxable), "€ 100,00") << field;
        EXPECT_EQ(SumText(summary.sums.vat), "€ 22,00") << field;
        EXPECT_EQ(SumText(summary.sums.exempt), "€ 0,00") << field;
        EXPECT_EQ(SumText(summary.sums.total), "€ 122,00") << field;
    }
}

// At most twenty positions are named.
TEST(PeriodSummary, TheWarningNamesTwentyPositions)
{
    Summary summary;
    for (qint64 i = 1; i <= 21; ++i)
        summary.unsummed.append(i * 2);
    EXPECT_EQ(Warning(summary), "Attenzione: i totali non comprendono gli importi non validi delle schede in elenco "
                                "(posizioni: 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, "
                                "40, ...).");
    summary.unsummed.removeLast();
    EXPECT_TRUE(Warning(summary).endsWith("38, 40)."));
}

// From the archive file: a missing year is created empty; a folder in its
// place is a failure of the archive and gives no summary.
TEST(PeriodSummary, BuildReadsTheArchive)
{
    TempProgramFolder folder;
    folder.write("2014.fat", Documents::Archive(Fixture()));
    const Summary march = Build(folder.file("2014.fat"), Invoices, MonthsOf(Period::Month, 2), 2014);
    EXPECT_EQ(march.lines, LinesOf({5, 6}));
    EXPECT_EQ(march.undated, (QList<qint64>{2, 3}));

    const Summary none = Build(folder.file("2013.fat"), Invoices, MonthsOf(Period::Year, 0), 2013);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_TRUE(folder.exists("2013.fat"));
    EXPECT_TRUE(folder.read("2013.fat").isEmpty());

    folder.blockWithFolder("2012.fat");
    EXPECT_THROW(Build(folder.file("2012.fat"), Invoices, MonthsOf(Period::Year, 0), 2012), ArchiveError);
}

// A long year read from its file sums as the same records taken one by one:
// every record in order, the positions counted over the whole archive.
TEST(PeriodSummary, BuildOfALongArchiveTakesEveryRecordInOrder)
{
    QList<TSchedaDocumento> year;
    for (int i = 0; i < 15; ++i)
        year.append(Fixture());
    TempProgramFolder folder;
    folder.write("2014.fat", Documents::Archive(year));
    for (const Months months : {MonthsOf(Period::Year, 0), MonthsOf(Period::Month, 2)}) {
        const Summary read = Build(folder.file("2014.fat"), Invoices, months, 2014);
        const Summary taken = BuildOver(year, months);
        EXPECT_EQ(read.lines, taken.lines);
        EXPECT_EQ(read.undated, taken.undated);
        EXPECT_EQ(read.unsummed, taken.unsummed);
        EXPECT_EQ(read.undated.last(), 143);
        EXPECT_DOUBLE_EQ(read.sums.total, taken.sums.total);
    }
}
