#include "shared/core/SpreadsheetExport.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The workbook markup every export writes before its header row, spelled
// out here independently of the writer.
QByteArray expectedHead(const QByteArray &sheetName)
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head>"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml>"
           "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>" + sheetName + "</x:Name>"
           "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]-->"
           "</head><body><table x:str>";
}

const QByteArray kLeft = "<td style=\"text-align: left;\">";
const QByteArray kRight = "<td style=\"text-align: right;\">";

// Two columns, the second right-aligned as the document amounts are.
ExportTable smallTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Prova.xls");
    table.sheetName = QStringLiteral("Città e più");
    table.columns = {
        {QStringLiteral("Descrizione"), 250, QStringLiteral("Descrizione lunga"), 200},
        {QStringLiteral("Importo"), 120, QStringLiteral("Importo"), 100, CellAlignment::Right},
    };
    return table;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

QByteArray writeSmall(const QString &path, const QStringList &firstRow)
{
    ExportGrid grid(2);
    for (int column = 0; column < firstRow.size(); ++column)
        grid.setCell(0, column, firstRow[column]);
    EXPECT_TRUE(SpreadsheetWriter(smallTable()).writeFile(path, grid));
    return readAll(path);
}

class SpreadsheetExportTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SpreadsheetExportTest, WritesTheWholeFileAsOneLineOfSingleBytes)
{
    const QByteArray bytes = writeSmall(path("Prova.xls"), {"  Sì  ", " 1.250,00 "});

