#include "shared/core/SpreadsheetExport.h"

#include "shared/core/SpreadsheetCells.h"
#include "shared/core/ThreadGroup.h"
#include "shared/core/WholeFile.h"
#include "shared/core/Win1252.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace SpreadsheetCells;

namespace {

// The data rows are made in runs of rows of about this size, each written
// to the file as soon as it is made, in order.
constexpr qsizetype kRun = qsizetype(1) << 20;

}  // namespace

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
// `makers` makers, or on the calling thread as maker `makers` (each maker's
// state used by one thread only); `handOn` takes the chunks one after the
// other, in order, as soon as each is made. A chunk is made in one of twice
// as many buffers as there are makers, so the makers run at most that far
// ahead of the hand-on. The calling thread makes the chunk it waits for
// when no maker has taken it: with no maker thread to be had, it makes them
// all. False, and the chunks not yet made are given up, as soon as handOn
// says false; an error on a maker's thread stops the others and is thrown
// here once they have ended.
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

    const auto stopAll = [&] {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
    };
    const auto makeChunk = [&](int maker, int chunk) {
        Buffer &buffer = buffers[std::size_t(chunk % count)];
        const qsizetype size = make(maker, chunk, buffer.bytes);
        {
            const std::lock_guard lock(mutex);
            buffer.size = size;
            buffer.chunk = chunk;
        }
        changed.notify_all();
    };
    const auto work = [&](int maker) {
        for (int chunk = next++; chunk < chunks; chunk = next++) {
            {
                // The buffer is free once the chunk it held is handed on.
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || handedOn > chunk - count; });
                if (stop)
                    return;
            }
            makeChunk(maker, chunk);
        }
    };
    ThreadGroup group(stopAll);
    while (group.size() < makers && group.start(work)) {
    }

    bool handed = true;
    try {
        for (int chunk = 0; chunk < chunks && handed; ++chunk) {
            if (int untaken = chunk; next.compare_exchange_strong(untaken, chunk + 1))
                makeChunk(makers, chunk);
            const Buffer &buffer = buffers[std::size_t(chunk % count)];
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || buffer.chunk == chunk; });
                if (buffer.chunk != chunk)
                    break;  // a maker failed
            }
            handed = handOn(QByteArrayView(buffer.bytes.constData(), buffer.size));
            {
                const std::lock_guard lock(mutex);
                handedOn = chunk + 1;
                stop = stop || !handed;
            }
            changed.notify_all();
        }
    } catch (...) {
        stopAll();
        throw;
    }
    group.join();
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
// thread of its own afterwards, keeps that wait out of the export; with no
// thread to be had, it is closed here.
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
            ThreadGroup::detach([fd = m_fd] { ::close(fd); });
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
    try {
        WholeFile::Writer file(path);
        if (!file.isOpen())
            return false;
        HandingOn handOn(file);
        if (!handOn(head()) || !writeRows(grid, std::ref(handOn)) || !handOn(tail()))
            return false;
        const ReleaseInBackground previous(path);
        return file.commit();
    } catch (const std::exception &) {
        // An error making the rows, here or on a thread making them, out of
        // memory included: the writer, gone, took its temporary file with
        // it and the old file is as it was.
        return false;
    }
}

// The rows are made in runs by a few threads, each with a row writer of its
// own, while this thread writes the runs to the file in their order; this
// thread has a row writer too, for the runs no thread has taken.
bool SpreadsheetWriter::writeRows(const ExportGrid &grid, const std::function<bool(QByteArrayView)> &handOn) const
{
    const int rows = grid.rowCount();
    if (rows == 0)
        return true;
    std::vector<std::unique_ptr<RowWriter>> writers;
    writers.push_back(std::make_unique<RowWriter>(*this, grid));
    const int runRows = int(std::clamp<qsizetype>(kRun / writers.front()->rowSizeGuess(), 1, rows));
    const int runs = (rows - 1) / runRows + 1;
    const int makers = ThreadGroup::sizeFor(runs);
    while (int(writers.size()) < makers + 1)
        writers.push_back(std::make_unique<RowWriter>(*this, grid));
    return makeInOrder(
        runs, makers,
        [&](int maker, int run, QByteArray &out) {
            const int first = run * runRows;
            return writers[std::size_t(maker)]->writeRows(first, std::min(rows, first + runRows), out);
        },
        handOn);
}
