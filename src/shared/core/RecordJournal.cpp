#include "shared/core/RecordJournal.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"
#include "shared/core/Leftovers.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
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

// Whether the account database puts the account `uid` in the group: as its
// own group or as one of its others. An account it does not know is in no
// group.
bool InGroup(uid_t uid, gid_t group)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : size_t(16384));
    passwd account {};
    passwd *found = nullptr;
    while (::getpwuid_r(uid, &account, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr)
        return false;
    if (account.pw_gid == group)
        return true;
    int count = 32;
    std::vector<gid_t> groups(count);
    while (::getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0) {
        if (size_t(count) <= groups.size())
            return false;
        groups.resize(count);
    }
    return std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

// Whether the maker of the file is a member of the archive's group. A
// file's group is one its maker is in (an account that is not root can
// give a file no other), unless the folder gives new files its own group
// (its set-group-ID bit): then, and for a file of another group, the
// account database tells.
bool MadeByMember(const struct stat &file, const QByteArray &path, gid_t group)
{
    if (file.st_gid == group) {
        struct stat folder {};
        if (::stat(FolderOf(path).constData(), &folder) == 0
            && !((folder.st_mode & S_ISGID) != 0 && folder.st_gid == group))
            return true;
    }
    return InGroup(file.st_uid, group);
}

// The gate's word on a call: 0 to make it, or the errno it is refused with.
int Passes(const Gate &gate, Call call)
{
    return gate ? gate(call) : 0;
}

// Whether a running save holds the open file: taking the hold is refused.
bool HeldByASave(int fd)
{
    const int error = Leftovers::Hold(fd, F_WRLCK);
    return error == EAGAIN || error == EACCES;
}

// Opens the file at the journal's name with `flags`, never following a
// link nor waiting on a pipe, only where its status says it Belongs to the
// archive: looked at before it is opened, and again once open, for a file
// put at the name in between. Its descriptor, with its status in `status`;
// or -1 with errno 0 where what is there does not belong, or with the
// errno of a look or an opening that failed (ENOENT: nothing there).
int OpenBelonging(const QByteArray &path, int flags, const struct stat &archive, qsizetype recordSize,
                  struct stat &status)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return -1;
    if (!Belongs(named, path, archive, recordSize)) {
        errno = 0;
        return -1;
    }
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (status.st_dev == named.st_dev && status.st_ino == named.st_ino && Belongs(status, path, archive, recordSize))
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

// Opens for writing the file at the journal's name that a journal's
// creation met, where it may take the journal: an empty file that belongs
// to the archive (a journal emptied because it could not be removed) and
// that no running save holds. -1 when there is no such file.
int Reusable(const QByteArray &path, const struct stat &archive, qsizetype recordSize)
{
    struct stat status {};
    const int fd = OpenBelonging(path, O_WRONLY, archive, recordSize, status);
    if (fd < 0)
        return -1;
    if (status.st_size == 0 && !HeldByASave(fd))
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

bool Belongs(const struct stat &file, const QByteArray &path, const struct stat &archive, qsizetype recordSize)
{
    if (!S_ISREG(file.st_mode) || file.st_nlink != 1 || file.st_size > Longest(recordSize))
        return false;
    const bool groupWrites = (archive.st_mode & S_IWGRP) != 0;
    const bool allWrite = (archive.st_mode & S_IWOTH) != 0;
    // No one but those who may write the archive may have written its bytes.
    if ((file.st_mode & S_IWGRP) != 0 && !((file.st_gid == archive.st_gid && groupWrites) || allWrite))
        return false;
    if ((file.st_mode & S_IWOTH) != 0 && !allWrite)
        return false;
    // And its maker may write the archive.
    if (file.st_uid == 0 || file.st_uid == archive.st_uid || allWrite)
        return true;
    return groupWrites && MadeByMember(file, path, archive.st_gid);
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

int Write(const QByteArray &path, const Entry &entry, const struct stat &archive, bool &refused, const Gate &gate,
          const PieceWatch &watch)
{
    refused = false;
    // Made for its maker alone, until it has the archive's group and bits:
    // no one else can open it for writing meanwhile.
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // The archive's group first (a change of group may take away the
        // set-ID bits), then its bits. A saver that is not in the
        // archive's group cannot give the journal that group: the journal
        // keeps the saver's, and the bits meant for the archive's group are
        // not given to another. A disk that keeps no owners or bits refuses
        // both, and the journal has what all its files have.
        (void)::fchown(fd, uid_t(-1), archive.st_gid);
        struct stat made {};
        mode_t mode = archive.st_mode & 0777;
        if (::fstat(fd, &made) == 0 && made.st_gid != archive.st_gid)
            mode &= ~mode_t(S_IRWXG);
        (void)::fchmod(fd, mode);
        (void)Leftovers::Hold(fd, F_WRLCK);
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

int Read(const QByteArray &path, const struct stat &archive, qsizetype recordSize, std::optional<Found> &found)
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
