#include "shared/core/SpreadsheetExport.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/WholeFile.h"
#include "shared/core/Win1252.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The bytes without the characters up to the blank at either end: the
// program's trimming, which in Windows-1252 touches the same bytes as in text.
QByteArrayView trimmed(QByteArrayView bytes)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    while (begin != end && isBlank(*begin))
        ++begin;
    while (end != begin && isBlank(end[-1]))
        --end;
    return QByteArrayView(begin, end - begin);
}

// The style of a data cell, by its alignment.
QByteArray alignmentStyle(CellAlignment alignment)
{
    return alignment == CellAlignment::Right ? "text-align: right;" : "text-align: left;";
}

// A data cell of text. Both spreadsheet programs in common use are told the
// cell holds text, each in its own way: the style's mso-number-format for
// one, the sdnum attribute (the language, 1040 for Italian, then the format
// code) for the other; otherwise they would read "00185" as the number 185,
// "1E5" as 100000 and "=1+1" as a formula.
QByteArray textOpening(CellAlignment alignment)
{
    return "<td style=\"" + alignmentStyle(alignment) + " mso-number-format:\\@;\" sdnum=\"1040;0;@\">";
}

// A data cell of a number column, without its closing ">": an amount is
// shown with two decimals, another number as it is written.
QByteArray numberOpening(CellAlignment alignment, CellKind kind)
{
    const QByteArray format = kind == CellKind::Amount ? "0\\.00" : "General";
    const QByteArray code = kind == CellKind::Amount ? "0,00" : "Standard";
    return "<td style=\"" + alignmentStyle(alignment) + " mso-number-format:" + format + ";\" sdnum=\"1040;0;"
           + code + "\"";
}

// A run of blanks. Spreadsheet programs read the blanks of a cell as HTML
// does and fold a run of them into one: the run's first blank is written
// as it is and the others as character references, which LibreOffice keeps
// as blanks; the run is marked with mso-spacerun, by which the other
// program keeps it.
constexpr std::string_view kRunOpening = "<span style=\"mso-spacerun:yes\"> ";
constexpr std::string_view kRunBlank = "&#32;";
constexpr std::string_view kRunClosing = "</span>";

bool needsEscaping(const char *p, const char *end)
{
    switch (*p) {
    case '&':
    case '<':
    case '>':
    case '\t':
    case '\n':
    case '\r':
        return true;
    case ' ':
        return p + 1 != end && p[1] == ' ';
    default:
        return false;
    }
}

// The first byte from p on that a text cell cannot hold as it is, or end:
// "&", "<" and ">", which mean markup; a line break or a tab, which the
// spreadsheet would read as a blank; the first blank of a run of blanks.
// Cells seldom hold one, so the bytes are looked at eight at a time: a word
// holds one of the three characters when, compared with each of them spread
// over the word, some byte is zero; it holds a tab or a line break when
// some byte is below 14; it starts a run of blanks when, at some byte, both
// it and the word one byte on hold a blank.
const char *firstToEscape(const char *p, const char *const end)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByteBelow = [](std::uint64_t w, std::uint64_t n) { return (w - n * ones) & ~w & highs; };
    const auto hasZeroByte = [&](std::uint64_t w) { return hasByteBelow(w, 1); };
    constexpr std::uint64_t blanks = ' ' * ones;
    for (; end - p >= 9; p += 8) {
        std::uint64_t word;
        std::uint64_t next;
        std::memcpy(&word, p, 8);
        std::memcpy(&next, p + 1, 8);
        if (hasByteBelow(word, 14) | hasZeroByte(word ^ ('&' * ones)) | hasZeroByte(word ^ ('<' * ones))
            | hasZeroByte(word ^ ('>' * ones)) | hasZeroByte((word ^ blanks) | (next ^ blanks)))
            break;
    }
    while (p != end && !needsEscaping(p, end))
        ++p;
    return p;
}

