#include "shared/core/FinalFile.h"

#include "shared/core/WriteRights.h"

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

namespace {

// Whether the link `link`, whose own status is `status`, may be followed:
// anywhere but in a sticky folder that accounts besides its owner may
// write (by its group, its access list or as anyone: WriteRights), and
// there only when it belongs to this account or to the folder's owner.
bool MayFollow(const QByteArray &link, const struct stat &status)
{
    const QByteArray folder = FolderOf(link);
    struct stat folderStatus;
    if (::stat(folder.constData(), &folderStatus) != 0)
        return false;
    if ((folderStatus.st_mode & S_ISVTX) == 0 || status.st_uid == ::geteuid() || status.st_uid == folderStatus.st_uid)
        return true;
    const std::optional<WriteRights::Rights> rights = WriteRights::OfPath(folder);
    return rights && !WriteRights::OthersThanOwnerMayWrite(*rights);
}

}  // namespace

QByteArray FinalFile(const QString &path)
{
    QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int link = 0; link <= 40; ++link) {
        struct stat status;
        if (::lstat(file.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file;
        if (!MayFollow(file, status)) {
            errno = EACCES;
            return {};
        }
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
