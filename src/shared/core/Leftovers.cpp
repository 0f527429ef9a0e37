#include "shared/core/Leftovers.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Leftovers {

namespace {

// What follows NAME in a hidden name: a dot, the mark, the random letters
// and the ending, ".~#k3v9q2x1.tmp".
const char kMark[] = ".~#";
constexpr qsizetype kMarkSize = sizeof kMark - 1;
constexpr qsizetype kRandomLetters = 8;
const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kEndingSize = 4;
constexpr qsizetype kTail = kMarkSize + kRandomLetters + kEndingSize;

// The letters of a journal's name, in the place of the random ones.
const char kJournalLetters[] = "giornale";
static_assert(sizeof kJournalLetters - 1 == kRandomLetters);

const char *EndingOf(Kind kind)
{
    return kind == Kind::Temporary ? ".tmp" : ".old";
}

// A hidden name beside the file that no one else uses.
QByteArray NameBeside(const QByteArray &file, Kind kind)
{
    QByteArray random(kRandomLetters, 'x');
    do {  // never a journal's name, which the clearing leaves while its archive is there
        for (char &c : random)
            c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    } while (random == kJournalLetters);
    const qsizetype slash = file.lastIndexOf('/');
    return file.first(slash + 1) + '.' + file.sliced(slash + 1) + kMark + random + EndingOf(kind);
}

// Whether a name in the folder is a hidden name a save gives, of the file
// `name` or, when `name` is empty, of any file.
bool IsMarked(QByteArrayView entry, QByteArrayView name)
{
    if (entry.size() < 2 + kTail || !entry.startsWith('.'))
        return false;
    const QByteArrayView tail = entry.last(kTail);
    if (!tail.startsWith(kMark) || !(tail.endsWith(EndingOf(Kind::Temporary)) || tail.endsWith(EndingOf(Kind::Kept))))
        return false;
    for (const char c : tail.sliced(kMarkSize, kRandomLetters)) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return name.isEmpty() || entry.sliced(1, entry.size() - 1 - kTail) == name;
}

// Whether a marked name is a journal whose archive is still in the folder:
// then it may hold a card to mend.
bool IsLiveJournal(const QByteArray &folder, QByteArrayView entry)
{
    const QByteArrayView tail = entry.last(kTail);
    if (tail.sliced(kMarkSize, kRandomLetters) != QByteArrayView(kJournalLetters)
        || !tail.endsWith(EndingOf(Kind::Temporary)))
        return false;
    const QByteArray archive = folder + '/' + entry.sliced(1, entry.size() - 1 - kTail).toByteArray();
    struct stat status;
    return ::lstat(archive.constData(), &status) == 0 || errno != ENOENT;
}

bool HeldByOther(int error)
{
    return error == EAGAIN || error == EACCES;
}

// Removes a file left by a cut save, unless a running save holds it: the
// file is taken under a lock of its own first, and removed only while that
// lock is held and the name still leads to it. Only a file is removed, and
// a link is not followed. A disk that keeps no locks keeps its leftovers.
void RemoveUnheld(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && Hold(fd, F_WRLCK) == 0
        && ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlink(path.constData());
    ::close(fd);
}

}  // namespace

QByteArray GiveBeside(const QByteArray &file, Kind kind, const std::function<bool(const QByteArray &name)> &give)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = NameBeside(file, kind);
        if (give(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

int MakeBeside(const QByteArray &file, Kind kind, QByteArray &name)
{
    int fd = -1;
    name = GiveBeside(file, kind, [&fd](const QByteArray &candidate) {
        fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        // A clearing that took the new file for a leftover before it was
        // held may have removed it: then another name, as for a name taken.
        struct stat made;
        if (HeldByOther(Hold(fd, F_WRLCK)) || ::fstat(fd, &made) != 0 || made.st_nlink == 0) {
            ::close(fd);
            fd = -1;
            errno = EEXIST;
            return false;
        }
        return true;
    });
    return name.isEmpty() ? -1 : fd;
}

QByteArray JournalOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return file.first(slash + 1) + '.' + file.sliced(slash + 1) + kMark + kJournalLetters
           + EndingOf(Kind::Temporary);
}

int Hold(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

void ClearOf(const QByteArray &folder, QByteArrayView name)
{
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        if (IsMarked(entry->d_name, name) && !IsLiveJournal(folder, entry->d_name))
            RemoveUnheld(folder + '/' + entry->d_name);
    }
    ::closedir(entries);
}

void Clear(const QString &folder)
{
    ClearOf(QFile::encodeName(folder), {});
}

}  // namespace Leftovers