// A cell's text may grow this many times when written, at most: a run of
// two blanks takes 44 bytes.
constexpr qsizetype kEscapeGrowth =
    qsizetype(kRunOpening.size() + kRunBlank.size() + kRunClosing.size() + 1) / 2;
static_assert(kEscapeGrowth >= std::string_view("&amp;").size());

char *put(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Writes the bytes of a text cell at out, each byte that the cell cannot
// hold as it is written so that the spreadsheet shows it as typed: "&",
// "<" and ">" as character references, so a note holding "<" or "</table>"
// does not break the table; a line break (CR LF, LF or CR) as a line feed
// written as a reference, which the spreadsheet keeps as a line break
// within the cell; a tab as a reference, which it shows as one blank of its
// own; and the blanks of a run after the first as references, marked as a
// run. The end of what was written. The code page keeps these characters
// as the same single bytes and maps no other character onto them, so the
// bytes can be escaped after encoding. out has room for kEscapeGrowth
// times the bytes.
char *writeEscaped(char *out, QByteArrayView bytes)
{
    const char *start = bytes.data();
    const char *const end = start + bytes.size();
    for (const char *p = firstToEscape(start, end); p != end; p = firstToEscape(start, end)) {
        std::memcpy(out, start, std::size_t(p - start));
        out += p - start;
        start = p + 1;
        switch (*p) {
        case '&':
            out = put(out, "&amp;");
            break;
        case '<':
            out = put(out, "&lt;");
            break;
        case '>':
            out = put(out, "&gt;");
            break;
        case '\t':
            out = put(out, "&#9;");
            break;
        case '\r':
            if (start != end && *start == '\n')
                ++start;
            out = put(out, "&#10;");
            break;
        case '\n':
            out = put(out, "&#10;");
            break;
        default:  // a run of blanks
            out = put(out, kRunOpening);
            for (; start != end && *start == ' '; ++start)
                out = put(out, kRunBlank);
            out = put(out, kRunClosing);
            break;
        }
    }
    std::memcpy(out, start, std::size_t(end - start));
    return out + (end - start);
}

// True when the text is a number the spreadsheet shows back as written:
// an optional minus, the whole part with no leading zero, an optional comma
// and decimals, at most 15 digits in all (so the number holds them
// exactly). "00185", "1E5", "1.234,50" or a 16-digit card number are not.
bool isPlainNumber(QByteArrayView text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (p != end && *p == '-')
        ++p;
    const char *const whole = p;
    while (p != end && isDigit(*p))
        ++p;
    qsizetype digits = p - whole;
    if (digits == 0 || (digits > 1 && *whole == '0'))
        return false;
    if (p != end && *p == ',') {
        const char *const decimals = ++p;
        while (p != end && isDigit(*p))
            ++p;
        if (p == decimals)
            return false;
        digits += p - decimals;
    }
    return p == end && digits <= 15;
}

// A cell's text as the file holds it: trimmed and escaped.
QByteArray cellText(QByteArrayView bytes)
{
    bytes = trimmed(bytes);
    QByteArray text(bytes.size() * kEscapeGrowth, Qt::Uninitialized);
    text.truncate(writeEscaped(text.data(), bytes) - text.constData());
    return text;
}

// Cells, fields and cell openings are mostly a few dozen bytes long: they
// are copied as one to three blocks of kBlock bytes, which take a few
// instructions where a call to memcpy would cost more than the copy. A
// block copy may read and write up to 2 * kBlock - 1 bytes past the bytes
// it copies: the destination always has that room, and the source is
// copied so only when `readableEnd` says it has it too.
constexpr qsizetype kBlock = 32;

Q_ALWAYS_INLINE char *copySmall(char *out, QByteArrayView bytes, const char *readableEnd)
{
    const char *const in = bytes.data();
    const qsizetype size = bytes.size();
    const qsizetype readable = readableEnd - in;
    if (size <= kBlock && readable >= kBlock)
        std::memcpy(out, in, kBlock);
    else if (size <= 2 * kBlock && readable >= 2 * kBlock)
        std::memcpy(out, in, 2 * kBlock);
    else if (size <= 3 * kBlock && readable >= 3 * kBlock)
        std::memcpy(out, in, 3 * kBlock);
    else
        std::memcpy(out, in, std::size_t(size));
    return out + size;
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

// The most threads an export works on at once: reading the archive into
// the grid, or making the file's rows beside the thread that writes them.
constexpr int kMostThreads = 4;

// How many threads to give `work` runs of work: one a run, as many as the
// processor runs at once, no more than kMostThreads, at least one.
int threadsFor(int work)
{
    return std::clamp(std::min(work, int(std::thread::hardware_concurrency())), 1, kMostThreads);
}

// The grid reads its archive in batches of records of about this size.
constexpr qsizetype kReadBatch = qsizetype(256) << 10;

// The data rows are made in runs of rows of about this size, each written
// to the file as soon as it is made, in order.
constexpr qsizetype kRun = qsizetype(1) << 20;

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
    filledRows_ = 0;
    cells_.clear();
    keptFields_ = 0;
    runs_.clear();
    runRows_ = 1;
    typed_.clear();
}

QString ExportGrid::number(int row) const
{
    return row < filledRows_ ? QString::number(row + 1) : QString();
}

QByteArrayView ExportGrid::rowBytes(int row) const
{
    const Run &run = runs_[std::size_t(row / runRows_)];
    const std::size_t inRun = std::size_t(row % runRows_);
    const qsizetype begin = inRun == 0 ? 0 : run.ends[inRun - 1];
    return QByteArrayView(run.bytes.constData() + begin, run.ends[inRun] - begin);
}

const char *ExportGrid::readableEnd(int row) const
{
    const Run &run = runs_[std::size_t(row / runRows_)];
    return run.bytes.constData() + run.bytes.size();
}

qsizetype ExportGrid::keptBytes() const
{
    qsizetype bytes = 0;
    for (const Run &run : runs_)
        bytes += run.used;
    return bytes;
}

void ExportGrid::splitRow(int row, std::vector<QByteArrayView> &fields) const
{
    const char *p = rowBytes(row).data();
    for (int k = 0; k < keptFields_; ++k) {
        const auto length = static_cast<unsigned char>(*p++);
        fields[std::size_t(k)] = QByteArrayView(p, length);
        p += length;
    }
}

QString ExportGrid::cell(int row, int column) const
{
    if (const auto typed = typed_.find(index(row, column)); typed != typed_.end())
        return typed->second.text;
    if (row < 0 || row >= filledRows_ || column < 0 || column >= columns_)
        return {};
    auto fields = std::vector<QByteArrayView>(std::size_t(keptFields_));
    splitRow(row, fields);
    QByteArray bytes;
    for (const Piece &piece : cells_[std::size_t(column)])
        bytes += piece.kept < 0 ? QByteArrayView(piece.caption) : fields[std::size_t(piece.kept)];
    return Win1252::decode(bytes);
}

void ExportGrid::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return;
    typed_[index(row, column)] = Typed{text, Win1252::encode(text)};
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
        // One shared lock for the whole archive, as it stands at one moment.
        const RecordFile::ReadLock whole(archive);
        const qint64 records = archive.size();
        if (records > std::numeric_limits<int>::max() / std::max(columns_, 1))
            throw ArchiveError(QStringLiteral("archive too large for the grid"));
        if (records > 0) {
            reset(int(records));
            // The fields the cells show are kept, each once, in the order
            // the cells first name them.
            std::vector<int> kept(table.source.fields.size(), -1);
            std::vector<FieldSlot> keptSlots;
            for (const ExportColumn &column : table.columns) {
                std::vector<Piece> &pieces = cells_.emplace_back();
                for (const CellPart &part : column.cell) {
                    if (part.field < 0) {
                        pieces.push_back({-1, part.caption});
                        continue;
                    }
                    int &k = kept[std::size_t(part.field)];
                    if (k < 0) {
                        k = keptFields_++;
                        keptSlots.push_back(table.source.fields[std::size_t(part.field)]);
                    }
                    pieces.push_back({k, {}});
                }
            }
            readRows(archive, keptSlots);
        }
        complete_ = true;
    } catch (const ArchiveError &) {
        // The grid keeps what it got and the window says nothing.
    }
}

