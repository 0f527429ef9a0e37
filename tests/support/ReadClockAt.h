#pragma once

#include "shared/core/HeldNumbers.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

// The last change of the file at `path` as its stamp tells it: the later of
// the times of its last write and last change, in nanoseconds since the
// epoch; 0 when the file's status cannot be had.
inline qint64 LastChangeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    constexpr qint64 kNano = 1'000'000'000;
    return std::max(qint64(info.st_mtim.tv_sec) * kNano + info.st_mtim.tv_nsec,
                    qint64(info.st_ctim.tv_sec) * kNano + info.st_ctim.tv_nsec);
}

// While it lives, a read of the numbers an archive's cards hold is taken at
// the moment `clock` gives (Numbering::SetReadClock), as though it came
// then; the system's clock is back afterwards.
class ReadClockAt {
public:
    explicit ReadClockAt(Numbering::ReadClock clock) : m_usual(Numbering::SetReadClock(std::move(clock))) {}
    ~ReadClockAt() { Numbering::SetReadClock(std::move(m_usual)); }
    ReadClockAt(const ReadClockAt &) = delete;
    ReadClockAt &operator=(const ReadClockAt &) = delete;

private:
    Numbering::ReadClock m_usual;
};
