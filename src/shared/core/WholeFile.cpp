#include "shared/core/WholeFile.h"

#include "shared/core/Descriptor.h"
#include "shared/core/FinalFile.h"
#include "shared/core/Leftovers.h"
#include "shared/core/SeamSlot.h"
#include "shared/core/WriteRights.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {

namespace {

// The seams tests set.
SeamSlot<SyncFunction> &replacedSync()
{
    static SeamSlot<SyncFunction> sync;
    return sync;
}
SeamSlot<StepFunction> &toldSteps()
{
    static SeamSlot<StepFunction> steps;
    return steps;
}
SeamSlot<Abilities> &usedAbilities()
{
    static SeamSlot<Abilities> abilities;
    return abilities;
}
SeamSlot<UndoGate> &undoGate()
{
    static SeamSlot<UndoGate> gate;
    return gate;
}

int Sync(SyncStep step, int fd)
{
    const SyncFunction sync = replacedSync().get();
    return sync ? sync(step, fd) : SystemSync(step, fd);
}

void Reached(Step step)
{
    if (const StepFunction steps = toldSteps().get())
        steps(step);
}

// Whether the tests' gate refuses a rename of an undoing, errno then set to
// the error it gives.
bool Refused(UndoStep step)
{
    const UndoGate gate = undoGate().get();
    const int error = gate ? gate(step) : 0;
    if (error != 0)
        errno = error;
    return error != 0;
}

// Whether the system lets an open file with no name be given one, through
// /proc/self/fd.
bool CanNameOpenFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Gives the open file with no name the name `path`; false with errno
// (EEXIST when the name is taken) when it could not.
bool GiveName(int fd, const QByteArray &path)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self, AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Without /proc, only a user who may read any folder may name a file by
    // its descriptor.
    return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0;
}

// Whether a sticky folder (as /tmp is) keeps the old file from being
// renamed over by this user: only the file's owner, the folder's owner and
// the superuser may.
bool KeptBySticky(const QByteArray &folder, const struct stat &old)
{
    struct stat status;
    const uid_t user = ::geteuid();
    return ::stat(folder.constData(), &status) == 0 && (status.st_mode & S_ISVTX) != 0 && user != 0
           && old.st_uid != user && status.st_uid != user;
}

