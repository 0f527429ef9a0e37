#include "shared/core/FinalFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

QByteArray FinalFile(const QString &path)
{
    QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int link = 0; link <= 40; ++link) {
        struct stat status;
        if (::lstat(file.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.constData(), target, sizeof target);
        if (length <= 0 || std::size_t(length) >= sizeof target)
            return {};
        const QByteArray next(target, length);
        file = next.startsWith('/') ? next : FolderOf(file) + '/' + next;
    }
    errno = ELOOP;
    return {};
}