namespace {

// An archive is read on one thread up to this many records; a larger one
// is shared out among a few threads, each reading its own run of records.
constexpr int kRecordsPerReader = 4096;

}  // namespace

// The records are read a batch at a time, a batch small enough to stay in
// the processor's cache while its fields are kept.
int ExportGrid::keepRun(const RecordFile &archive, qint64 first, int count, const std::vector<FieldSlot> &keptSlots,
                        Run &run)
{
    qsizetype largestRow = 0;
    for (const FieldSlot slot : keptSlots)
        largestRow += 1 + slot.capacity;
    run.ends.reserve(std::size_t(count));
    const qsizetype recordSize = archive.recordSize();
    const int batch = int(std::max<qsizetype>(1, kReadBatch / recordSize));
    QByteArray records;
    for (int done = 0; done < count;) {
        if (!archive.readRecordsAt(first + done, std::min(batch, count - done), records))
            return errno != 0 ? errno : -1;
        const char *const recordsEnd = records.constData() + records.size();
        for (const char *record = records.constData(); record != recordsEnd; record += recordSize, ++done) {
            if (run.bytes.size() - run.used < largestRow + 2 * kBlock) {
                // Room for the rest, guessed from the records so far and
                // half as much again, saves moving the run around as it
                // grows.
                const qsizetype rest = done == 0 ? 0 : (run.used / done * 3 / 2 + 1) * (count - done);
                run.bytes.resize(run.used + largestRow + 2 * kBlock + rest);
            }
            char *out = run.bytes.data() + run.used;
            for (const FieldSlot slot : keptSlots) {
                const QByteArrayView field = trimmed(RecordField::storedBytes(record, slot));
                *out++ = char(field.size());
                out = copySmall(out, field, recordsEnd);
            }
            run.used = out - run.bytes.constData();
            run.ends.push_back(run.used);
        }
    }
    return 0;
}

