#include "shared/core/SpreadsheetExport.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/Win1252.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

// Bytes added at the end of a QByteArray through a pointer. An archive of
// many cards means millions of small pieces, so the room is made in large
// steps and each piece costs one copy. The array holds exactly the bytes
// written once the sink is done with it.
class ByteSink {
public:
    explicit ByteSink(QByteArray &bytes) : m_bytes(bytes), m_size(bytes.size()) {}
    ~ByteSink() { m_bytes.truncate(m_size); }
    ByteSink(const ByteSink &) = delete;
    ByteSink &operator=(const ByteSink &) = delete;

    qsizetype size() const { return m_size; }
    const char *data() const { return m_bytes.constData(); }
    void clear() { m_size = 0; }
    void reserve(qsizetype total)
    {
        if (total > m_bytes.size())
            m_bytes.resize(total);
    }

    void append(QByteArrayView piece)
    {
        std::memcpy(room(piece.size()), piece.data(), std::size_t(piece.size()));
        m_size += piece.size();
    }

private:
    char *room(qsizetype n)
    {
        if (m_size + n > m_bytes.size())
            m_bytes.resize(std::max(m_size + n, 2 * m_bytes.size() + 4096));
        return m_bytes.data() + m_size;
    }

    QByteArray &m_bytes;
    qsizetype m_size;
};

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

QByteArray cellOpening(CellAlignment alignment)
{
    return alignment == CellAlignment::Right ? "<td style=\"text-align: right;\">"
                                             : "<td style=\"text-align: left;\">";
}

// The bytes without the characters up to the blank at either end: the
// program's trimming, which in Windows-1252 touches the same bytes as in text.
QByteArrayView trimmed(QByteArrayView bytes)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    while (begin != end && static_cast<unsigned char>(*begin) <= ' ')
        ++begin;
    while (end != begin && static_cast<unsigned char>(end[-1]) <= ' ')
        --end;
    return QByteArrayView(begin, end - begin);
}

// The first "&", "<" or ">" from p on, or end. Cells seldom hold one, so
// the bytes are looked at eight at a time: a word holds one of the three
// when, compared with each of them spread over the word, some byte is zero.
const char *firstMarkup(const char *p, const char *const end)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasZeroByte = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (hasZeroByte(word ^ ('&' * ones)) | hasZeroByte(word ^ ('<' * ones))
            | hasZeroByte(word ^ ('>' * ones)))
            break;
    }
    while (p != end && *p != '&' && *p != '<' && *p != '>')
        ++p;
    return p;
}

// Cell content: trimmed, with the three characters that mean markup written
// as character references, so a note holding "<" or "</table>" shows as
// typed instead of breaking the table. The code page keeps "&", "<" and ">"
// as the same single bytes and maps no other character onto them, so the
// bytes can be escaped after encoding.
void appendCellText(ByteSink &out, QByteArrayView bytes)
{
    bytes = trimmed(bytes);
    const char *start = bytes.data();
    const char *const end = start + bytes.size();
    for (const char *p = firstMarkup(start, end); p != end; p = firstMarkup(start, end)) {
        out.append(QByteArrayView(start, p - start));
        out.append(*p == '&' ? "&amp;" : *p == '<' ? "&lt;" : "&gt;");
        start = p + 1;
    }
    out.append(QByteArrayView(start, end - start));
}

// A field of a record trimmed as every reader takes it, here kept in
// Windows-1252.
QByteArrayView storedField(const QByteArray &record, FieldSlot slot)
{
    return trimmed(RecordField::storedBytes(record.constData(), slot));
}

// A table whose cells name fields the record does not hold would read
// outside the record: such a table fills nothing.
void checkFields(const ExportTable &table)
{
    const ExportSource &source = table.source;
    for (const FieldSlot slot : source.fields) {
        if (slot.offset < 0 || slot.capacity < 0
            || slot.offset + 1 + slot.capacity > source.recordSize)
            throw ArchiveError(QStringLiteral("field outside the record"));
    }
    for (const ExportColumn &column : table.columns) {
        for (const CellPart &part : column.cell) {
            if (part.field >= qsizetype(source.fields.size()))
                throw ArchiveError(QStringLiteral("no such field in the record"));
        }
    }
}

// The file is written in slices of about this size.
constexpr qsizetype kSlice = qsizetype(1) << 20;

}  // namespace

// ---------------------------------------------------------------- grid

CellPart::CellPart(const char *utf8Caption)
    : caption(Win1252::encode(QString::fromUtf8(utf8Caption)))
{
}

ExportGrid::ExportGrid(int columnCount) : columns_(columnCount)
{
    reset(DesignRows);
}

void ExportGrid::reset(int rows)
{
    rows_ = rows;
    bytes_.clear();
    ends_.assign(std::size_t(rows) * std::size_t(columns_), 0);
    filledRows_ = 0;
    typed_.clear();
}