// Whether the disk or the system cannot swap two files (not that it was
// refused).
bool CannotSwap(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Swaps two files in one step: the new file, under its temporary name, and
// the old one, so that the old file is kept under the temporary name until
// the folder is synced; or, when that sync failed, the two back. 0, or the
// errno of the refusal.
int Swap(const QByteArray &hidden, const QByteArray &target)
{
    return ::renameat2(AT_FDCWD, hidden.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

// Whether the name (not followed, were it a link) leads to the file whose
// status is `file`.
bool Leads(const QByteArray &name, const struct stat &file)
{
    struct stat named;
    return ::lstat(name.constData(), &named) == 0 && named.st_dev == file.st_dev && named.st_ino == file.st_ino;
}

// After a failed folder sync, puts the old file, kept under `kept`, back in
// the file's place while the name still leads to `placed`, the file this
// save put there: true when the old file is back. Anything else at the name
// was put there after this save (another copy's save, which went through)
// and stays; the kept old file then goes. Nothing of this save's is left
// under `kept`.
//
// Where the disk has the swap, the old file and what is at the name change
// places in one step, and what came out is checked: another copy's file
// that came between the look and the swap goes back in its place, by a
// second swap, or where that is refused by a rename over the old file,
// which then goes: the other copy's file was at the name first, and its
// copy was told it is saved. Only a third save landing between the swap
// and the putting back is lost. Where the disk refuses both, the other
// copy's file stays under the hidden name, the old file being back: it is
// never removed here, as no one else has it any more. Without the swap the
// look and the rename are two steps, and another copy's file that came
// between them is replaced by the old one: no call of the system puts a
// file in place only while the name leads to a given one.
bool PutBack(const QByteArray &kept, const QByteArray &target, const struct stat &placed)
{
    if (Leads(target, placed)) {
        int swapped = EINVAL;
        if (usedAbilities().get().swap)
            swapped = Refused(UndoStep::Move) ? errno : Swap(kept, target);
        if (swapped == 0) {
            if (Leads(kept, placed)) {
                ::unlink(kept.constData());
                return true;
            }
            if (!Refused(UndoStep::MoveBack) && Swap(kept, target) == 0) {
                ::unlink(kept.constData());
                return false;
            }
            // Were the rename refused too, the old file would be in place,
            // and the failure is told.
            return Refused(UndoStep::MoveBack) || ::rename(kept.constData(), target.constData()) != 0;
        }
        if (CannotSwap(swapped) && !Refused(UndoStep::Move) && ::rename(kept.constData(), target.constData()) == 0)
            return true;
    }
    ::unlink(kept.constData());
    return false;
}

// Puts back at `target` another copy's file that a taking out brought
// aside, by a rename that cannot replace anything: 0, or the errno of the
// refusal (EEXIST when yet another file is at the name).
int GiveBack(const QByteArray &aside, const QByteArray &target)
{
    if (Refused(UndoStep::MoveBack))
        return errno;
    return ::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

}  // namespace

// The file is first taken aside under a hidden name, which cannot replace
// anything, and what came out is checked: another copy's file that came
// between the look and the taking goes back. Yet another file at the name
// by then came from a later save, which stands as it would have replaced
// it, and the one aside goes. Where the disk refuses to put it back for
// another reason, it is tried once more, and then it stays under the
// hidden name, the name being as before the save: its copy was told it is
// saved, and it is never removed here. Only a clearing or a kill in that
// moment loses it. A disk that cannot rename without replacing removes the
// file by its name, and another copy's file that came between the look and
// the removal goes.
bool TakeOut(const QByteArray &name, const struct stat &file)
{
    if (!Leads(name, file))
        return false;
    const QByteArray aside =
        Refused(UndoStep::Move)
            ? QByteArray()
            : Leftovers::GiveBeside(name, Leftovers::Kind::Temporary, [&](const QByteArray &hidden) {
                  return ::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, hidden.constData(), RENAME_NOREPLACE)
                         == 0;
              });
    if (aside.isEmpty())
        return CannotSwap(errno) && ::unlink(name.constData()) == 0;
    if (Leads(aside, file)) {
        ::unlink(aside.constData());
        return true;
    }
    int refused = GiveBack(aside, name);
    if (refused != 0 && refused != EEXIST)
        refused = GiveBack(aside, name);
    if (refused == EEXIST)
        ::unlink(aside.constData());
    // Were the name left with no file, the failure is told.
    struct stat left;
    return refused != 0 && ::lstat(name.constData(), &left) != 0;
}

namespace {

// Writes every byte to the open file; false when not all of them could be
// written.
bool WriteAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Keeps a copy of the old file, read from `old`, under a hidden name beside
// it, for a disk where a file cannot have a second name: the copy has the
// old file's bytes, rights (WriteRights::GiveLike: its group, its owner too
// where root saves, its ACL or bits) and times, is synced, and is held by
// the returned descriptor; -1 (and `kept` empty) when it could not be made
// whole.
int CopyBeside(int old, const struct stat &status, const QByteArray &target, QByteArray &kept)
{
    const int fd = Leftovers::MakeBeside(target, Leftovers::Kind::Kept, kept);
    if (fd < 0)
        return -1;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    bool copied = true;
    for (off_t at = 0; copied;) {
        const ssize_t got = ::pread(old, block.data(), std::size_t(block.size()), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        copied = WriteAll(fd, QByteArrayView(block).first(got));
        at += got;
    }
    // A disk that keeps one owner and one set of permissions for every file
    // (a FAT stick) refuses to change them, as it refuses a link.
    WriteRights::GiveLike(fd, status, WriteRights::OfOpen(old, status));
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    (void)::futimens(fd, times);
    if (copied && Sync(SyncStep::File, fd) == 0)
        return fd;
    ::unlink(kept.constData());
    kept.clear();
    ::close(fd);
    return -1;
}

}  // namespace

int SystemSync(SyncStep step, int fd)
{
    return step == SyncStep::File ? ::fdatasync(fd) : ::fsync(fd);
}

SyncFunction SetSync(SyncFunction sync)
{
    return replacedSync().set(std::move(sync));
}

StepFunction SetSteps(StepFunction steps)
{
    return toldSteps().set(std::move(steps));
}

Abilities SetAbilities(Abilities abilities)
{
    return usedAbilities().set(abilities);
}

UndoGate SetUndoGate(UndoGate gate)
{
    return undoGate().set(std::move(gate));
}

Writer::Writer(const QString &path)
{
    m_target = FinalFile(path);
    if (m_target.isEmpty())
        return;
    const QByteArray folder = FolderOf(m_target);
    Leftovers::ClearOf(folder, QByteArrayView(m_target).sliced(m_target.lastIndexOf('/') + 1));

    struct stat old;
    const bool hadOld = ::stat(m_target.constData(), &old) == 0;
    // Only a file is replaced: a folder, or anything else that is not a
    // file, stays where it is. A file that may not be written is not
    // replaced behind its back (the right asked as the program's effective
    // user), nor one that the folder keeps from being replaced.
    if (hadOld
        && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0
            || KeptBySticky(folder, old)))
        return;

    if (usedAbilities().get().unnamedFiles && CanNameOpenFiles()) {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Held from the start, so that once named it is known for a running
        // save's.
        if (m_fd >= 0)
            (void)Leftovers::Hold(m_fd, F_WRLCK);
    }
    if (m_fd < 0)
        m_fd = Leftovers::MakeBeside(m_target, Leftovers::Kind::Temporary, m_temporary);
    if (m_fd < 0)
        return;
    // The new file has the old one's rights: its group, its owner too where
    // root saves, its ACL or bits (refused, and left as they are, on a disk
    // that keeps none).
    if (hadOld)
        WriteRights::GiveLike(m_fd, old, WriteRights::OfPath(m_target));
    Reached(Step::Made);
}

Writer::~Writer()
{
    cancel();
}

bool Writer::write(QByteArrayView bytes)
{
    if (m_fd < 0 || m_spoilt)
        return false;
    if (!WriteAll(m_fd, bytes)) {
        m_spoilt = true;
        return false;
    }
    Reached(Step::Wrote);
    return true;
}

void Writer::cancel()
{
    // The name goes while the file is still held.
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool Writer::commit()
{
    if (m_fd < 0 || m_spoilt || Sync(SyncStep::File, m_fd) != 0) {
        cancel();
        return false;
    }
    Reached(Step::Synced);
    if (m_temporary.isEmpty()) {
        // A new file takes its name at once, and nothing is ever beside it;
        // over an old file, it is named beside it first.
        struct stat old;
        if (::lstat(m_target.constData(), &old) != 0 && GiveName(m_fd, m_target)) {
            Reached(Step::Linked);
            Reached(Step::Placed);
            return settle(false, {});
        }
        m_temporary = Leftovers::GiveBeside(m_target, Leftovers::Kind::Temporary,
                                            [this](const QByteArray &name) { return GiveName(m_fd, name); });
        if (m_temporary.isEmpty()) {
            cancel();
            return false;
        }
        Reached(Step::Linked);
    }
    return place();
}

// Puts the named temporary file in the file's place, the old file kept
// under a hidden name until the folder is synced, and syncs the folder.
bool Writer::place()
{
    struct stat old;
    const bool hadOld = ::lstat(m_target.constData(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) {
        cancel();  // what came in the file's place meanwhile stays
        return false;
    }
    // The old file, held while it is kept beside, so that no clearing takes
    // it for a leftover.
    const Descriptor oldFile(hadOld ? ::open(m_target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
                                    : -1);
    if (oldFile.get() >= 0)
        (void)Leftovers::Hold(oldFile.get(), F_RDLCK);

    QByteArray kept;
    const int swapped = hadOld && usedAbilities().get().swap ? Swap(m_temporary, m_target) : EINVAL;
    if (swapped == 0) {
        kept = std::exchange(m_temporary, {});
        Reached(Step::Placed);
        return settle(true, kept);
    }
    if (!CannotSwap(swapped)) {
        cancel();  // refused: the rename would be too
        return false;
    }
    // Without the swap the old file is kept beside under a second name, or
    // where the disk has no links (a FAT stick) as a copy, so that a failed
    // folder sync can put it back; a save that cannot keep it does not
    // take its place.
    if (hadOld && usedAbilities().get().links) {
        kept = Leftovers::GiveBeside(m_target, Leftovers::Kind::Kept, [this](const QByteArray &name) {
            return ::link(m_target.constData(), name.constData()) == 0;
        });
    }
    const Descriptor copy(hadOld && kept.isEmpty() ? CopyBeside(oldFile.get(), old, m_target, kept) : -1);
    if (hadOld) {
        if (kept.isEmpty()) {
            cancel();
            return false;
        }
        Reached(Step::Linked);
    }
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        if (!kept.isEmpty())
            ::unlink(kept.constData());
        cancel();
        return false;
    }
    m_temporary.clear();
    Reached(Step::Placed);
    return settle(hadOld, kept);
}

// Closes the new file, now in its place, and syncs the folder. When either
// fails, the save is undone while the file's name still leads to the file
// it placed: the old file is put back from its hidden name (or the new one
// removed, where there was none) and the save has failed. Another copy's
// file found at the name came after this save, which it overtook: that file
// stands, the kept old file goes, and the save is not called failed; nor is
// it where even the undoing was refused and the new file stands. Where the
// undoing brought the other copy's file out and the disk would not put it
// back, it stays under its hidden name, the name is as before the save,
// and the save has failed.
bool Writer::settle(bool hadOld, const QByteArray &kept)
{
    // The placed file stays open until the save is settled: a FAT or exFAT
    // stick numbers a file only while the system keeps it in memory.
    const Descriptor placedFile(::dup(m_fd));
    // Were the placed file not told, no file would be taken for it (no file
    // is numbered 0), and nothing undone.
    struct stat placed {};
    (void)::fstat(m_fd, &placed);
    // A write error told only at the close fails the save as a sync would.
    if (::close(std::exchange(m_fd, -1)) == 0 && syncFolder()) {
        Reached(Step::FolderSynced);
        if (hadOld)
            ::unlink(kept.constData());
        return true;
    }
    return !(hadOld ? PutBack(kept, m_target, placed) : TakeOut(m_target, placed));
}

bool Writer::syncFolder() const
{
    const int folder = ::open(FolderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced by its
    // users; the file is then as safe as the folder lets it be.
    const bool synced = folder < 0 ? errno == EACCES : Sync(SyncStep::Folder, folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return synced;
}

bool Replace(const QString &path, const QByteArrayView bytes)
{
    Writer writer(path);
    return writer.write(bytes) && writer.commit();
}

}  // namespace WholeFile
