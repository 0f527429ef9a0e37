#include "shared/core/RecordFile.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString resolve(const QString &name)
{
    return QDir::isAbsolutePath(name) ? name : ProgramFolder::file(name);
}

// Opens the existing file for reading and writing; only when that fails is
// a new file created, and O_EXCL makes sure the creation can never take the
// place of a file that exists.
int openOrCreate(const QByteArray &path)
{
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd;
}

}  // namespace

RecordFile::RecordFile(const QString &name, qsizetype recordSize)
    : path_(resolve(name)), recordSize_(recordSize)
{
    if (recordSize_ <= 0)
        throw ArchiveError(QStringLiteral("Record size %1 for %2").arg(recordSize_).arg(path_));
    fd_ = openOrCreate(QFile::encodeName(path_));
    if (fd_ < 0)
        failWithErrno(QStringLiteral("open"));
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        failWithErrno(QStringLiteral("stat"));
    if (!S_ISREG(info.st_mode))
        fail(QStringLiteral("open: not a regular file"));
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RecordFile::fail(const QString &what)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    throw ArchiveError(QStringLiteral("%1: %2").arg(path_, what));
}

void RecordFile::failWithErrno(const QString &what)
{
    const int error = errno;
    fail(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

void RecordFile::requireOpen()
{
    if (fd_ < 0)
        fail(QStringLiteral("the archive is closed"));
}

qint64 RecordFile::byteOffset()
{
    requireOpen();
    const off_t offset = ::lseek(fd_, 0, SEEK_CUR);
    if (offset < 0)
        failWithErrno(QStringLiteral("position"));
    return offset;
}

qint64 RecordFile::byteLength()
{
    requireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        failWithErrno(QStringLiteral("size"));
    return info.st_size;
}

qint64 RecordFile::size()
{
    return byteLength() / recordSize_;
}

void RecordFile::seek(qint64 record)
{
    requireOpen();
    if (record < 0)
        fail(QStringLiteral("seek to record %1").arg(record));
    if (record > std::numeric_limits<off_t>::max() / recordSize_)
        fail(QStringLiteral("seek to record %1: beyond any file").arg(record));
    if (::lseek(fd_, static_cast<off_t>(record) * recordSize_, SEEK_SET) < 0)
        failWithErrno(QStringLiteral("seek to record %1").arg(record));
}

qint64 RecordFile::position()
{
    return byteOffset() / recordSize_;
}

bool RecordFile::eof()
{
    return position() >= size();
}

QByteArray RecordFile::read()
{
    requireOpen();
    QByteArray record(recordSize_, '\0');
    qsizetype done = 0;
    while (done < recordSize_) {
        const ssize_t n = ::read(fd_, record.data() + done, recordSize_ - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failWithErrno(QStringLiteral("read"));
        if (n == 0)
            fail(QStringLiteral("read: only %1 of %2 bytes").arg(done).arg(recordSize_));
        done += n;
    }
    return record;
}

void RecordFile::writeAll(const char *bytes, qsizetype length)
{
    qsizetype done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd_, bytes + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failWithErrno(QStringLiteral("write"));
        done += n;
    }
}

void RecordFile::write(const QByteArray &record)
{
    requireOpen();
    if (record.size() != recordSize_)
        fail(QStringLiteral("write: %1 bytes for a record of %2").arg(record.size()).arg(recordSize_));
    writeAll(record.constData(), record.size());
}

qint64 RecordFile::append(const QByteArray &record)
{
    requireOpen();
    if (record.size() != recordSize_)
        fail(QStringLiteral("append: %1 bytes for a record of %2").arg(record.size()).arg(recordSize_));

    const qint64 partial = byteLength() % recordSize_;
    const QByteArray bytes =
        partial == 0 ? record : QByteArray(recordSize_ - partial, '\0') + record;

    // In append mode every write first moves to the end of the file as it is
    // on disk at that moment, so the offset after the write tells where the
    // record really landed.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_APPEND) < 0)
        failWithErrno(QStringLiteral("append mode"));
    writeAll(bytes.constData(), bytes.size());
    const qint64 end = byteOffset();
    if (::fcntl(fd_, F_SETFL, flags) < 0)
        failWithErrno(QStringLiteral("append mode"));

    const qint64 start = end - recordSize_;
    if (start < 0 || start % recordSize_ != 0)
        fail(QStringLiteral("append: the record landed at byte %1, off a record boundary").arg(start));
    return start / recordSize_;
}

void RecordFile::close()
{
    requireOpen();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        failWithErrno(QStringLiteral("close"));
}
