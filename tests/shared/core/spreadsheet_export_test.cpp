#include "shared/core/SpreadsheetExport.h"

#include "shared/core/Win1252.h"
#include "support/FileSizeLimit.h"

#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/Processors.h"
#include "support/ShownSheet.h"
#include "support/ThreadTrouble.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

#include <gtest/gtest.h>

namespace {

// The openings of text cells, marked as text for both spreadsheet programs.
const QByteArray kLeft = "<td style=\"text-align: left; mso-number-format:\\@;\" sdnum=\"1040;0;@\">";
const QByteArray kRight = "<td style=\"text-align: right; mso-number-format:\\@;\" sdnum=\"1040;0;@\">";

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
    // A large export runs all its threads, whatever the machine.
    const Processors processors{ThreadGroup::Most};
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
        // A line break stays a line break within the cell, written as a
        // reference; so does a tab; a run of blanks keeps its blanks.
        {"prima\r\nseconda", "prima&#10;seconda"},
        {"a\nb\rc\r\n\r\nd", "a&#10;b&#10;c&#10;&#10;d"},
        {"a\tb\t\tc", "a&#9;b&#9;&#9;c"},
        {"a  b", "a" + ExportFile::Blanks(2) + "b"},
        {"a    b c", "a" + ExportFile::Blanks(4) + "b c"},
        {"x \t y", "x &#9; y"},
        {"uno  \n  due", "uno" + ExportFile::Blanks(2) + "&#10;" + ExportFile::Blanks(2) + "due"},
        {"00185 =1+1 1E5", "00185 =1+1 1E5"},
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

// A number column writes a plain number as a number, with its value in the
// form each spreadsheet program reads, and any other text as text.
TEST_F(SpreadsheetExportTest, NumberColumnsWriteOnlyPlainNumbersAsNumbers)
{
    ExportTable table = smallTable();
    table.columns[0].kind = CellKind::Number;
    table.columns[1].kind = CellKind::Amount;
    const QByteArray number = "<td style=\"text-align: left; mso-number-format:General;\" sdnum=\"1040;0;Standard\"";
    const QByteArray amount = "<td style=\"text-align: right; mso-number-format:0\\.00;\" sdnum=\"1040;0;0,00\"";
    // The cells written in the number column and in the amount column.
    const auto both = [&](const QByteArray &value, const QByteArray &written) {
        const QByteArray attributes = " sdval=\"" + value + "\" x:num=\"" + written + "\">" + value + "</td>";
        return std::pair{number + attributes, amount + attributes};
    };
    const auto text = [&](const QByteArray &written) {
        return std::pair{kLeft + written + "</td>", kRight + written + "</td>"};
    };
    const std::pair<QString, std::pair<QByteArray, QByteArray>> cases[] = {
        {" 10,00 ", both("10,00", "10.00")},
        {"1234,5", both("1234,5", "1234.5")},
        {"-5", both("-5", "-5")},
        {"0", both("0", "0")},
        {"0,25", both("0,25", "0.25")},
        {"123456789012345", both("123456789012345", "123456789012345")},
        {"", {number + "></td>", amount + "></td>"}},
        // Not plain numbers: text, so nothing is lost or run.
        {"1234567890123456", text("1234567890123456")},
        {"00185", text("00185")},
        {"-05", text("-05")},
        {"1E5", text("1E5")},
        {"=1+1", text("=1+1")},
        {"+5", text("+5")},
        {"1.234,50", text("1.234,50")},
        {"12,", text("12,")},
        {",5", text(",5")},
        {"-", text("-")},
        {"5 <pezzi>", text("5 &lt;pezzi&gt;")},
    };
    for (const auto &[typed, cells] : cases) {
        ExportGrid grid(2);
        grid.setCell(0, 0, typed);
        grid.setCell(0, 1, typed);
        ASSERT_TRUE(SpreadsheetWriter(table).writeFile(path("Prova.xls"), grid));
        const QByteArray bytes = readAll(path("Prova.xls"));
        EXPECT_TRUE(bytes.contains("<tr>" + cells.first + cells.second + "</tr>")) << typed.toStdString();
        // The empty design rows are empty number cells.
        EXPECT_TRUE(bytes.contains("<tr>" + number + "></td>" + amount + "></td></tr></table>"))
            << typed.toStdString();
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
    // The captions around an empty field make a run of blanks.
    const QByteArray noNumber = kRight + "n\xB0" + ExportFile::Blanks(2) + "fine</td></tr>";
    EXPECT_TRUE(bytes.contains("<tr>" + kLeft + "ab</td>" + kRight + "n\xB0 c fine</td></tr>"
                               "<tr>" + kLeft + "a&lt;b</td>" + noNumber + "<tr>" + kLeft + "\xE8</td>" + noNumber
                               + "</table>"));
}

TEST_F(SpreadsheetExportTest, ALargeGridIsWrittenWholeWithItsTypedCells)
{
    // Enough records for the archive to be read by several threads, each
    // in many batches, and for the rows to be made in more runs than there
    // are buffers for them; some records hold markup, a line
    // break, a tab or a run of blanks, some cells are typed over, among them
    // the very first and last. The first field has room for six bytes.
    constexpr int kRecords = 60000;
    QByteArray archive;
    QByteArray rows;
    const auto field = [](const QByteArray &text, int capacity) {
        return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
    };
    const std::pair<QByteArray, QByteArray> awkward[] = {
        {"<&>", "&lt;&amp;&gt;"},
        {"a  b", "a" + ExportFile::Blanks(2) + "b"},
        {"a\r\nb", "a&#10;b"},
        {"a\tb", "a&#9;b"},
    };
    for (int i = 0; i < kRecords; ++i) {
        const bool plain = i % 10 >= int(std::size(awkward));
        const QByteArray first = plain ? QByteArray::number(i % 1000) : awkward[i % 10].first;
        const QByteArray second = QByteArray::number(i % 97);
        archive += field(first, 6) + field(second, 2);
        QByteArray cell0 = plain ? first : awkward[i % 10].second;
        QByteArray cell1 = "n\xB0 " + second + " fine";
        if (i == 0 || i % 7919 == 0)
            cell0 = "scritto " + QByteArray::number(i);
        if (i == kRecords - 1)
            cell1 = "ultima &amp; fine";
        rows += "<tr>" + kLeft + cell0 + "</td>" + kRight + cell1 + "</td></tr>";
    }
    writeBytes(path("coppie.pro"), archive);
    ExportTable table = pairTable(path("coppie.pro"));
    table.source.recordSize = 10;
    table.source.fields = {{0, 6}, {7, 2}};

    ExportGrid grid(2);
    const ThreadTrouble started({});  // refuses nothing: counts the threads
    grid.fill(table);
    const int readers = started.starts() + 1;  // this thread reads too
    ASSERT_TRUE(grid.isComplete());
    ASSERT_EQ(grid.rowCount(), kRecords);
    for (int i = 0; i < kRecords; i += 7919)
        grid.setCell(i, 0, QStringLiteral(" scritto %1 ").arg(i));
    grid.setCell(kRecords - 1, 1, "ultima & fine");
    EXPECT_EQ(grid.cell(12345, 1), "n° 26 fine");
    EXPECT_EQ(grid.cell(7919, 0), " scritto 7919 ");
    EXPECT_EQ(grid.number(kRecords - 1), QString::number(kRecords));

    const SpreadsheetWriter writer(table);
    ASSERT_TRUE(writer.writeFile(path("Prova.xls"), grid));
    const int makers = started.starts() - (readers - 1);
    const QByteArray bytes = readAll(path("Prova.xls"));
    EXPECT_EQ(bytes.size(), writer.head().size() + rows.size() + SpreadsheetWriter::tail().size());
    EXPECT_TRUE(bytes == writer.head() + rows + SpreadsheetWriter::tail()) << "the rows differ";
    EXPECT_EQ(readers, ThreadGroup::Most);
    EXPECT_EQ(makers, ThreadGroup::Most);
    // Said in the test's output, where the ThreadSanitizer step shows it.
    std::cout << "[  threads ] the archive read on " << readers << " threads, the rows made on " << makers
              << " beside the writing one\n";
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

// A spreadsheet program opens the file as a sheet of cells: LibreOffice
// shows each cell as it was typed, escaped characters and accents included;
// an amount is a number shown with two decimals.
TEST_F(SpreadsheetExportTest, LibreOfficeOpensTheFileAsASheet)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");

    ExportTable table = smallTable();
    table.columns[1].kind = CellKind::Amount;
    ExportGrid grid(2);
    grid.setCell(0, 0, "Città <A&B> «più»");
    grid.setCell(0, 1, "1234,5");
    grid.setCell(1, 0, "Sì");
    grid.setCell(1, 1, "Sì");
    ASSERT_TRUE(SpreadsheetWriter(table).writeFile(path("Prova.xls"), grid));

    const auto rows = ShownSheet::open(path("Prova.xls"));
    ASSERT_GE(rows.size(), 3);
    const std::pair<QString, bool> expected[3][2] = {
        {{"Descrizione", false}, {"Importo", false}},
        {{"Città <A&B> «più»", false}, {"1234,50", true}},
        {{"Sì", false}, {"Sì", false}},
    };
    for (int row = 0; row < 3; ++row) {
        ASSERT_GE(rows[row].size(), 2);
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(rows[row][column].text, expected[row][column].first) << row << ", " << column;
            EXPECT_EQ(rows[row][column].number, expected[row][column].second) << row << ", " << column;
        }
    }
}