QString ExportGrid::number(int row) const
{
    return row < filledRows_ ? QString::number(row + 1) : QString();
}

QByteArrayView ExportGrid::cellBytes(int row, int column, QByteArray &scratch) const
{
    const qsizetype i = index(row, column);
    if (!typed_.isEmpty()) {
        if (const auto typed = typed_.constFind(i); typed != typed_.constEnd()) {
            scratch = Win1252::encode(*typed);
            return scratch;
        }
    }
    const qsizetype begin = i == 0 ? 0 : ends_[std::size_t(i - 1)];
    return QByteArrayView(bytes_.constData() + begin, ends_[std::size_t(i)] - begin);
}

QString ExportGrid::cell(int row, int column) const
{
    if (const auto typed = typed_.constFind(index(row, column)); typed != typed_.constEnd())
        return *typed;
    QByteArray unused;
    const QByteArrayView bytes = cellBytes(row, column, unused);
    return Win1252::decode(bytes.data(), bytes.size());
}

void ExportGrid::setCell(int row, int column, const QString &text)
{
    typed_.insert(index(row, column), text);
}

void ExportGrid::fill(const ExportTable &table)
{
    complete_ = false;
    reset(DesignRows);
    try {
        if (qsizetype(table.columns.size()) != columns_)
            throw ArchiveError(QStringLiteral("the grid has other columns"));
        checkFields(table);
        RecordFile archive(table.source.archivePath(), table.source.recordSize);
        const qint64 records = archive.size();
        if (records > std::numeric_limits<int>::max() / std::max(columns_, 1))
            throw ArchiveError(QStringLiteral("archive too large for the grid"));
        if (records > 0) {
            reset(int(records));
            readRows(archive, table);
        }
        complete_ = true;
    } catch (const ArchiveError &) {
        // The grid keeps what it got and the window says nothing.
    }
}

void ExportGrid::readRows(RecordFile &archive, const ExportTable &table)
{
    const std::vector<FieldSlot> &fields = table.source.fields;
    const std::size_t cells = ends_.size();
    ends_.clear();
    ends_.reserve(cells);
    ByteSink out(bytes_);
    try {
        for (int row = 0; row < rows_; ++row) {
            const QByteArray record = archive.read();
            for (const ExportColumn &column : table.columns) {
                for (const CellPart &part : column.cell) {
                    out.append(part.field < 0 ? QByteArrayView(part.caption)
                                              : storedField(record, fields[std::size_t(part.field)]));
                }
                ends_.push_back(out.size());
            }
            filledRows_ = row + 1;
            // Room for the rest, guessed from the first card, saves moving
            // a large grid around as it grows.
            if (row == 0)
                out.reserve(qsizetype(rows_) * (out.size() * 3 / 2 + 16));
        }
    } catch (const ArchiveError &) {
        // The rows not reached stay empty.
        ends_.resize(cells, out.size());
        throw;
    }
}

// ---------------------------------------------------------------- writer

SpreadsheetWriter::SpreadsheetWriter(const ExportTable &table)
    : sheetName_(table.sheetName), columns_(table.columns)
{
    // What comes before each cell of a data row: the row's start or the end
    // of the cell before it, then the cell's opening.
    QByteArray before = "<tr>";
    for (const ExportColumn &column : columns_) {
        before_.push_back(before + cellOpening(column.alignment));
        before = "</td>";
    }
    rowEnd_ = columns_.empty() ? "<tr></tr>" : "</td></tr>";
}

QByteArray SpreadsheetWriter::head() const
{
    QByteArray bytes = workbookHead(sheetName_);
    {
        ByteSink out(bytes);
        out.append("<tr>");
        for (const ExportColumn &column : columns_) {
            out.append("<td style=\"text-align: left; font-weight: bold;\" width=");
            out.append(QByteArray::number(column.fileWidth));
            out.append(">");
            appendCellText(out, Win1252::encode(column.fileHeader));
            out.append("</td>");
        }
        out.append("</tr>");
    }
    return bytes;
}

void SpreadsheetWriter::appendRow(ByteSink &out, const ExportGrid &grid, int row) const
{
    QByteArray scratch;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        out.append(before_[column]);
        appendCellText(out, grid.cellBytes(row, int(column), scratch));
    }
    out.append(rowEnd_);
}

QByteArray SpreadsheetWriter::tail()
{
    return "</table></body></html>";
}

bool SpreadsheetWriter::writeFile(const QString &path, const ExportGrid &grid) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;

    QByteArray slice = head();
    ByteSink out(slice);
    const auto flush = [&] {
        const bool written = file.write(out.data(), out.size()) == out.size();
        out.clear();
        return written;
    };
    for (int row = 0; row < grid.rowCount(); ++row) {
        appendRow(out, grid, row);
        if (out.size() >= kSlice && !flush())
            return false;
    }
    out.append(tail());
    return flush() && file.commit();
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
