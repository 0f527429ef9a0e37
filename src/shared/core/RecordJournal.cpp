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

const char kMark[] = "TDJ1";
constexpr qsizetype kMarkSize = sizeof kMark - 1;
constexpr qsizetype kHeader = kMarkSize + 3 * 8;
constexpr auto kChecksum = QCryptographicHash::Sha256;
constexpr qsizetype kChecksumSize = 32;
// No record of the program comes near it; a longer file is not a journal.
constexpr qsizetype kLongest = qsizetype(1) << 26;
constexpr qint64 kPage = 4096;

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
    bytes.reserve(kHeader + entry.record.size() + kChecksumSize);
    bytes.append(kMark, kMarkSize);
    AppendNumber(bytes, entry.offset);
    AppendNumber(bytes, entry.archiveLength);
    AppendNumber(bytes, entry.record.size());
    bytes.append(entry.record);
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
    if (recordLength != body.size() - kHeader || recordLength <= 0 || entry.offset < 0
        || entry.offset > entry.archiveLength - recordLength)
        return std::nullopt;
    entry.record = body.sliced(kHeader).toByteArray();
    return entry;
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

int Write(const QByteArray &path, const Entry &entry, const PieceWatch &watch)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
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
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    found.emplace(Decode(bytes));
    return 0;
}

}  // namespace RecordJournal
