#include "shared/core/RecordJournal.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"
#include "shared/core/Leftovers.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordJournal {

namespace {

const char kMark[] = "TDJ2";
constexpr qsizetype kMarkSize = sizeof kMark - 1;
constexpr qsizetype kHeader = kMarkSize + 3 * 8;
constexpr auto kChecksum = QCryptographicHash::Sha256;
constexpr qsizetype kChecksumSize = 32;
// No record of the program comes near it; a longer file is not a journal.
constexpr qsizetype kLongest = qsizetype(1) << 26;
constexpr qint64 kPage = 4096;
// The smallest piece a cut write leaves whole: a disk sector (a page is a
// multiple of it).
constexpr qint64 kSector = 512;

void AppendNumber(QByteArray &bytes, qint64 number)
{
    char le[8];
    qToLittleEndian(number, le);
    bytes.append(le, 8);
}

qint64 NumberAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<qint64>(bytes.constData() + at);
}

// Syncs the folder, so that a name made in it outlives a power cut. A
// folder that may be written but not read cannot be synced by its users;
// the name is then as safe as the folder lets it be.
int SyncFolder(const QByteArray &path)
{
    const int folder = ::open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno == EACCES ? 0 : errno;
    const int error = ::fsync(folder) == 0 ? 0 : errno;
    ::close(folder);
    return error;
}

}  // namespace

QByteArray PathOf(const QByteArray &archive)
{
    return Leftovers::JournalOf(archive);
}

QByteArray Encode(const Entry &entry)
{
    QByteArray bytes;
    bytes.reserve(kHeader + 2 * entry.record.size() + kChecksumSize);
    bytes.append(kMark, kMarkSize);
    AppendNumber(bytes, entry.offset);
    AppendNumber(bytes, entry.archiveLength);
    AppendNumber(bytes, entry.record.size());
    bytes.append(entry.record);
    bytes.append(entry.replaced);
    bytes.append(QCryptographicHash::hash(bytes, kChecksum));
    return bytes;
}

std::optional<Entry> Decode(QByteArrayView bytes)
{
    if (bytes.size() < kHeader + kChecksumSize || !bytes.startsWith(QByteArrayView(kMark, kMarkSize)))
        return std::nullopt;
    const QByteArrayView body = bytes.first(bytes.size() - kChecksumSize);
    if (QCryptographicHash::hash(body, kChecksum) != bytes.last(kChecksumSize))
        return std::nullopt;
    Entry entry;
    entry.offset = NumberAt(bytes, kMarkSize);
    entry.archiveLength = NumberAt(bytes, kMarkSize + 8);
    const qint64 recordLength = NumberAt(bytes, kMarkSize + 16);
    if (recordLength <= 0 || recordLength * 2 != body.size() - kHeader || entry.offset < 0
        || entry.offset > entry.archiveLength - recordLength)
        return std::nullopt;
    entry.record = body.sliced(kHeader, recordLength).toByteArray();
    entry.replaced = body.sliced(kHeader + recordLength).toByteArray();
    return entry;
}

Card Compare(const Entry &entry, QByteArrayView onDisk)
{
    const qsizetype length = entry.record.size();
    if (onDisk.size() != length || entry.replaced.size() != length)
        return Card::Other;
    if (onDisk == QByteArrayView(entry.record))
        return Card::Written;
    // Piece by piece, from one multiple of 512 of the file to the next.
    for (qsizetype at = 0; at < length;) {
        const qsizetype end = std::min<qint64>(length, ((entry.offset + at) / kSector + 1) * kSector - entry.offset);
        const QByteArrayView piece = onDisk.sliced(at, end - at);
        if (piece != QByteArrayView(entry.record).sliced(at, end - at)
            && piece != QByteArrayView(entry.replaced).sliced(at, end - at))
            return Card::Other;
        at = end;
    }
    return Card::Cut;
}

qsizetype WriteAt(int fd, qint64 offset, const char *bytes, qsizetype length, int &error, const PieceWatch &watch)
{
    error = 0;
    qsizetype done = 0;
    while (done < length) {
        qsizetype piece = length - done;
        if (watch) {
            watch(done);
            const qint64 at = offset + done;
            piece = std::min<qint64>(piece, (at / kPage + 1) * kPage - at);
        }
        const ssize_t n = ::pwrite(fd, bytes + done, piece, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    return done;
}

qsizetype ReadAt(int fd, qint64 offset, char *bytes, qsizetype length, int &error)
{
    error = 0;
    qsizetype done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes + done, length - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

int Write(const QByteArray &path, const Entry &entry, mode_t mode, const PieceWatch &watch)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    // The archive's bits, whatever the umask took away: whoever may write
    // the archive must be able to read and remove its journal. A disk that
    // keeps no bits refuses, and the journal has the bits all its files have.
    (void)::fchmod(fd, mode & 07777);
    (void)Leftovers::Hold(fd, F_WRLCK);
    const QByteArray bytes = Encode(entry);
    int error = 0;
    WriteAt(fd, 0, bytes.constData(), bytes.size(), error, watch);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (error == 0)
        error = SyncFolder(path);
    if (error == 0)
        return fd;
    ::unlink(path.constData());
    ::close(fd);
    errno = error;
    return -1;
}

int Read(const QByteArray &path, std::optional<std::optional<Entry>> &found)
{
    found.reset();
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const int fd = file.get();
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return status.st_mode == 0 ? errno : EINVAL;  // something else in its place
    if (status.st_size > kLongest) {
        found.emplace();
        return 0;
    }
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    int error = 0;
    bytes.truncate(ReadAt(fd, 0, bytes.data(), bytes.size(), error));
    if (error != 0)
        return error;
    found.emplace(Decode(bytes));
    return 0;
}

}  // namespace RecordJournal
