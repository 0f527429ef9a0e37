#include "shared/core/SpreadsheetExport.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <QSaveFile>

namespace {

// The workbook markup before the header row, piece by piece as spreadsheet
// programs expect it; the pieces follow each other with no separator.
QByteArray workbookHead(const QString &sheetName)
{
    QByteArray out;
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    out += "<head>";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
    out += "<x:Name>" + Win1252::encode(sheetName) + "</x:Name>";
    out += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
           "</x:Pane></x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]-->";
    out += "</head><body><table x:str>";
    return out;
}

// Appends text as cell content: trimmed, in Windows-1252, with the three
// characters that mean markup written as character references, so a note
// holding "<" or "</table>" shows as typed instead of breaking the table.
// The code page keeps "&", "<" and ">" as the same single bytes and maps no
// other character onto them, so the bytes can be escaped after encoding.
void appendCellText(QByteArray &out, const QString &text)
{
    const QByteArray bytes = Win1252::encode(Trim(text));
    const char *start = bytes.constData();
    const char *const end = start + bytes.size();
    for (const char *p = start; p != end; ++p) {
        const char *reference = nullptr;
        switch (*p) {
        case '&': reference = "&amp;"; break;
        case '<': reference = "&lt;"; break;
        case '>': reference = "&gt;"; break;
        default: continue;
        }
        out.append(start, p - start);
        out.append(reference);
        start = p + 1;
    }
    out.append(start, end - start);
}

QByteArray cellOpening(CellAlignment alignment)
{
    return alignment == CellAlignment::Right ? "<td style=\"text-align: right;\">"
                                             : "<td style=\"text-align: left;\">";
}

// The file is written in slices of about this size.
constexpr qsizetype kSlice = 1 << 20;

}  // namespace

// ---------------------------------------------------------------- grid

ExportGrid::ExportGrid(int columnCount) : columns_(columnCount)
{
    reset(DesignRows);
}

void ExportGrid::reset(int rows)
{
    rows_ = rows;
    cells_.assign(std::size_t(rows) * std::size_t(columns_), QString());
    numbers_.assign(std::size_t(rows), 0);
}

QString ExportGrid::number(int row) const
{
    const int n = numbers_[std::size_t(row)];
    return n == 0 ? QString() : QString::number(n);
}

const QString &ExportGrid::cell(int row, int column) const
{
    return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
}

void ExportGrid::setCell(int row, int column, const QString &text)
{
    cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] = text;
}

void ExportGrid::fill(const ExportSource &source)
{
    complete_ = false;
    reset(DesignRows);
    try {
        RecordFile archive(source.archivePath(), source.recordSize);
        const qint64 count = archive.size();
        if (count > 0)
            reset(int(count));
        for (int row = 0; row < count; ++row) {
            const QStringList cells = source.cells(archive.read());
            for (int column = 0; column < columns_ && column < cells.size(); ++column)
                setCell(row, column, cells[column]);
            numbers_[std::size_t(row)] = row + 1;
        }
        complete_ = true;
    } catch (const ArchiveError &) {
        // The grid keeps what it got; the window says nothing.
    }
}

// ---------------------------------------------------------------- writer

SpreadsheetWriter::SpreadsheetWriter(const ExportTable &table)
    : sheetName_(table.sheetName), columns_(table.columns)
{
    cellOpenings_.reserve(columns_.size());
    for (const ExportColumn &column : columns_)
        cellOpenings_.push_back(cellOpening(column.alignment));
}

QByteArray SpreadsheetWriter::head() const
{
    QByteArray out = workbookHead(sheetName_);
    out += "<tr>";
    for (const ExportColumn &column : columns_) {
        out += "<td style=\"text-align: left; font-weight: bold;\" width=";
        out += QByteArray::number(column.fileWidth);
        out += '>';
        appendCellText(out, column.fileHeader);
        out += "</td>";
    }
    out += "</tr>";
    return out;
}

void SpreadsheetWriter::appendRow(QByteArray &out, const ExportGrid &grid, int row) const
{
    out += "<tr>";
    for (std::size_t column = 0; column < cellOpenings_.size(); ++column) {
        out += cellOpenings_[column];
        appendCellText(out, grid.cell(row, int(column)));
        out += "</td>";
    }
    out += "</tr>";
}

QByteArray SpreadsheetWriter::tail()
{
    return "</table></body></html>";
}

bool SpreadsheetWriter::writeFile(const QString &path, const ExportGrid &grid) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QByteArray slice = head();
    slice.reserve(kSlice + kSlice / 4);
    for (int row = 0; row < grid.rowCount(); ++row) {
        appendRow(slice, grid, row);
        if (slice.size() >= kSlice) {
            if (file.write(slice) != slice.size())
                return false;
            slice.resize(0);
        }
    }
    slice += tail();
    if (file.write(slice) != slice.size())
        return false;
    return file.commit();
}

// ---------------------------------------------------------------- texts

namespace ExportTexts {

QString confirmExport()
{
    return QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
        "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString confirmOpen()
{
    return QStringLiteral(
        "Le schede in archivio sono state esportate con successo.\r\n\r\n"
        "Si vuole aprire il file di Excel?");
}

QString failure()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
        "Accertarsi che il file di Excel non sia già aperto.");
}

}  // namespace ExportTexts