void ExportGrid::readRows(const RecordFile &archive, const std::vector<FieldSlot> &keptSlots)
{
    const int threads = threadsFor(rows_ / kRecordsPerReader);
    runRows_ = (rows_ - 1) / threads + 1;
    runs_.resize(std::size_t((rows_ - 1) / runRows_ + 1));
    std::vector<int> failures(runs_.size());
    const auto read = [&](std::size_t k) {
        const int first = int(k) * runRows_;
        failures[k] = keepRun(archive, first, std::min(runRows_, rows_ - first), keptSlots, runs_[k]);
    };
    {
        std::vector<std::thread> readers;
        for (std::size_t k = 1; k < runs_.size(); ++k)
            readers.emplace_back(read, k);
        read(0);
        for (std::thread &reader : readers)
            reader.join();
    }
    // The rows up to the first run that failed: the rows not reached stay
    // empty.
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        filledRows_ += int(runs_[k].ends.size());
        if (failures[k] != 0) {
            runs_.resize(k + 1);
            const QString cause = failures[k] < 0 ? QStringLiteral("the file ended")
                                                  : QString::fromLocal8Bit(std::strerror(failures[k]));
            throw ArchiveError(QStringLiteral("read: %1").arg(cause));
        }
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
        before_.push_back(before + textOpening(column.alignment));
        numberBefore_.push_back(column.kind == CellKind::Text ? QByteArray()
                                                              : before + numberOpening(column.alignment, column.kind));
        before = "</td>";
    }
    rowEnd_ = columns_.empty() ? "<tr></tr>" : "</td></tr>";
}

