#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Folders and links of other accounts, as a shop's shared folder holds
// them: only the superuser can give a file to another account, so a test
// that needs them skips when it does not run as root.
namespace LinkOwners {

// Made-up accounts, in no group of the test's.
constexpr uid_t Another = 4000;
constexpr uid_t Third = 5000;

inline bool CanGiveAway()
{
    return ::geteuid() == 0;
}

// Makes the folder with exactly `mode` (the process's umask aside),
// belonging to `owner`.
inline bool MakeFolder(const QString &folder, mode_t mode, uid_t owner)
{
    const QByteArray name = QFile::encodeName(folder);
    return QDir().mkpath(folder) && ::chown(name.constData(), owner, gid_t(-1)) == 0
           && ::chmod(name.constData(), mode) == 0;
}

// Makes a link at `link` leading to `to`, belonging to `owner`.
inline bool MakeLink(const QString &link, const QString &to, uid_t owner)
{
    const QByteArray name = QFile::encodeName(link);
    return ::symlink(QFile::encodeName(to).constData(), name.constData()) == 0
           && ::lchown(name.constData(), owner, gid_t(-1)) == 0;
}

}  // namespace LinkOwners
