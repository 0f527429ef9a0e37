#include "worksheets/core/WorkSheetExport.h"

#include "worksheets/core/SchedaLavoro.h"
#include "shared/core/RecordFile.h"

#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/ShownSheet.h"
#include "worksheets/WorkSheetHeadings.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {


const auto &kHeadings = WorkSheetHeadings;

QByteArray ExpectedTable(const QList<QList<QByteArray>> &rows)
{
    return ExportFile::ExpectedTable(kHeadings, rows);
}

QByteArray TablePart(const QByteArray &file)
{
    return ExportFile::TablePart(file, "Riepilogo Schede Lavoro");
}

// The table over the year 2024 of the program folder.
ExportTable Table2024(const TempProgramFolder &folder)
{
    return WorkSheetExport::table([&folder] { return folder.file("2024.lav"); });
}

}  // namespace

TEST(WorkSheetExport, TwentyFiveColumnsTheLastSixEditable)
{
    TempProgramFolder folder;
    const ExportTable table = Table2024(folder);
    EXPECT_EQ(table.fileName, "Schede_Lavoro.xls");
    EXPECT_EQ(table.sheetName, "Riepilogo Schede Lavoro");
    EXPECT_EQ(table.source.recordSize, 2771);
    EXPECT_EQ(table.source.archivePath(), folder.file("2024.lav"));
    // Columns 20 to 25: software, password, work, parts, hours, paid.
    ExportFile::ExpectHeadings(table, kHeadings, {19, 20, 21, 22, 23, 24});
}

TEST(WorkSheetExport, AnEmptyYearGivesTheHeaderRowAndTenEmptyRows)
{
    TempProgramFolder folder;
    const ExportTable table = Table2024(folder);
    ExportGrid grid(25);
    grid.fill(table);
    ASSERT_TRUE(grid.isComplete());
    EXPECT_TRUE(folder.exists("2024.lav"));
    ASSERT_TRUE(SpreadsheetWriter(table).writeFile(folder.file("Schede_Lavoro.xls"), grid));

    const QList<QList<QByteArray>> rows(10, QList<QByteArray>(25));
    const QByteArray file = folder.read("Schede_Lavoro.xls");
    EXPECT_EQ(TablePart(file), ExpectedTable(rows));
    // The workbook and the header row, then ten rows of 25 empty text cells.
    EXPECT_EQ(file.size(), 2693 + 10 * (4 + 25 * 74 + 5));
}

// Every exported cell from its field, the three joined ones after their
// captions; the warranty and the issuer are left out. A typed hours cell
// reaches the file and leaves the archive as it was.
TEST(WorkSheetExport, EachCellIsItsFieldAndTypedHoursReachTheFileOnly)
{
    TempProgramFolder folder;
    TSchedaLavoro sheet;
    int n = 0;
    for (const auto &field : WorkSheetFields)
        sheet.*(field.member) = QStringLiteral("%1").arg(++n);
    sheet.Garanzia = "Sì";
    sheet.Saldato = "No";
    TSchedaLavoro partial = TSchedaLavoro::blank();
    partial.CittaCliente = "Milano";
    partial.Disco = "1 TB";
    {
        RecordFile archive(folder.file("2024.lav"), TSchedaLavoro::Size);
        archive.append(sheet.toRecord());
        archive.append(partial.toRecord());
        archive.close();
    }
    const QByteArray stored = folder.read("2024.lav");

    const ExportTable table = Table2024(folder);
    ExportGrid grid(25);
    grid.fill(table);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(0, 0), "N. 1 del 2");
    EXPECT_EQ(grid.cell(0, 6), "17 18 19");
    EXPECT_EQ(grid.cell(0, 15), "RAM: 28 HD: 29");
    grid.setCell(0, 23, "  2 & <mezza> ");
    ASSERT_TRUE(SpreadsheetWriter(table).writeFile(folder.file("Schede_Lavoro.xls"), grid));

    const QList<QByteArray> first = {"N. 1 del 2", "3",  "4",  "5",  "15", "16", "17 18 19", "20", "21",
                                     "22",         "23", "24", "25", "26", "27", "RAM: 28 HD: 29",
                                     "30",         "31", "32", "33", "34", "35", "37", "2 &amp; &lt;mezza&gt;",
                                     "No"};
    // The joined cells of an empty sheet: trimmed at both ends in the file.
    // Their runs of blanks are kept.
    const QList<QByteArray> second = {"N." + ExportFile::Blanks(2) + "del", "", "", "", "", "", "Milano", "", "",
                                      "", "", "", "", "", "", "RAM:" + ExportFile::Blanks(2) + "HD: 1 TB", "", "", "",
                                      "", "", "", "", "", "No"};
    EXPECT_EQ(TablePart(folder.read("Schede_Lavoro.xls")), ExpectedTable({first, second}));
    EXPECT_EQ(folder.read("2024.lav"), stored);
}

// A spreadsheet shows every cell of the work sheets as the sheet holds it,
// every one of them text: postcodes, VAT numbers and phone numbers keep
// their zeros, notes their lines and blanks, nothing runs as a formula.
TEST(WorkSheetExport, ASpreadsheetShowsEveryCellAsTheSheetHoldsIt)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    TempProgramFolder folder;
    ExportFile::ExpectShownAsHeld(Table2024(folder), kHeadings);
}
