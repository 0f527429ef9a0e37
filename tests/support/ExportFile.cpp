#include "ExportFile.h"

#include "QStringPrinter.h"
#include "ShownSheet.h"

#include "shared/core/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace ExportFile {

void ExpectHeadings(const ExportTable &table, std::span<const Heading> headings,
                    std::initializer_list<int> editable)
{
    ASSERT_EQ(table.columns.size(), headings.size());
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const ExportColumn &column = table.columns[i];
        EXPECT_EQ(column.fileHeader, QString::fromUtf8(headings[i].fileHeader)) << i;
        EXPECT_EQ(column.fileWidth, headings[i].fileWidth) << i;
        EXPECT_EQ(column.gridHeader, QString::fromUtf8(headings[i].gridHeader)) << i;
        EXPECT_EQ(column.gridWidth, headings[i].gridWidth) << i;
        EXPECT_EQ(column.editable, std::ranges::find(editable, int(i)) != editable.end()) << i;
        EXPECT_EQ(column.kind, headings[i].kind) << i;
        EXPECT_EQ(column.alignment, headings[i].alignment) << i;
    }
}

QByteArray WorkbookHead(const QByteArray &sheetName)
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

QByteArray HeaderRow(std::span<const Heading> headings)
{
    QByteArray row = "<tr>";
    for (const Heading &heading : headings) {
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(heading.fileWidth)
               + '>' + QString::fromUtf8(heading.fileHeader).toLatin1() + "</td>";
    }
    return row + "</tr>";
}

namespace {

QByteArray AlignmentStyle(CellAlignment alignment)
{
    return alignment == CellAlignment::Right ? "text-align: right;" : "text-align: left;";
}

}  // namespace

QByteArray TextCell(const QByteArray &text, CellAlignment alignment)
{
    return "<td style=\"" + AlignmentStyle(alignment) + " mso-number-format:\\@;\" sdnum=\"1040;0;@\">" + text
           + "</td>";
}

QByteArray NumberCell(const QByteArray &text, CellKind kind, CellAlignment alignment)
{
    QByteArray cell = "<td style=\"" + AlignmentStyle(alignment) + " mso-number-format:"
                      + (kind == CellKind::Amount ? "0\\.00" : "General") + ";\" sdnum=\"1040;0;"
                      + (kind == CellKind::Amount ? "0,00" : "Standard") + "\"";
    if (!text.isEmpty())
        cell += " sdval=\"" + text + "\" x:num=\"" + QByteArray(text).replace(',', '.') + "\"";
    return cell + ">" + text + "</td>";
}

QByteArray Blanks(int count)
{
    return "<span style=\"mso-spacerun:yes\"> " + QByteArray("&#32;").repeated(count - 1) + "</span>";
}

QByteArray Cell(const Heading &heading, const QByteArray &text)
{
    return heading.kind == CellKind::Text ? TextCell(text, heading.alignment)
                                          : NumberCell(text, heading.kind, heading.alignment);
}

QByteArray Row(std::span<const Heading> headings, const QList<QByteArray> &cells)
{
    QByteArray row = "<tr>";
    for (qsizetype i = 0; i < cells.size(); ++i)
        row += Cell(headings[std::size_t(i)], cells[i]);
    return row + "</tr>";
}

QByteArray ExpectedTable(std::span<const Heading> headings, const QList<QList<QByteArray>> &rows)
{
    QByteArray table = "<table x:str>" + HeaderRow(headings);
    for (const QList<QByteArray> &row : rows)
        table += Row(headings, row);
    return table + "</table></body></html>";
}

QByteArray TablePart(const QByteArray &file, const QByteArray &sheetName)
{
    const qsizetype named = file.indexOf("<x:Name>" + sheetName + "</x:Name>");
    if (named < 0)
        return "<no sheet named " + sheetName + ">";
    return file.mid(file.indexOf("<table x:str>", named));
}

