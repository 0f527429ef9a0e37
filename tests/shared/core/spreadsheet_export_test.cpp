#include "shared/core/SpreadsheetExport.h"

#include "shared/core/Win1252.h"
#include "support/FileSizeLimit.h"

#include "support/ExportFile.h"
#include "support/NeededTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QByteArray kLeft = "<td style=\"text-align: left;\">";
const QByteArray kRight = "<td style=\"text-align: right;\">";

// Two columns, the second right-aligned as the document amounts are.
ExportTable smallTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Prova.xls");
    table.sheetName = QStringLiteral("Città e più");
    table.columns = {
        {QStringLiteral("Descrizione"), 250, QStringLiteral("Descrizione lunga"), 200, {}},
        {QStringLiteral("Importo"), 120, QStringLiteral("Importo"), 100, {}, CellAlignment::Right},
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

    QByteArray expected = ExportFile::WorkbookHead("Citt\xE0 e pi\xF9");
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

// A tiny archive of 7-byte records holding two fields of 3 and 2
// characters, and a table of two columns: the first field, and the second
// between two captions.
ExportTable pairTable(const QString &archive)
{
    ExportTable table = smallTable();
    table.columns[0].cell = {0};
    table.columns[1].cell = {"n° ", 1, " fine"};
    table.source.archivePath = [archive] { return archive; };
    table.source.recordSize = 7;
    table.source.fields = {{0, 3}, {4, 2}};
    return table;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(SpreadsheetExportTest, GridShowsOneNumberedRowPerRecordWithTrimmedFields)
{
    writeBytes(path("coppie.pro"),
               QByteArray("\x02" "ab?" "\x01" "c?", 7)         // bytes after the length unread
                   + QByteArray("\x09" "abc" "\x02" "  ", 7)   // a length beyond the room
                   + QByteArray("\x03" " \xE8 " "\x00" "zz", 7)  // blanks around, an empty field
                   + QByteArray("\x01" "<", 3));              // a partial record is not a card
    ExportGrid grid(2);
    grid.fill(pairTable(path("coppie.pro")));

    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_TRUE(grid.isComplete());
    const QStringList expected[] = {
        {"1", "ab", "n° c fine"}, {"2", "abc", "n°  fine"}, {"3", "è", "n°  fine"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid.number(row), expected[row][0]);
        EXPECT_EQ(grid.cell(row, 0), expected[row][1]);
        EXPECT_EQ(grid.cell(row, 1), expected[row][2]);
    }

    // Typed cells replace what the archive gave, in the file too.
    grid.setCell(1, 0, " a<b ");
    EXPECT_EQ(grid.cell(1, 0), " a<b ");
    ASSERT_TRUE(SpreadsheetWriter(pairTable(path("coppie.pro"))).writeFile(path("Prova.xls"), grid));
    const QByteArray bytes = readAll(path("Prova.xls"));
    EXPECT_TRUE(bytes.contains("<tr>" + kLeft + "ab</td>" + kRight + "n\xB0 c fine</td></tr>"
                               "<tr>" + kLeft + "a&lt;b</td>" + kRight + "n\xB0  fine</td></tr>"
                               "<tr>" + kLeft + "\xE8</td>" + kRight + "n\xB0  fine</td></tr>"
                               "</table>"));
}

TEST_F(SpreadsheetExportTest, ALargeGridIsWrittenWholeWithItsTypedCells)
{
    // Enough records for the file to be written in many slices and the
    // archive to be read in many batches; every tenth record holds markup,
    // some cells are typed over, among them the very first and last.
    constexpr int kRecords = 40000;
    QByteArray archive;
    QByteArray rows;
    const auto field = [](const QByteArray &text, int capacity) {
        return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
    };
    ExportGrid typedOver(2);
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray first = i % 10 ? QByteArray::number(i % 1000) : QByteArray("<&>");
        const QByteArray second = QByteArray::number(i % 97);
        archive += field(first, 3) + field(second, 2);
        QByteArray cell0 = i % 10 ? first : QByteArray("&lt;&amp;&gt;");
        QByteArray cell1 = "n\xB0 " + second + " fine";
        if (i == 0 || i % 7919 == 0)
            cell0 = "scritto " + QByteArray::number(i);
        if (i == kRecords - 1)
            cell1 = "ultima &amp; fine";
        rows += "<tr>" + kLeft + cell0 + "</td>" + kRight + cell1 + "</td></tr>";
    }
    writeBytes(path("coppie.pro"), archive);

    ExportGrid grid(2);
    grid.fill(pairTable(path("coppie.pro")));
    ASSERT_TRUE(grid.isComplete());
    ASSERT_EQ(grid.rowCount(), kRecords);
    for (int i = 0; i < kRecords; i += 7919)
        grid.setCell(i, 0, QStringLiteral(" scritto %1 ").arg(i));
    grid.setCell(kRecords - 1, 1, "ultima & fine");
    EXPECT_EQ(grid.cell(12345, 1), "n° 26 fine");
    EXPECT_EQ(grid.cell(7919, 0), " scritto 7919 ");
    EXPECT_EQ(grid.number(kRecords - 1), QString::number(kRecords));

    const SpreadsheetWriter writer(pairTable(path("coppie.pro")));
    ASSERT_TRUE(writer.writeFile(path("Prova.xls"), grid));
    const QByteArray bytes = readAll(path("Prova.xls"));
    EXPECT_EQ(bytes.size(), writer.head().size() + rows.size() + SpreadsheetWriter::tail().size());
    EXPECT_TRUE(bytes == writer.head() + rows + SpreadsheetWriter::tail()) << "the rows differ";
}

TEST_F(SpreadsheetExportTest, AWriteCutShortIsReportedAndLeavesTheOldFile)
{
    writeBytes(path("Prova.xls"), "esportazione precedente");
    QByteArray archive;
    for (int i = 0; i < 20000; ++i)
        archive += QByteArray("\x03" "abc" "\x02" "de", 7);
    writeBytes(path("coppie.pro"), archive);
    ExportGrid grid(2);
    grid.fill(pairTable(path("coppie.pro")));
    ASSERT_TRUE(grid.isComplete());
    {
        // The disk fills up after the first megabyte.
        const FileSizeLimit limit(1 << 20);
        EXPECT_FALSE(SpreadsheetWriter(pairTable(path("coppie.pro"))).writeFile(path("Prova.xls"), grid));
    }
    EXPECT_EQ(readAll(path("Prova.xls")), "esportazione precedente");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

TEST_F(SpreadsheetExportTest, MissingOrEmptyArchiveKeepsTheTenDesignRows)
{
    ExportGrid grid(2);
    grid.fill(pairTable(path("coppie.pro")));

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

TEST_F(SpreadsheetExportTest, AGridThatCannotBeFilledIsIncomplete)
{
    writeBytes(path("coppie.pro"), QByteArray("\x02" "ab?" "\x01" "c?", 7));
    struct Case {
        const char *what;
        std::function<void(ExportTable &)> spoil;
    };
    const Case cases[] = {
        {"a folder in place of the archive",
         [this](ExportTable &table) {
             QDir(dir.path()).mkdir("cartella.pro");
             table.source.archivePath = [this] { return path("cartella.pro"); };
         }},
        {"a field beyond the record", [](ExportTable &table) { table.source.fields[1] = {4, 9}; }},
        {"a cell naming a field the record lacks",
         [](ExportTable &table) { table.columns[1].cell = {2}; }},
    };
    for (const Case &c : cases) {
        ExportTable table = pairTable(path("coppie.pro"));
        c.spoil(table);
        ExportGrid grid(2);
        grid.fill(table);
        EXPECT_FALSE(grid.isComplete()) << c.what;
        EXPECT_EQ(grid.rowCount(), ExportGrid::DesignRows) << c.what;
        EXPECT_EQ(grid.cell(0, 0), "") << c.what;
    }
}

}  // namespace

// A spreadsheet program opens the file as a sheet of cells: converted by
// LibreOffice to comma-separated text, each cell comes back as it was typed,
// escaped characters and accents included.
TEST_F(SpreadsheetExportTest, LibreOfficeOpensTheFileAsASheet)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    TECNODESK_NEEDS_TOOL(!soffice.isEmpty(), "LibreOffice");

    writeSmall(path("Prova.xls"), {"Città <A&B> «più»", "Sì"});
    QTemporaryDir profile;
    QProcess convert;
    convert.start(soffice, {"-env:UserInstallation=file://" + profile.path(), "--headless", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", dir.path(), path("Prova.xls")});
    ASSERT_TRUE(convert.waitForFinished(120000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

    QFile csv(path("Prova.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].trimmed(), QStringLiteral("Descrizione,Importo"));
    EXPECT_EQ(rows[1].trimmed(), QStringLiteral("Città <A&B> «più»,Sì"));
}
