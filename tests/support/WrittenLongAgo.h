#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <fcntl.h>

// Dates the file's last write long ago, so that any write to it from now on
// moves its modification time on, however coarse the system's clock: a
// test that tells whether the archive was written since a read (its stamp)
// then never meets two writes within one step of the clock. True when done.
inline bool WrittenLongAgo(const QString &path)
{
    const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};  // September 2001
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
