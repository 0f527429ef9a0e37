#include "shared/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {

namespace {

std::mutex syncMutex;
SyncFunction &replacedSync()
{
    static SyncFunction sync;
    return sync;
}

int Sync(SyncStep step, int fd)
{
    SyncFunction sync;
    {
        const std::lock_guard lock(syncMutex);
        sync = replacedSync();
    }
    return sync ? sync(step, fd) : SystemSync(step, fd);
}

// A name beside the file that no one else uses: ".Tecnodesk.ini.k3v9q2x1" and
// the ending given.
QByteArray Beside(const QByteArray &target, const char *ending)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.first(slash + 1);
    const QByteArray name = target.sliced(slash + 1);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray random(8, 'x');
    for (char &c : random)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return folder + '.' + name + '.' + random + ending;
}

QByteArray FolderOf(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : target.first(slash);
}

}  // namespace

int SystemSync(SyncStep step, int fd)
{
    return step == SyncStep::File ? ::fdatasync(fd) : ::fsync(fd);
}

SyncFunction SetSync(SyncFunction sync)
{
    const std::lock_guard lock(syncMutex);
    return std::exchange(replacedSync(), std::move(sync));
}

Writer::Writer(const QString &path)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    m_target = QFile::encodeName(target);

    struct stat old;
    const bool hadOld = ::stat(m_target.constData(), &old) == 0;
    // A file that may not be written is not replaced behind its back.
    if (hadOld && S_ISREG(old.st_mode) && ::access(m_target.constData(), W_OK) != 0)
        return;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = Beside(m_target, ".tmp");
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        return;
    }
    // The new file keeps the old one's permissions.
    if (hadOld && S_ISREG(old.st_mode))
        (void)::fchmod(m_fd, old.st_mode & 07777);
}

Writer::~Writer()
{
    cancel();
}

bool Writer::write(QByteArrayView bytes)
{
    if (m_fd < 0 || m_spoilt)
        return false;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_spoilt = true;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void Writer::cancel()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

bool Writer::commit()
{
    if (m_fd < 0 || m_spoilt || Sync(SyncStep::File, m_fd) != 0) {
        cancel();
        return false;
    }
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0) {
        cancel();
        return false;
    }

    // The old file is kept under a second name until the folder is synced,
    // so that a failed folder sync can put it back. Where the disk has no
    // links (a FAT stick) there is no way back from a failed folder sync,
    // which is then only reported.
    struct stat old;
    const bool hadOld = ::lstat(m_target.constData(), &old) == 0;
    QByteArray kept;
    if (hadOld && S_ISREG(old.st_mode)) {
        kept = Beside(m_target, ".old");
        if (::link(m_target.constData(), kept.constData()) != 0)
            kept.clear();
    }
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        if (!kept.isEmpty())
            ::unlink(kept.constData());
        cancel();
        return false;
    }
    m_temporary.clear();
    return syncFolderOrUndo(hadOld, kept);
}

bool Writer::syncFolderOrUndo(bool hadOld, const QByteArray &kept)
{
    const int folder = ::open(FolderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced by its
    // users; the file is then as safe as the folder lets it be.
    const bool synced = folder < 0 ? errno == EACCES : Sync(SyncStep::Folder, folder) == 0;
    if (folder >= 0)
        ::close(folder);
    if (synced) {
        if (!kept.isEmpty())
            ::unlink(kept.constData());
        return true;
    }
    if (!kept.isEmpty())
        ::rename(kept.constData(), m_target.constData());
    else if (!hadOld)
        ::unlink(m_target.constData());
    return false;
}

bool Replace(const QString &path, const QByteArrayView bytes)
{
    Writer writer(path);
    return writer.write(bytes) && writer.commit();
}

}  // namespace WholeFile