QByteArray SpreadsheetWriter::head() const
{
    QByteArray bytes = workbookHead(sheetName_);
    bytes += "<tr>";
    for (const ExportColumn &column : columns_) {
        bytes += "<td style=\"text-align: left; font-weight: bold;\" width=";
        bytes += QByteArray::number(column.fileWidth);
        bytes += ">";
        bytes += cellText(Win1252::encode(column.fileHeader));
        bytes += "</td>";
    }
    bytes += "</tr>";
    return bytes;
}

QByteArray SpreadsheetWriter::tail()
{
    return "</table></body></html>";
}

namespace {

// Makes the chunks of a file on several threads and hands them on in their
// order on the calling thread: chunk after chunk, `make(maker, chunk, out)`
// writes the chunk into `out` and gives its size, on the thread of one of
// `makers` makers (each maker's state used by one thread only); `handOn`
// takes the chunks one after the other, in order, as soon as each is made.
// A chunk is made in one of twice as many buffers as there are makers, so
// the makers run at most that far ahead of the hand-on. False, and the
// chunks not yet made are given up, as soon as handOn says false.
template <typename Make, typename HandOn>
bool makeInOrder(int chunks, int makers, Make make, HandOn handOn)
{
    struct Buffer {
        QByteArray bytes;
        qsizetype size = 0;
        int chunk = -1;  // the chunk it holds once made
    };
    std::vector<Buffer> buffers(std::size_t(2 * makers));
    const int count = int(buffers.size());
    std::mutex mutex;
    std::condition_variable changed;
    int handedOn = 0;  // the chunks handed on so far
    bool stop = false;
    std::atomic<int> next = 0;

    const auto work = [&](int maker) {
        for (int chunk = next++; chunk < chunks; chunk = next++) {
            Buffer &buffer = buffers[std::size_t(chunk % count)];
            {
                // The buffer is free once the chunk it held is handed on.
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || handedOn > chunk - count; });
                if (stop)
                    return;
            }
            const qsizetype size = make(maker, chunk, buffer.bytes);
            {
                const std::lock_guard lock(mutex);
                buffer.size = size;
                buffer.chunk = chunk;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int maker = 0; maker < makers; ++maker)
        threads.emplace_back(work, maker);

    bool handed = true;
    for (int chunk = 0; chunk < chunks && handed; ++chunk) {
        const Buffer &buffer = buffers[std::size_t(chunk % count)];
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return buffer.chunk == chunk; });
        }
        handed = handOn(QByteArrayView(buffer.bytes.constData(), buffer.size));
        {
            const std::lock_guard lock(mutex);
            handedOn = chunk + 1;
            stop = !handed;
        }
        changed.notify_all();
    }
    for (std::thread &thread : threads)
        thread.join();
    return handed;
}

// Writes a file block after block, each block handed on to the disk as soon
// as it is written, without waiting for the disk, so that little is left to
// wait for when the file is synced at the end.
class HandingOn {
public:
    explicit HandingOn(WholeFile::Writer &file) : m_file(file) {}

    bool operator()(QByteArrayView bytes)
    {
        if (!m_file.write(bytes))
            return false;
#ifdef Q_OS_LINUX
        ::sync_file_range(m_file.handle(), m_offset, bytes.size(), SYNC_FILE_RANGE_WRITE);
#endif
        m_offset += bytes.size();
        return true;
    }

private:
    WholeFile::Writer &m_file;
    qint64 m_offset = 0;
};

}  // namespace

