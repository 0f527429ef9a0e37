#include "shared/core/SpreadsheetExport.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/SpreadsheetCells.h"
#include "shared/core/ThreadGroup.h"
#include "shared/core/Win1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>

using namespace SpreadsheetCells;

namespace {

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

// The grid reads its archive in batches of records of about this size.
constexpr qsizetype kReadBatch = qsizetype(256) << 10;

// An archive is read on one thread up to this many records; a larger one
// is shared out among a few threads, each reading its own run of records.
constexpr int kRecordsPerReader = 4096;

}  // namespace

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
    } catch (const std::exception &) {
        // Out of memory, here or on a reading thread: what was read is let
        // go; the grid shows its design rows and is not complete.
        reset(DesignRows);
    }
}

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
    const int threads = ThreadGroup::sizeFor(rows_ / kRecordsPerReader);
    runRows_ = (rows_ - 1) / threads + 1;
    runs_.resize(std::size_t((rows_ - 1) / runRows_ + 1));
    std::vector<int> failures(runs_.size());
    // Each run read on a thread of its own, or by the threads there are.
    ThreadGroup::forEach(threads, int(runs_.size()), [&](int k) {
        const int first = k * runRows_;
        failures[std::size_t(k)] =
            keepRun(archive, first, std::min(runRows_, rows_ - first), keptSlots, runs_[std::size_t(k)]);
    });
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
