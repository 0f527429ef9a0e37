#include "shared/core/IniChange.h"

#include "shared/core/Descriptor.h"
#include "shared/core/LockWait.h"
#include "shared/core/RecordFile.h"
#include "shared/core/SeamSlot.h"
#include "shared/core/WholeFile.h"

#include <QFile>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IniChange {

namespace {

// Opens the file to be locked, creating it empty when it is missing; sets
// `created` when this call made it. -1 when it cannot be opened for writing.
int OpenOrCreate(const QByteArray &name, bool &created)
{
    created = false;
    // Twice: a copy of the program may create the file between the two steps.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            created = true;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;  // a link leading to a missing file
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Result ChangeAndSave(const QString &path, const std::function<bool(IniFile &)> &change)
{
    IniFile settings = IniFile::open(path);
    if (!change(settings))
        return Result::Unchanged;
    return settings.save() ? Result::Saved : Result::NotSaved;
}

// Ends a change made without the lock, on a disk that keeps none: where
// this call made the file `made` only to lock it and the change saved
// nothing in it, the file goes, as long as the name still leads to it
// (another copy's file there stays).
Result EndedWithoutLock(Result result, bool created, const QByteArray &name, const struct stat &made)
{
    if (created && result != Result::Saved)
        (void)WholeFile::TakeOut(name, made);
    return result;
}

// Ends a change made under the lock of the open file `fd`, which the name
// led to once the lock was had: where the change saved nothing and the file
// is empty, it was made only to be locked, by this copy or by another that
// gave up waiting for it, and it goes while the lock still keeps other
// copies from it, as long as the name still leads to it. A copy waiting on
// it then finds the name empty and starts afresh.
Result EndedUnderLock(Result result, int fd, const QByteArray &name)
{
    struct stat held;
    if (result != Result::Saved && ::fstat(fd, &held) == 0 && held.st_size == 0)
        (void)WholeFile::TakeOut(name, held);
    return result;
}

SeamSlot<MadeFunction> &madeSlot()
{
    static SeamSlot<MadeFunction> slot;
    return slot;
}

}  // namespace

Result Apply(const QString &path, const std::function<bool(IniFile &settings)> &change)
{
    const QByteArray name = QFile::encodeName(path);
    const auto deadline = std::chrono::steady_clock::now() + RecordFile::lockWait();
    for (;;) {
        bool created = false;
        // Closing the file lets its lock go.
        const Descriptor file(OpenOrCreate(name, created));
        struct stat held;
        // A file made here is always a file; were its status not told, it
        // would stay, as nothing would tell it from one another copy put at
        // the name meanwhile.
        if (file.get() < 0 || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode))
            return ChangeAndSave(path, change);
        if (created) {
            if (const MadeFunction made = madeSlot().get())
                made();
        }
        const int error = LockWait::Take(file.get(), F_WRLCK, deadline);
        // Another copy held the lock all the wait: nothing is read, written
        // or removed, not even a file made here, as the copy holding it may
        // be changing it now. It removes the file itself, if it saves
        // nothing in it (EndedUnderLock).
        if (error == ETIMEDOUT)
            return Result::Busy;
        // A disk that keeps no locks: the change goes without one.
        if (error != 0)
            return EndedWithoutLock(ChangeAndSave(path, change), created, name, held);
        struct stat named;
        if (::stat(name.constData(), &named) != 0 || !SameFile(named, held)) {
            // Another copy saved (or took away) the file while this one
            // waited: the lock held is the old file's.
            if (std::chrono::steady_clock::now() >= deadline)
                return Result::Busy;
            continue;
        }
        return EndedUnderLock(ChangeAndSave(path, change), file.get(), name);
    }
}

MadeFunction SetMade(MadeFunction made)
{
    return madeSlot().set(std::move(made));
}

}  // namespace IniChange