// Writes data rows into a buffer given to it: a run of rows at a time, with
// no allocation per row or cell once the buffer has grown to a run's size.
// Several row writers may write runs of the same grid on threads of their
// own.
class SpreadsheetWriter::RowWriter {
public:
    RowWriter(const SpreadsheetWriter &writer, const ExportGrid &grid)
        : m_writer(writer), m_grid(grid), m_fields(std::size_t(grid.keptFields_)),
          m_fieldMarkup(std::size_t(grid.keptFields_)), m_typed(grid.typed_.begin())
    {
        for (const std::vector<ExportGrid::Piece> &pieces : grid.cells_)
            m_single.push_back(pieces.size() == 1 ? pieces.front().kept : -1);
        // Each cell's opening in a stride of whole blocks, so that it can be
        // copied in blocks.
        for (int column = 0; column < grid.columns_; ++column) {
            const QByteArray opening = std::size_t(column) < writer.before_.size()
                                           ? writer.before_[std::size_t(column)]
                                           : QByteArray();
            m_openingStride = std::max(m_openingStride, (opening.size() / kBlock + 1) * kBlock);
        }
        m_openings.fill('\0', m_openingStride * grid.columns_);
        for (int column = 0; column < grid.columns_; ++column) {
            const QByteArray opening = std::size_t(column) < writer.before_.size()
                                           ? writer.before_[std::size_t(column)]
                                           : QByteArray();
            std::memcpy(m_openings.data() + column * m_openingStride, opening.constData(),
                        std::size_t(opening.size()));
            m_openingSizes.push_back(opening.size());
            m_numberBefore.push_back(std::size_t(column) < writer.numberBefore_.size()
                                         ? writer.numberBefore_[std::size_t(column)]
                                         : QByteArray());
        }
    }

    // About how many bytes a row takes, from the cells' openings and the
    // grid's kept fields.
    qsizetype rowSizeGuess() const
    {
        qsizetype size = m_writer.rowEnd_.size();
        for (const qsizetype opening : m_openingSizes)
            size += opening;
        if (m_grid.filledRows_ > 0)
            size += m_grid.keptBytes() / m_grid.filledRows_;
        return size;
    }