    QByteArray expected = expectedHead("Citt\xE0 e pi\xF9");
    expected += "<tr>"
                "<td style=\"text-align: left; font-weight: bold;\" width=250>Descrizione</td>"
                "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo</td>"
                "</tr>";
    // The first row carries the cells, trimmed; "Sì" is the two bytes 53 EC.
    expected += "<tr>" + kLeft + "S\xEC</td>" + kRight + "1.250,00</td></tr>";
    // The other nine design rows are written empty.
    for (int row = 1; row < ExportGrid::DesignRows; ++row)
        expected += "<tr>" + kLeft + "</td>" + kRight + "</td></tr>";
    expected += "</table></body></html>";

    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(SpreadsheetExportTest, CellTextIsTrimmedEscapedAndInWindows1252)
{
    struct Case {
        QString cell;
        QByteArray written;
    };
    const Case cases[] = {
        {"a & b", "a &amp; b"},
        {"<", "&lt;"},
        {"prima</td></tr></table>dopo", "prima&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;dopo"},
        {"x > y", "x &gt; y"},
        {"&amp;", "&amp;amp;"},
        {"\t\r\n  spazi  \n", "spazi"},
        {"€ 1.000 – «ok»", "\x80 1.000 \x96 \xABok\xBB"},
        {"àèéìòù", "\xE0\xE8\xE9\xEC\xF2\xF9"},
        {"日本", "??"},
        {"", ""},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = writeSmall(path("Prova.xls"), {c.cell});
        EXPECT_TRUE(bytes.contains("<tr>" + kLeft + c.written + "</td>" + kRight + "</td></tr>"))
            << c.cell.toStdString();
    }
}

TEST_F(SpreadsheetExportTest, HeaderTextIsEscapedLikeCells)
{
    ExportTable table = smallTable();
    table.columns[0].fileHeader = QStringLiteral("Prezzo <IVA> & sconto");
    const QByteArray head = SpreadsheetWriter(table).head();
    EXPECT_TRUE(head.contains("width=250>Prezzo &lt;IVA&gt; &amp; sconto</td>"));
}

TEST_F(SpreadsheetExportTest, ExportingAgainReplacesTheWholeFile)
{
    const QString file = path("Prova.xls");
    const QByteArray longer = writeSmall(file, {QString(500, 'x')});
    const QByteArray shorter = writeSmall(file, {"y"});
    EXPECT_LT(shorter.size(), longer.size());
    EXPECT_TRUE(shorter.endsWith("</table></body></html>"));
    EXPECT_FALSE(shorter.contains("xxx"));
}

TEST_F(SpreadsheetExportTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind)
{
    ExportGrid grid(2);
    const SpreadsheetWriter writer(smallTable());

    // A folder in place of the file: the new file cannot take its place.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Prova.xls"));
    EXPECT_FALSE(writer.writeFile(path("Prova.xls"), grid));
    EXPECT_TRUE(QFileInfo(path("Prova.xls")).isDir());
    // A folder that does not exist.
    EXPECT_FALSE(writer.writeFile(path("manca/Prova.xls"), grid));

    // No temporary file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// ---------------------------------------------------------------- the grid

// A tiny archive of 4-byte records, each record's cells being its two
// halves, so the fill is tested apart from any real card.
ExportSource pairSource(const QString &archive)
{
    ExportSource source;
    source.archivePath = [archive] { return archive; };
    source.recordSize = 4;
    source.cells = [](const QByteArray &record) {
        return QStringList{Win1252::decode(record.left(2)), Win1252::decode(record.mid(2))};
    };
    return source;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(SpreadsheetExportTest, GridShowsOneNumberedRowPerRecord)
{
    writeBytes(path("coppie.pro"), "aabbccdd\xE8\xE8" "ff");
    ExportGrid grid(2);
    grid.fill(pairSource(path("coppie.pro")));

    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_TRUE(grid.isComplete());
    const QStringList expected[] = {{"1", "aa", "bb"}, {"2", "cc", "dd"}, {"3", "èè", "ff"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid.number(row), expected[row][0]);
        EXPECT_EQ(grid.cell(row, 0), expected[row][1]);
        EXPECT_EQ(grid.cell(row, 1), expected[row][2]);
    }
}

TEST_F(SpreadsheetExportTest, MissingOrEmptyArchiveKeepsTheTenDesignRows)
{
    ExportGrid grid(2);
    grid.fill(pairSource(path("coppie.pro")));

    EXPECT_TRUE(QFileInfo::exists(path("coppie.pro"))) << "the archive is created empty";
    EXPECT_EQ(readAll(path("coppie.pro")).size(), 0);
    EXPECT_EQ(grid.rowCount(), ExportGrid::DesignRows);
    EXPECT_TRUE(grid.isComplete());
    for (int row = 0; row < grid.rowCount(); ++row) {
        EXPECT_EQ(grid.number(row), "");
        EXPECT_EQ(grid.cell(row, 0), "");
        EXPECT_EQ(grid.cell(row, 1), "");
    }
}

TEST_F(SpreadsheetExportTest, AnArchiveThatCannotBeReadLeavesTheGridIncomplete)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("coppie.pro"));
    ExportGrid grid(2);
    grid.fill(pairSource(path("coppie.pro")));

    EXPECT_FALSE(grid.isComplete());
    EXPECT_EQ(grid.rowCount(), ExportGrid::DesignRows);
}

TEST_F(SpreadsheetExportTest, AFailingRecordStopsTheFillAndKeepsWhatCameBefore)
{
    writeBytes(path("coppie.pro"), "aabbccddeeff");
    ExportSource source = pairSource(path("coppie.pro"));
    const auto cells = source.cells;
    source.cells = [cells](const QByteArray &record) -> QStringList {
        if (record.startsWith("cc"))
            throw ArchiveError(QStringLiteral("record illeggibile"));
        return cells(record);
    };
    ExportGrid grid(2);
    grid.fill(source);

    EXPECT_FALSE(grid.isComplete());
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.number(0), "1");
    EXPECT_EQ(grid.cell(0, 0), "aa");
    EXPECT_EQ(grid.number(1), "");
    EXPECT_EQ(grid.cell(1, 0), "");
    EXPECT_EQ(grid.cell(2, 0), "");
}

}  // namespace
