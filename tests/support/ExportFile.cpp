#include "ExportFile.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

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

QByteArray Cell(const QByteArray &text)
{
    return "<td style=\"text-align: left;\">" + text + "</td>";
}

QByteArray Row(const QList<QByteArray> &cells)
{
    QByteArray row = "<tr>";
    for (const QByteArray &cell : cells)
        row += Cell(cell);
    return row + "</tr>";
}

QByteArray ExpectedTable(std::span<const Heading> headings, const QList<QList<QByteArray>> &rows)
{
    QByteArray table = "<table x:str><tr>";
    for (const Heading &heading : headings) {
        table += "<td style=\"text-align: left; font-weight: bold;\" width="
                 + QByteArray::number(heading.fileWidth) + '>'
                 + QString::fromUtf8(heading.fileHeader).toLatin1() + "</td>";
    }
    table += "</tr>";
    for (const QList<QByteArray> &row : rows)
        table += Row(row);
    return table + "</table></body></html>";
}

QByteArray TablePart(const QByteArray &file, const QByteArray &sheetName)
{
    const qsizetype named = file.indexOf("<x:Name>" + sheetName + "</x:Name>");
    if (named < 0)
        return "<no sheet named " + sheetName + ">";
    return file.mid(file.indexOf("<table x:str>", named));
}

}  // namespace ExportFile
