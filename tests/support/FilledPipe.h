#pragma once

#include "shared/core/Descriptor.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A pipe put at a file's name and held open for writing while it lives,
// with bytes in it: a reader that opened it would find them, and then wait
// for more, for ever.
class FilledPipe {
public:
    FilledPipe(const QString &path, const QByteArray &bytes) : m_writer(Open(QFile::encodeName(path)))
    {
        m_made = m_writer.get() >= 0
                 && ::write(m_writer.get(), bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    }

    // False when the pipe could not be made or filled.
    bool made() const { return m_made; }

private:
    static int Open(const QByteArray &path)
    {
        return ::mkfifo(path.constData(), 0666) == 0 ? ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
    }

    Descriptor m_writer;
    bool m_made = false;
};