namespace {

// What the cards hold, as typed, and what a spreadsheet shows of it. Texts
// are shown as they are, but for a tab, which LibreOffice shows as a blank.
const char *const kTexts[] = {
    "00185",
    "01234567890",
    "4111111111111111",
    "1E5",
    "=1+1",
    "+39 06 1234567",
    "-5",
    "prima riga\r\nseconda riga",
    "riga uno\nriga due",
    "Città & <Figli>",
    "due  spazi e   tre",
    "a\tcapo",
    "@casa",
    "10,00",
    "1234,5",
};
const std::pair<const char *, const char *> kAmounts[] = {
    {"10,00", "10,00"}, {"1234,5", "1234,50"}, {"-5", "-5,00"}, {"0,1", "0,10"}, {"", ""},
};
const std::pair<const char *, const char *> kNumbers[] = {
    {"1234,5", "1234,5"}, {"-5", "-5"}, {"22", "22"}, {"", ""},
};
constexpr int kCards = int(std::size(kTexts));

using Shown = std::span<const std::pair<const char *, const char *>>;
Shown NumbersOf(CellKind kind)
{
    return kind == CellKind::Amount ? Shown(kAmounts) : Shown(kNumbers);
}

// The first field a column's cell shows, or -1 for a cell of captions alone.
int FirstField(const ExportColumn &column)
{
    for (const CellPart &part : column.cell) {
        if (part.field >= 0)
            return part.field;
    }
    return -1;
}

// The value given to the column on card `card`: the column's values taken
// in turn from a place of the column's own, skipping those longer than
// its field.
QByteArray ValueFor(CellKind kind, int column, int card, int capacity)
{
    QList<QByteArray> values;
    if (kind == CellKind::Text) {
        for (const char *text : kTexts)
            values.append(Win1252::encode(QString::fromUtf8(text)));
    } else {
        for (const auto &[value, shown] : NumbersOf(kind))
            values.append(value);
    }
    for (qsizetype k = 0; k < values.size(); ++k) {
        const QByteArray &value = values[(card + column + k) % values.size()];
        if (value.size() <= capacity)
            return value;
    }
    return {};
}

// The cell as shown of a number column holding `held`: a number when it is
// one of the numbers written, else text.
ShownSheet::Cell ShownNumber(CellKind kind, const QString &held)
{
    for (const auto &[value, shown] : NumbersOf(kind)) {
        if (held == QString::fromUtf8(value))
            return {QString::fromUtf8(shown), !held.isEmpty()};
    }
    return {held, false};
}

}  // namespace

void ExpectShownAsHeld(const ExportTable &table, std::span<const Heading> headings)
{
    ASSERT_EQ(table.columns.size(), headings.size());
    const int columns = int(headings.size());
    const ExportSource &source = table.source;
    QByteArray archive;
    for (int card = 0; card < kCards; ++card) {
        QByteArray record(source.recordSize, '\0');
        for (int column = 0; column < columns; ++column) {
            const int field = FirstField(table.columns[std::size_t(column)]);
            if (field < 0)
                continue;
            const FieldSlot slot = source.fields[std::size_t(field)];
            const QByteArray value = ValueFor(headings[std::size_t(column)].kind, column, card, slot.capacity);
            record[slot.offset] = char(value.size());
            record.replace(slot.offset + 1, value.size(), value);
        }
        archive += record;
    }
    const QString archivePath = source.archivePath();
    QFile archiveFile(archivePath);
    ASSERT_TRUE(archiveFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(archiveFile.write(archive), archive.size());
    archiveFile.close();

    ExportGrid grid(columns);
    grid.fill(table);
    ASSERT_TRUE(grid.isComplete());
    ASSERT_EQ(grid.rowCount(), kCards);
    // Typed over in the first rows: text that is not a number in a number
    // column is text.
    for (int column = 0; column < columns; ++column) {
        if (!table.columns[std::size_t(column)].editable)
            continue;
        const CellKind kind = headings[std::size_t(column)].kind;
        grid.setCell(0, column, kind == CellKind::Text ? QStringLiteral("  007 & <altro>  ") : QStringLiteral(" 1E5 "));
        grid.setCell(1, column, kind == CellKind::Text     ? QStringLiteral("=SOMMA(A1:A2)")
                                : kind == CellKind::Amount ? QStringLiteral(" 10,00 ")
                                                           : QStringLiteral(" 22 "));
    }
    const QString file = QFileInfo(archivePath).dir().filePath(table.fileName);
    ASSERT_TRUE(SpreadsheetWriter(table).writeFile(file, grid));

    const QList<QList<ShownSheet::Cell>> shown = ShownSheet::open(file);
    ASSERT_GE(shown.size(), 1 + kCards);
    const auto at = [&shown](int row, int column) {
        return column < shown[row].size() ? shown[row][column] : ShownSheet::Cell{};
    };
    for (int column = 0; column < columns; ++column) {
        const Heading &heading = headings[std::size_t(column)];
        EXPECT_EQ(at(0, column).text, QString::fromUtf8(heading.fileHeader));
        for (int row = 0; row < kCards; ++row) {
            const QString held = grid.cell(row, column).trimmed();
            const ShownSheet::Cell expected =
                heading.kind == CellKind::Text
                    ? ShownSheet::Cell{QString(held).replace("\r\n", "\n").replace('\t', ' '), false}
                    : ShownNumber(heading.kind, held);
            const ShownSheet::Cell cell = at(row + 1, column);
            EXPECT_EQ(cell.text, expected.text) << heading.fileHeader << ", row " << row + 1;
            EXPECT_EQ(cell.number, expected.number) << heading.fileHeader << ", row " << row + 1 << ": "
                                                    << held.toStdString();
        }
    }
}

}  // namespace ExportFile
