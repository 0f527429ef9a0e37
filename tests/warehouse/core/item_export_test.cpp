#include "warehouse/core/ItemExport.h"

#include "warehouse/core/SchedaArticolo.h"
#include "shared/core/RecordFile.h"

#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/ShownSheet.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using ExportFile::Heading;

// The 19 columns as the file and the grid head them, all left-aligned; the
// stock and the VAT rate are numbers, the cost, the value and the prices
// amounts.
const Heading kHeadings[19] = {
    {"Codice articolo", 250, "Codice articolo", 150},
    {"Tipologia", 250, "Tipologia", 150},
    {"Marca", 250, "Marca", 150},
    {"Modello", 250, "Modello", 150},
    {"Descrizione", 400, "Descrizione", 350},
    {"Accessori", 400, "Accessori", 350},
    {"Fornitore", 250, "Fornitore", 200},
    {"Recapiti", 250, "Recapiti", 250},
    {"Data acquisto", 200, "Data acquisto", 100},
    {"Estremi documento acquisto", 350, "Estremi documento di acquisto", 350},
    {"Modalità ordine merce", 350, "Modalità ordine merce", 250},
    {"Giacenza", 200, "Giacenza", 100, CellKind::Number},
    {"Costo", 200, "Costo", 100, CellKind::Amount},
    {"Valore", 200, "Valore", 100, CellKind::Amount},
    {"Prezzo senza IVA", 200, "Prezzo senza IVA", 100, CellKind::Amount},
    {"Perc. IVA", 150, "Perc. IVA", 50, CellKind::Number},
    {"Prezzo con IVA", 200, "Prezzo con IVA", 100, CellKind::Amount},
    {"Collocazione in magazzino", 350, "Collocazione in magazzino", 300},
    {"Note", 400, "Note", 350},
};

QByteArray ExpectedTable(const QList<QList<QByteArray>> &rows)
{
    return ExportFile::ExpectedTable(kHeadings, rows);
}

QByteArray TablePart(const QByteArray &file)
{
    return ExportFile::TablePart(file, "Magazzino prodotti");
}

}  // namespace

TEST(ItemExport, NineteenColumnsOnlyAccessoriesEditable)
{
    const ExportTable &table = ItemExport::table();
    EXPECT_EQ(table.fileName, "Magazzino.xls");
    EXPECT_EQ(table.sheetName, "Magazzino prodotti");
    EXPECT_EQ(table.source.recordSize, 4950);
    ExportFile::ExpectHeadings(table, kHeadings, {5});  // Accessori
}

TEST(ItemExport, AnEmptyArchiveGivesTheHeaderRowAndTenEmptyRows)
{
    TempProgramFolder folder;
    ExportGrid grid(19);
    grid.fill(ItemExport::table());
    ASSERT_TRUE(grid.isComplete());
    EXPECT_TRUE(folder.exists("Magazzino.pro"));
    ASSERT_TRUE(SpreadsheetWriter(ItemExport::table()).writeFile(folder.file("Magazzino.xls"), grid));

    const QList<QList<QByteArray>> rows(10, QList<QByteArray>(19));
    const QByteArray file = folder.read("Magazzino.xls");
    EXPECT_EQ(TablePart(file), ExpectedTable(rows));
    // The workbook and the header row, then ten rows of 13 empty text, 4
    // amount and 2 number cells.
    EXPECT_EQ(file.size(), 2178 + 10 * (4 + 13 * 74 + 4 * 80 + 2 * 86 + 5));
}

TEST(ItemExport, EachCellIsItsFieldAndTypedAccessoriesReachTheFile)
{
    TempProgramFolder folder;
    TSchedaArticolo item;
    int n = 0;
    for (const auto &field : ItemFields)
        item.*(field.member) = QStringLiteral("%1").arg(++n);
    {
        RecordFile archive(TSchedaArticolo::FileName, TSchedaArticolo::Size);
        archive.append(item.toRecord());
        archive.close();
    }
    ExportGrid grid(19);
    grid.fill(ItemExport::table());
    ASSERT_EQ(grid.rowCount(), 1);
    grid.setCell(0, 5, "  cavo & <adattatore> ");
    ASSERT_TRUE(SpreadsheetWriter(ItemExport::table()).writeFile(folder.file("Magazzino.xls"), grid));

    // Fields 1 to 20 but the minimum stock (19); no attachment, no folder.
    const QList<QByteArray> row = {"1",  "2",  "3",  "4",  "6",  "cavo &amp; &lt;adattatore&gt;",
                                   "7",  "8",  "9",  "12", "13", "18", "10", "11", "14", "15",
                                   "16", "17", "20"};
    EXPECT_EQ(TablePart(folder.read("Magazzino.xls")), ExpectedTable({row}));
}

// A spreadsheet shows every cell as the card holds it: codes, dates and
// notes as text, the stock and the rate as numbers, the cost, the value and
// the prices as amounts with two decimals.
TEST(ItemExport, ASpreadsheetShowsEveryCellAsTheCardHoldsIt)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    TempProgramFolder folder;
    ExportFile::ExpectShownAsHeld(ItemExport::table(), kHeadings);
}
