/*
 * Checks MonthlyIncome, which reads an archive of fixed-size TSchedaDocumento records for one year
 * and sums each document's total into its month, rounded to whole euros. Count takes records one
 * at a time with their 1-based file position, and its Result gives twelve text holders, their
 * numeric values and a warning listing the positions of records with unreadable dates or totals.
 * CountArchive does the same over a file. Archive and CountOf build the records here and feed them
 * in file order.
 */
#include "statistics/core/MonthlyIncome.h"

#include "documents/core/SchedaDocumento.h"
#include "shared/core/ArchiveError.h"
#include "shared/core/ProgramFolder.h"

#include "support/TempProgramFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Document {
    QString date;
    QString total;
    QString paid = QStringLiteral("No");
};

// Each document becomes one record of TSchedaDocumento::Size bytes, appended back to back, with
// the invoice number and client fixed.
QByteArray Archive(const std::vector<Document> &documents)
{
    QByteArray bytes;
    for (const Document &document : documents) {
        TSchedaDocumento record;
        record.NumFatt = QStringLiteral("1");
        record.Data = document.date;
        record.TotFattura = document.total;
        record.Saldata = document.paid;
        record.Cliente = QStringLiteral("Rossi Mario");
        bytes += record.toRecord();
    }
    return bytes;
}

MonthlyIncome::Result CountOf(const std::vector<Document> &documents, int year = 2014)
{
    const QByteArray bytes = Archive(documents);
    MonthlyIncome::Count count(year);
    // Positions start at 1 and step by one record, so warnings name each document's place in the
    // file.
    for (qsizetype at = 0, position = 1; at < bytes.size(); at += TSchedaDocumento::Size, ++position)
        count.add(QByteArrayView(bytes).sliced(at, TSchedaDocumento::Size), position);
    return count.result();
}

// The twelve holders from the months named (1-based); every other month "0".
std::array<QString, 12> Holders(const std::map<int, QString> &months)
{
    std::array<QString, 12> holders;
    holders.fill(QStringLiteral("0"));
    for (const auto &[month, text] : months)
        holders[std::size_t(month - 1)] = text;
    return holders;
}

struct CountCase {
    const char *name;
    std::vector<Document> documents;
    std::map<int, QString> months;
    QString warning;
};

class CountTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTable, GivesTheHoldersAndTheWarning)
{
    const CountCase &c = GetParam();
    const MonthlyIncome::Result result = CountOf(c.documents);
    EXPECT_EQ(result.holders, Holders(c.months));
    // Each value must equal its holder read back, so the chart plots the rounded figure shown, not
    // the raw sum.
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_EQ(result.values[m], result.holders[m].toDouble()) << m;
    EXPECT_EQ(result.warning(), c.warning);
}

// %1 takes the positions, joined by ", ".
const QString DatesWarning =
    QStringLiteral("Attenzione: non sono comprese nel grafico le schede in archivio con una data di emissione "
                   "non valida (posizioni: %1).");
const QString TotalsWarning = QStringLiteral(
    "Attenzione: il grafico non comprende gli importi non validi delle schede in archivio (posizioni: %1).");

