#include "warehouse/core/ItemExport.h"

#include "warehouse/core/SchedaArticolo.h"
#include "shared/core/RecordFile.h"

#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kHeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
const QByteArray kCell = "<td style=\"text-align: left;\">";

// The 19 columns as the file and the grid head them.
struct Column {
    const char *fileHeader;
    int fileWidth;
    const char *gridHeader;
    int gridWidth;
};
const Column kColumns[19] = {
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
    {"Giacenza", 200, "Giacenza", 100},
    {"Costo", 200, "Costo", 100},
    {"Valore", 200, "Valore", 100},
    {"Prezzo senza IVA", 200, "Prezzo senza IVA", 100},
    {"Perc. IVA", 150, "Perc. IVA", 50},
    {"Prezzo con IVA", 200, "Prezzo con IVA", 100},
    {"Collocazione in magazzino", 350, "Collocazione in magazzino", 300},
    {"Note", 400, "Note", 350},
};

// The file from its table on: the header row and the data rows. The
// workbook markup before it is the same for every export.
QByteArray ExpectedTable(const QList<QList<QByteArray>> &rows)
{
    QByteArray table = "<table x:str><tr>";
    for (const Column &column : kColumns) {
        table += kHeaderCell + QByteArray::number(column.fileWidth) + '>'
                 + QString::fromUtf8(column.fileHeader).toLatin1() + "</td>";
    }
    table += "</tr>";
    for (const QList<QByteArray> &row : rows) {
        table += "<tr>";
        for (const QByteArray &cell : row)
            table += kCell + cell + "</td>";
        table += "</tr>";
    }
    return table + "</table></body></html>";
}

// The exported file after the sheet's name, which ends the workbook markup.
QByteArray TablePart(const QByteArray &file)
{
    const QByteArray sheetName = "<x:Name>Magazzino prodotti</x:Name>";
    const qsizetype named = file.indexOf(sheetName);
    if (named < 0)
        return "<no sheet named Magazzino prodotti>";
    return file.mid(file.indexOf("<table x:str>", named));
}

}  // namespace

TEST(ItemExport, NineteenColumnsOnlyAccessoriesEditable)
{
    const ExportTable &table = ItemExport::table();
    EXPECT_EQ(table.fileName, "Magazzino.xls");
    EXPECT_EQ(table.sheetName, "Magazzino prodotti");
    EXPECT_EQ(table.source.recordSize, 4950);
    ASSERT_EQ(table.columns.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        const ExportColumn &column = table.columns[std::size_t(i)];
        EXPECT_EQ(column.fileHeader, QString::fromUtf8(kColumns[i].fileHeader)) << i;
        EXPECT_EQ(column.fileWidth, kColumns[i].fileWidth) << i;
        EXPECT_EQ(column.gridHeader, QString::fromUtf8(kColumns[i].gridHeader)) << i;
        EXPECT_EQ(column.gridWidth, kColumns[i].gridWidth) << i;
        EXPECT_EQ(column.editable, column.fileHeader == u"Accessori") << i;
        EXPECT_EQ(column.alignment, CellAlignment::Left) << i;
    }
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
    EXPECT_EQ(TablePart(folder.read("Magazzino.xls")), ExpectedTable(rows));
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