    // Writes the rows from `first` up to `end` at the start of `out`, which
    // grows as needed; the size written.
    qsizetype writeRows(int first, int end, QByteArray &out)
    {
        m_out = &out;
        m_used = 0;
        m_typed = m_grid.typed_.lower_bound(m_grid.index(first, 0));
        for (int row = first; row < end; ++row)
            writeRow(row);
        return m_used;
    }

private:
    void append(QByteArrayView bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), std::size_t(bytes.size()));
        m_used += bytes.size();
    }

    void writeRow(int row)
    {
        const bool filled = row < m_grid.filledRows_;
        if (filled) {
            m_grid.splitRow(row, m_fields);
            m_readableEnd = m_grid.readableEnd(row);
            findMarkup(m_grid.rowBytes(row));
        }
        for (int column = 0; column < m_grid.columns_; ++column) {
            const qsizetype index = m_grid.index(row, column);
            while (m_typed != m_grid.typed_.end() && m_typed->first < index)
                ++m_typed;
            const QByteArrayView before(m_openings.constData() + column * m_openingStride,
                                        m_openingSizes[std::size_t(column)]);
            const bool typed = m_typed != m_grid.typed_.end() && m_typed->first == index;
            if (const QByteArray &number = m_numberBefore[std::size_t(column)]; !number.isEmpty())
                writeNumber(number, before, typed ? QByteArrayView(m_typed->second.bytes) : cellBytes(filled, column));
            else if (typed)
                writeCell(before, std::initializer_list<QByteArrayView>{m_typed->second.bytes});
            else if (!filled)
                writeCell(before, std::initializer_list<QByteArrayView>{});
            else if (const int field = m_single[std::size_t(column)]; field >= 0)
                writeField(before, m_fields[std::size_t(field)], m_fieldMarkup[std::size_t(field)]);
            else
                writeCell(before, m_grid.cells_[std::size_t(column)]);
        }
        append(m_writer.rowEnd_);
    }

    // Which kept fields of the row (split into m_fields) hold a byte that a
    // text cell cannot hold as it is: the whole row is searched at once for
    // each of them, and the few places found (some of them the length bytes
    // before the fields) are matched to the fields.
    void findMarkup(QByteArrayView row)
    {
        m_places.clear();
        const char *const end = row.data() + row.size();
        for (const char c : {'&', '<', '>', '\t', '\n', '\r'}) {
            const char *p = row.data();
            while ((p = static_cast<const char *>(std::memchr(p, c, std::size_t(end - p)))) != nullptr)
                m_places.push_back(p++);
        }
        // Fields are trimmed, so two blanks side by side are within one.
        const std::string_view text(row.data(), std::size_t(row.size()));
        for (std::size_t at = text.find("  "); at != std::string_view::npos; at = text.find("  ", at + 2))
            m_places.push_back(row.data() + at);
        std::sort(m_places.begin(), m_places.end());
        auto next = m_places.cbegin();
        for (std::size_t k = 0; k < m_fields.size(); ++k) {
            const char *const begin = m_fields[k].data();
            const char *const end = begin + m_fields[k].size();
            while (next != m_places.cend() && *next < begin)
                ++next;
            m_fieldMarkup[k] = next != m_places.cend() && *next < end;
        }
    }

    // The text of a cell of a row, before trimming: empty on a row that holds
    // no record, the field of a cell of one field, or else the joined
    // pieces, in m_scratch.
    QByteArrayView cellBytes(bool filled, int column)
    {
        if (!filled)
            return {};
        if (const int field = m_single[std::size_t(column)]; field >= 0)
            return m_fields[std::size_t(field)];
        m_scratch.clear();
        for (const ExportGrid::Piece &piece : m_grid.cells_[std::size_t(column)]) {
            const QByteArrayView bytes = pieceBytes(piece);
            m_scratch.append(bytes.data(), std::size_t(bytes.size()));
        }
        return m_scratch;
    }

    // A cell of a number column: a plain number is written with its value
    // for both spreadsheet programs (in the form each reads whatever its
    // language: with the comma for the one whose sdnum names Italian, with
    // a point for the other), so that it sums; an empty cell is an empty
    // number cell; any other text is written as a text cell.
    void writeNumber(QByteArrayView opening, QByteArrayView textBefore, QByteArrayView text)
    {
        text = trimmed(text);
        if (text.isEmpty()) {
            append(opening);
            append(">");
        } else if (isPlainNumber(text)) {
            append(opening);
            append(" sdval=\"");
            append(text);
            append("\" x:num=\"");
            char *const value = room(text.size());
            std::memcpy(value, text.data(), std::size_t(text.size()));
            std::replace(value, value + text.size(), ',', '.');
            m_used += text.size();
            append("\">");
            append(text);
        } else {
            writeCell(textBefore, std::initializer_list<QByteArrayView>{text});
        }
    }

    // A cell of one field: kept trimmed, it is only escaped.
    void writeField(QByteArrayView before, QByteArrayView field, bool markup)
    {
        char *out = room(before.size() + kEscapeGrowth * field.size());
        out = copySmall(out, before, m_openings.constData() + m_openings.size());
        out = markup ? writeEscaped(out, field) : copySmall(out, field, m_readableEnd);
        m_used = out - m_out->constData();
    }

    // The pieces of a cell: the kept fields of the row and the captions.
    template <typename Pieces>
    void writeCell(QByteArrayView before, const Pieces &pieces)
    {
        qsizetype size = 0;
        for (const auto &piece : pieces)
            size += pieceBytes(piece).size();
        char *const start = room(before.size() + kEscapeGrowth * size);
        char *const text = copySmall(start, before, m_openings.constData() + m_openings.size());
        char *end = text;
        for (const auto &piece : pieces) {
            const QByteArrayView bytes = pieceBytes(piece);
            std::memcpy(end, bytes.data(), std::size_t(bytes.size()));
            end += bytes.size();
        }
        // The joined text is trimmed and escaped where it lies; the few
        // cells that hold markup are escaped from a copy.
        const QByteArrayView kept = trimmed(QByteArrayView(text, end - text));
        if (firstToEscape(kept.data(), kept.data() + kept.size()) == kept.data() + kept.size()) {
            std::memmove(text, kept.data(), std::size_t(kept.size()));
            end = text + kept.size();
        } else {
            m_scratch.assign(kept.data(), std::size_t(kept.size()));
            end = writeEscaped(text, m_scratch);
        }
        m_used = end - m_out->constData();
    }

    QByteArrayView pieceBytes(const ExportGrid::Piece &piece) const
    {
        return piece.kept < 0 ? QByteArrayView(piece.caption) : m_fields[std::size_t(piece.kept)];
    }
    static QByteArrayView pieceBytes(QByteArrayView bytes) { return bytes; }

    // Room for n more bytes at the end of what the buffer holds, and for a
    // block copied past them.
    char *room(qsizetype n)
    {
        if (m_used + n + 2 * kBlock > m_out->size())
            m_out->resize(m_used + n + 2 * kBlock + kRun);
        return m_out->data() + m_used;
    }

    const SpreadsheetWriter &m_writer;
    const ExportGrid &m_grid;
    QByteArray *m_out = nullptr;  // the buffer being written
    qsizetype m_used = 0;
    std::vector<QByteArrayView> m_fields;
    std::vector<int> m_single;  // per column: the kept field a cell is made of alone, or -1
    QByteArray m_openings;      // what comes before each cell as text, one stride each
    std::vector<QByteArray> m_numberBefore;  // what comes before a number cell; empty for text
    qsizetype m_openingStride = 0;
    std::vector<qsizetype> m_openingSizes;
    const char *m_readableEnd = nullptr;  // how far the row's fields may be read, for block copies
    std::vector<const char *> m_places;  // of markup in the row being written
    std::vector<char> m_fieldMarkup;     // per kept field of that row: holds markup
    std::map<qsizetype, ExportGrid::Typed>::const_iterator m_typed;
    std::string m_scratch;
};

