#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

struct stat;

// Every file the program writes whole (the settings, the password file, the
// logo, the contract document, the exports) is written the same way: into a
// temporary file in the file's own folder, which is synced to the disk, its
// sync checked, and only then put in the old file's place; the folder is
// then synced, so that the change of place itself is on the disk. Any
// failure on the way, the syncs included, leaves the old file byte for byte
// (or no file, when there was none) and no temporary file behind. The new
// file, and the old one kept beside it, have the old file's rights
// (WriteRights::GiveLike): its group, its owner too where root saves, and
// its ACL, or its permission bits on a disk that keeps no ACL; so a file
// shared through a group or an ACL stays shared whoever saves it. A link is
// followed to its end as FinalFile.h says: the file it leads to is replaced
// (or made, where it is missing), every link stays. A link FinalFile
// refuses (another account's link in a sticky folder that others than its
// owner may write) fails the save before anything is made: nothing is
// written, here or where the link leads, and the caller tells the file
// cannot be written.
//
// Several copies of the program may save the same file at once. A save
// whose folder sync fails undoes only its own work: it puts the old file
// back (or removes its new one) only while the file's name still leads to
// the file it placed, known by its device and inode. A file another copy
// put at the name afterwards came from a save that went through: it stands,
// the failed save drops the old file it kept, leaving nothing behind, and is
// not called failed, as it was overtaken, not lost. Another copy's file is
// never removed by the undoing: were it brought out of the name and the
// disk refused to put it back, it stays under its hidden name, until a
// clearing takes it for a cut save's (Leftovers.h). A failure is told only
// where the old file is back (or no file, where there was none).
//
// On a shared folder or a USB stick a write error often shows only at the
// sync: a save is not called done before the sync has said so.
//
// A save cut short by a kill or a power cut leaves nothing that could be
// taken for the file: the file's name holds the whole old or the whole new
// file. Where the disk allows it the temporary file has no name until the
// commit, and a kill before then leaves nothing at all. Between the commit's
// first step and its last, and on disks without unnamed files (a shared
// folder) all along, the save has hidden files beside the file: the
// temporary file, and the old file kept while the folder is synced, so that
// a failed folder sync can put it back. Their names, and the clearing of
// those a cut save left, are in Leftovers.h.
namespace WholeFile {

// One file being replaced, written in pieces. Nothing reaches the file's
// name until commit() succeeds; a writer that goes out of scope uncommitted
// removes its temporary file.
class Writer {
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // False when the temporary file could not be made, or something is at
    // the file's name that is not a file or may not be written or replaced,
    // or the name is a link that may not be followed (FinalFile.h).
    bool isOpen() const { return m_fd >= 0; }
    // The temporary file's descriptor, -1 when it is not open.
    int handle() const { return m_fd; }

    // Writes every byte; false (and the writer is spoilt) when not all of
    // them could be written.
    bool write(QByteArrayView bytes);

    // Syncs the temporary file, puts it in the file's place and syncs the
    // folder. True when the new file is on the disk, or when another copy's
    // save replaced it after it took its place and stands; false when
    // anything failed, the old file being then as it was (or no file, where
    // there was none): a failure after the new file took the old one's
    // place puts the old one back while the new file is still there. So no
    // failure is told beside a save that took place: only a disk that
    // refuses even the putting back leaves the new file in place, and that
    // save is not called failed.
    [[nodiscard]] bool commit();

    // Gives the writing up: the temporary file goes, the old file stays.
    void cancel();

private:
    bool place();
    bool settle(bool hadOld, const QByteArray &kept);
    bool syncFolder() const;

    QByteArray m_target;     // the file replaced, its links followed
    QByteArray m_temporary;  // the temporary file's name; empty while it has none
    int m_fd = -1;
    bool m_spoilt = false;
};

// Replaces the file with the bytes, as a Writer does.
[[nodiscard]] bool Replace(const QString &path, const QByteArrayView bytes);

// Removes the file at `name` (a path in full; a link there is not followed)
// only while the name leads to `file`, known by its device and inode, as a
// failed save takes out the new file it put where there was none, and the
// copy holding the settings' lock an empty file made only to be locked
// (IniChange). Another
// copy's file at the name stays. True when the name is left with no file:
// the file gone, or another copy's file that came at that very moment
// left under a hidden name, the disk refusing to put it back (it is never
// removed). False when the name holds another file, or the file could not
// be taken out.
bool TakeOut(const QByteArray &name, const struct stat &file);

// The two syncs a replacement makes. Tests put a function of their own in
// place of the system's (tests/support/FailingSync), to make a sync fail.
enum class SyncStep { File, Folder };
using SyncFunction = std::function<int(SyncStep step, int fd)>;

// The system's sync: fdatasync for the file, fsync for the folder; 0 or -1
// with errno, as the system calls give.
int SystemSync(SyncStep step, int fd);

// Puts `sync` in place of the syncs (an empty function brings the system's
// back) and returns the one that was in use.
SyncFunction SetSync(SyncFunction sync);

// The steps of a save, in their order, each told as soon as it is done:
// the temporary file made; a piece of it written; the file synced; a name
// given to the new file beside the old, or the old file linked beside
// itself; the new file in the old one's place; the folder synced. Tests
// stop a save at a step (a kill, a look at the folder).
enum class Step { Made, Wrote, Synced, Linked, Placed, FolderSynced };
using StepFunction = std::function<void(Step step)>;

// Puts `steps` to be told of each step (an empty function tells no one)
// and returns the one that was in use.
StepFunction SetSteps(StepFunction steps);

// What the writer uses where the disk has it: a temporary file with no name
// until the commit, the swap of the new and the old file in one step, and a
// second name for the old file (without it, a copy is kept). Tests turn
// each off to take the ways of a disk that lacks it: a shared folder has no
// unnamed files, a FAT or exFAT stick none of the three.
struct Abilities {
    bool unnamedFiles = true;
    bool swap = true;
    bool links = true;
};

// Sets the abilities used and returns those that were.
Abilities SetAbilities(Abilities abilities);

// The renames by which a failed save undoes its own work: the first one
// (the old file put back in place, or the new one taken aside) and each
// that puts back at the name another copy's file the first one brought
// out. Tests put a gate of their own before them: it may act (another copy
// saves the file meanwhile) and gives the error number the rename is
// refused with, as a disk would refuse it, or 0 to let the system make it.
// An empty gate lets every rename through.
enum class UndoStep { Move, MoveBack };
using UndoGate = std::function<int(UndoStep step)>;

// Puts `gate` in place and returns the one that was in use.
UndoGate SetUndoGate(UndoGate gate);

}  // namespace WholeFile
