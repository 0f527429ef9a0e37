#include "shared/core/RecordJournal.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"
#include "shared/core/Leftovers.h"
#include "shared/core/WriteRights.h"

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

// The gate's word on a call: 0 to make it, or the errno it is refused with.
int Passes(const Gate &gate, Call call)
{
    return gate ? gate(call) : 0;
}

// Takes the hold a running save keeps on its journal (Leftovers::Hold) on
// the open file: whether it got it. It is refused while another save
// holds the file; once taken, it lasts until the descriptor is closed.
bool TakeHold(int fd)
{
    const int error = Leftovers::Hold(fd, F_WRLCK);
    return error != EAGAIN && error != EACCES;
}

// Whether the status can be a journal's of an archive of records of
// `recordSize` bytes: a regular file with one link (no other name can
// change it), no longer than a journal can be. The first look at a file
// at the journal's name, before it is opened; Belongs decides.
bool Shaped(const struct stat &file, qsizetype recordSize)
{
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_size <= Longest(recordSize);
}

// Opens the file at the journal's name with `flags`, never following a
// link nor waiting on a pipe, only where it Belongs to the archive open as
// `archive`: looked at before it is opened (its shape only), and judged
// once open, for a file put at the name in between. Its descriptor, with
// its status in `status`; or -1 with errno 0 where what is there does not
// belong, or with the errno of a look or an opening that failed (ENOENT:
// nothing there).
int OpenBelonging(const QByteArray &path, int flags, int archive, qsizetype recordSize, struct stat &status)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return -1;
    if (!Shaped(named, recordSize)) {
        errno = 0;
        return -1;
    }
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (status.st_dev == named.st_dev && status.st_ino == named.st_ino
             && Belongs(fd, status, path, archive, recordSize))
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

// Opens for writing the file at the journal's name that a journal's
// creation met, where it may take the journal: an empty file that belongs
// to the archive (a journal emptied because it could not be removed) and
// that no running save holds. -1 when there is no such file.
int Reusable(const QByteArray &path, int archive, qsizetype recordSize)
{
    struct stat status {};
    const int fd = OpenBelonging(path, O_WRONLY, archive, recordSize, status);
    if (fd < 0)
        return -1;
    if (status.st_size == 0 && TakeHold(fd))
        return fd;
    ::close(fd);
    return -1;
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

qint64 Longest(qsizetype recordSize)
{
    return kHeader + 2 * qint64(recordSize) + kChecksumSize;
}

// The judge of a file at the journal's name. A journal this program makes
// has its archive's rights (WriteRights::GiveLike, in Write below), and so
// is one the judge takes for its archive's.

bool Belongs(int fd, const struct stat &file, const QByteArray &path, int archive, qsizetype recordSize)
{
    struct stat archiveStatus {};
    if (!Shaped(file, recordSize) || ::fstat(archive, &archiveStatus) != 0)
        return false;
    const std::optional<WriteRights::Rights> rights = WriteRights::OfOpen(fd, file);
    const std::optional<WriteRights::Rights> archiveRights = WriteRights::OfOpen(archive, archiveStatus);
    if (!rights || !archiveRights)
        return false;
    // No one but those who may write the archive may have written its bytes
    // since it was made,
    if (!WriteRights::OnlyWritersOf(*rights, WriteRights::Write, *archiveRights, false))
        return false;
    // and its maker may write the archive, or no one else may make a file
    // in the folder.
    if (WriteRights::Grants(*archiveRights, WriteRights::AccountOf(file.st_uid), WriteRights::Write))
        return true;
    const std::optional<WriteRights::Rights> folder = WriteRights::OfPath(FolderOf(path));
    const unsigned makingAFile = WriteRights::Write | WriteRights::Search;
    return folder && WriteRights::OnlyWritersOf(*folder, makingAFile, *archiveRights, true);
}

int Sync(int fd, Call call, const Gate &gate)
{
    if (const int refused = Passes(gate, call))
        return refused;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int Remove(const QByteArray &path, const Gate &gate)
{
    if (const int refused = Passes(gate, Call::JournalRemoval))
        return refused;
    return ::unlink(path.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

int Empty(int fd)
{
    if (::ftruncate(fd, 0) != 0 || ::fdatasync(fd) != 0)
        return errno;
    return 0;
}

int TakeAway(const QByteArray &path, int fd, const Gate &gate)
{
    return Remove(path, gate) == 0 ? 0 : Empty(fd);
}

int Write(const QByteArray &path, const Entry &entry, int archive, bool &refused, const Gate &gate,
          const PieceWatch &watch)
{
    refused = false;
    struct stat archiveStatus {};
    if (::fstat(archive, &archiveStatus) != 0)
        return -1;
    // Made for its maker alone, until it has the archive's rights: no one
    // else can open it for writing meanwhile.
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // The archive's rights (RecordJournal.h), given as to every file
        // a save keeps beside another (WriteRights::GiveLike).
        WriteRights::GiveLike(fd, archiveStatus, WriteRights::OfOpen(archive, archiveStatus));
        (void)TakeHold(fd);
    } else if (errno == EEXIST) {
        fd = Reusable(path, archive, entry.record.size());
        if (fd < 0) {
            refused = true;
            errno = EEXIST;
            return -1;
        }
    } else {
        refused = errno == EACCES || errno == EPERM || errno == EROFS;
        return -1;
    }
    const QByteArray bytes = Encode(entry);
    int error = 0;
    WriteAt(fd, 0, bytes.constData(), bytes.size(), error, watch);
    if (error == 0)
        error = Sync(fd, Call::JournalSync, gate);
    if (error == 0)
        error = SyncFolder(path);
    if (error == 0)
        return fd;
    // Whatever of it was written must not check later: the save fails with
    // the archive untouched. Where it can neither be removed nor emptied
    // (its disk refuses every write), what was written of it stays.
    (void)TakeAway(path, fd, gate);
    ::close(fd);
    errno = error;
    return -1;
}

int Read(const QByteArray &path, int archive, qsizetype recordSize, std::optional<Found> &found)
{
    found.reset();
    struct stat status {};
    const Descriptor file(OpenBelonging(path, O_RDONLY, archive, recordSize, status));
    const int fd = file.get();
    // Nothing there, or nothing of this archive's, is no journal.
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, Longest(recordSize))), Qt::Uninitialized);
    int error = 0;
    bytes.truncate(ReadAt(fd, 0, bytes.data(), bytes.size(), error));
    if (error != 0)
        return error;
    found.emplace(Found{status.st_dev, status.st_ino, Decode(bytes)});
    return 0;
}

}  // namespace RecordJournal