namespace {

// The file an export replaces is given back to the disk when its last name
// and its last handle are gone, and for a large file that takes a while.
// Holding a handle on it while it is replaced, and closing that handle on a
// thread of its own afterwards, keeps that wait out of the export.
class ReleaseInBackground {
public:
    explicit ReleaseInBackground(const QString &path)
    {
#ifdef Q_OS_UNIX
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status;
        if (m_fd >= 0 && (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
#else
        Q_UNUSED(path);
#endif
    }
    ~ReleaseInBackground()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            std::thread([fd = m_fd] { ::close(fd); }).detach();
#endif
    }
    ReleaseInBackground(const ReleaseInBackground &) = delete;
    ReleaseInBackground &operator=(const ReleaseInBackground &) = delete;

private:
    int m_fd = -1;
};

}  // namespace

bool SpreadsheetWriter::writeFile(const QString &path, const ExportGrid &grid) const
{
    WholeFile::Writer file(path);
    if (!file.isOpen())
        return false;
    HandingOn handOn(file);
    if (!handOn(head()) || !writeRows(grid, std::ref(handOn)) || !handOn(tail()))
        return false;
    const ReleaseInBackground previous(path);
    return file.commit();
}

// The rows are made in runs by a few threads, each with a row writer of its
// own, while this thread writes the runs to the file in their order.
bool SpreadsheetWriter::writeRows(const ExportGrid &grid, const std::function<bool(QByteArrayView)> &handOn) const
{
    const int rows = grid.rowCount();
    if (rows == 0)
        return true;
    std::vector<std::unique_ptr<RowWriter>> writers;
    writers.push_back(std::make_unique<RowWriter>(*this, grid));
    const int runRows = int(std::clamp<qsizetype>(kRun / writers.front()->rowSizeGuess(), 1, rows));
    const int runs = (rows - 1) / runRows + 1;
    const int makers = threadsFor(runs);
    while (int(writers.size()) < makers)
        writers.push_back(std::make_unique<RowWriter>(*this, grid));
    return makeInOrder(
        runs, makers,
        [&](int maker, int run, QByteArray &out) {
            const int first = run * runRows;
            return writers[std::size_t(maker)]->writeRows(first, std::min(rows, first + runRows), out);
        },
        handOn);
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
