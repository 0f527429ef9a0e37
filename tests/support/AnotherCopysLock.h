#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// Another copy of the program holding an archive's lock over the whole file,
// as it does in the middle of a write (F_WRLCK) or of a read (F_RDLCK),
// until released.
class AnotherCopysLock {
public:
    explicit AnotherCopysLock(const QString &path, short type = F_WRLCK)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
        flock lock{};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        if (m_fd < 0 || ::fcntl(m_fd, F_OFD_SETLK, &lock) != 0)
            ADD_FAILURE() << "cannot take the lock of " << path.toStdString();
    }
    ~AnotherCopysLock() { release(); }
    AnotherCopysLock(const AnotherCopysLock &) = delete;
    AnotherCopysLock &operator=(const AnotherCopysLock &) = delete;

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // The lock that another copy wanting to write the archive would meet
    // now: F_RDLCK, F_WRLCK, or F_UNLCK when it could write at once.
    static short metByAWrite(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        flock probe{};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (fd < 0 || ::fcntl(fd, F_OFD_GETLK, &probe) != 0)
            ADD_FAILURE() << "cannot look at the lock of " << path.toStdString();
        if (fd >= 0)
            ::close(fd);
        return probe.l_type;
    }

private:
    int m_fd;
};