// 1220,40 + 99,20 = 1319,60 rounds to 1320, paid or not; 10,50 rounds up to 11, 10,49 down to 10,
// -2,70 to -3, and totals cancelling out leave "0". Dates without leading zeros, without a year,
// with a two-digit year or with surrounding spaces are read; other years drop out silently, even
// with a total that is no number, and a total written with a dot counts as invalid.
INSTANTIATE_TEST_SUITE_P(
    Archives, CountTable,
    ::testing::Values(
        CountCase{"TwoMarchDocumentsPaidOrNot",
                  {{"05/03/2014", "1220,40", "Sì"}, {"20/03/2014", "99,20", "No"}},
                  {{3, "1320"}},
                  {}},
        CountCase{"HalfAnEuroGoesUp", {{"01/04/2014", "10,00"}, {"30/04/2014", "0,50"}}, {{4, "11"}}, {}},
        CountCase{"JustBelowHalfGoesDown", {{"01/05/2014", "10,49"}}, {{5, "10"}}, {}},
        CountCase{"NegativeMonthRoundsAwayFromZero", {{"01/06/2014", "-2,70"}}, {{6, "-3"}}, {}},
        CountCase{"SumsToZeroShowZero", {{"01/07/2014", "5,25"}, {"02/07/2014", "-5,25"}}, {}, {}},
        CountCase{"DatesReadAsTheSummariesReadThem",
                  {{"5/3/2014", "100"}, {"1/2", "7"}, {"31/12/14", "1,5"}, {" 02/01/2014 ", "3"}},
                  {{1, "3"}, {2, "7"}, {3, "100"}, {12, "2"}},
                  {}},
        CountCase{"OtherYearsLeftOutUnreported",
                  {{"15/03/2013", "500"}, {"01/01/2015", "abc"}, {"15/03/2014", "20"}},
                  {{3, "20"}},
                  {}},
        CountCase{"UnreadableDatesReportedByPosition",
                  {{"01/01/2014", "1"}, {"", "5"}, {"31/02/2014", "5"}, {"01-03-2014", "5"}},
                  {{1, "1"}},
                  DatesWarning.arg("2, 3, 4")},
        CountCase{"TotalsThatAreNoNumberReportedAndTheCountGoesOn",
                  {{"01/08/2014", "abc"}, {"02/08/2014", "12"}, {"03/08/2014", ""}},
                  {{8, "12"}},
                  TotalsWarning.arg("1, 3")},
        CountCase{"BothWarningsJoinedByABlankLine",
                  {{"xx", "1"}, {"01/09/2014", "1.000"}, {"01/09/2014", "4"}},
                  {{9, "4"}},
                  DatesWarning.arg("1") + "\r\n\r\n" + TotalsWarning.arg("2")}),
    [](const ::testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

TEST(MonthlyIncomeCount, RoundsTheSumAsItsHolderCarriesIt)
{
    // Ten times 0,05 adds up to a hair below 0,5 in doubles; the holder
    // carries it as "0,5", which rounds up to a whole euro.
    std::vector<Document> documents(10, Document{"10/10/2014", "0,05"});
    // Holders count from 0, so index 9 is the tenth month.
    EXPECT_EQ(CountOf(documents).holders[9], "1");
}

TEST(MonthlyIncomeCount, ATotalThatWouldOverflowTheMonthIsLeftOut)
{
    const MonthlyIncome::Result result =
        CountOf({{"01/11/2014", "1E308"}, {"02/11/2014", "1E308"}, {"03/11/2014", "2"}});
    EXPECT_EQ(result.holders[10], "1E308");
    EXPECT_EQ(result.invalidTotals, QList<qint64>{2});
}

TEST(MonthlyIncomeCount, ARecordCutShortIsAnArchiveError)
{
    MonthlyIncome::Count count(2014);
    // A slice shorter than one record makes add throw.
    EXPECT_THROW(count.add(QByteArray(100, '\0'), 1), ArchiveError);
}

class MonthlyIncomeArchive : public ::testing::Test {
protected:
    // Each test gets its own program folder.
    TempProgramFolder folder;
};

TEST_F(MonthlyIncomeArchive, CountsTheArchiveInFileOrder)
{
    QByteArray bytes = Archive({{"05/03/2014", "1220,40"}, {"", "1"}, {"20/03/2014", "99,20"}});
    bytes += QByteArray(100, 'x');  // a write cut short: no record
    folder.write(QStringLiteral("2014.fat"), bytes);

    // Trailing bytes shorter than a record are neither counted nor reported, only the empty date
    // at position 2 is; counting leaves the file as written, byte for byte.
    const MonthlyIncome::Result result = MonthlyIncome::CountArchive(folder.file("2014.fat"), 2014);
    EXPECT_EQ(result.holders, Holders({{3, "1320"}}));
    EXPECT_EQ(result.invalidDates, QList<qint64>{2});
    EXPECT_EQ(folder.read("2014.fat"), bytes);
}

TEST_F(MonthlyIncomeArchive, AMissingArchiveIsCreatedEmpty)
{
    // A missing archive gives all-zero holders and no warning, and leaves an empty file behind.
    const MonthlyIncome::Result result = MonthlyIncome::CountArchive(folder.file("2030.ric"), 2030);
    EXPECT_EQ(result.holders, Holders({}));
    EXPECT_TRUE(result.warning().isEmpty());
    ASSERT_TRUE(folder.exists("2030.ric"));
    EXPECT_EQ(QFileInfo(folder.file("2030.ric")).size(), 0);
}

TEST_F(MonthlyIncomeArchive, AFolderInPlaceOfTheArchiveIsAnArchiveError)
{
    folder.blockWithFolder(QStringLiteral("2014.fat"));
    // A directory at the archive's path cannot be read as an archive, so CountArchive throws.
    EXPECT_THROW(MonthlyIncome::CountArchive(folder.file("2014.fat"), 2014), ArchiveError);
}

}  // namespace
