#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

// The redo journal that makes a card's save in place whole or not at all.
//
// A record is written over the old one in one pwrite, but the system gives
// no promise that a pwrite lands whole: a kill between two pages of the
// file, or a power cut before the disk has every page, leaves a card half
// new and half old, and a card in the middle of the archive has no way back
// by itself. So before the write the save puts beside the archive a hidden
// journal holding where the record goes, how long the archive is, the whole
// new record, the record it replaces and a checksum of all that, and syncs
// it and the folder (so that its name, too, outlives a power cut). Only
// then is the record written in place and the archive synced; then the
// journal goes.
//
// All this happens under the archive's write lock, so a journal found while
// holding that lock (or the shared one) was left by a save that died: its
// record may be torn in the archive. Whoever next takes the archive, in any
// copy of the program, writes the record again from the journal (the same
// bytes at the same place: it may be done any number of times), syncs the
// archive and removes the journal (or empties it, where it may be written
// but not removed: an empty journal never checks). A journal that does not
// check was itself cut short: the archive was not touched yet, since the
// write in place only starts once the journal is on the disk, and it is
// simply removed.
//
// A journal is used only where it mends its own save: while the archive is
// at least as long as it was when the save began (appends since only add
// after it) and the card there is the one the save replaced, the one it
// wrote, or a mix of the two in whole pieces of 512 bytes at the file's
// multiples of 512 (where a cut write tears: the ends of the system's pages
// and of the disk's sectors). Anything else was written since by other means
// (a backup put back, a save by a copy that could not see the journal,
// another file's bytes where a FAT disk gave the journal's clusters again),
// and the journal, not its, goes without touching it. A journal goes only
// once the archive is synced since its card was written: where the card is
// found whole already, the archive is synced before the journal goes, as a
// card written by a save killed before its sync may still lie in the
// system's memory only.
//
// The journal belongs to the archive's file, not to the name it was opened
// by: it lies beside the file every link leads to (FinalFile.h), so every
// copy finds it whichever link it came through.
//
// It has the archive's rights, given as WriteRights::GiveLike gives every
// file a save keeps beside another: the archive's group, its
// owner too where root saves, and on a disk that keeps ACLs the archive's
// ACL; where the saver is not the archive's owner, or may not give the
// journal the archive's group, the ACL names the archive's owner and group
// with what the archive grants them, so that the journal grants every
// account what the archive grants it. So whoever may write the archive may
// read the journal and write into it (empty it), whatever the folder's
// default ACL; removing it is the folder's to allow (a folder with the
// sticky bit lets only its owner and the journal's remove it). On a disk
// that keeps no ACL, only the bits are copied: where the saver cannot give
// the journal the archive's group, the journal keeps the saver's group
// without the bits meant for the archive's group, and the members of the
// archive's group may neither read nor empty it. A disk that keeps no
// owners or bits (FAT) gives the journal what all its files have.
//
// Anyone who may make a file in the folder can leave one at the journal's
// name, and a journal changes a card. So a file there is judged before a
// byte of it is read (Belongs): it is this archive's journal only where it
// is a regular file with one link, no longer than a journal of the
// archive's records can be, that no one but the archive's writers may
// write, and made by an account that may write the archive, as the system
// decides it from the account database (WriteRights.h): the file's group
// proves nothing of its maker. An account this workstation's database does
// not know is in no group, and so may write the archive only as anyone
// may; its journal is still its archive's where only the archive's writers
// may make a file in the folder (root, the folder's owner, and the groups
// and accounts it gives writing and search are all writers of the
// archive), since no one else can have made it. Anything else is, for this
// copy, no journal: it is neither read, applied, emptied nor written into,
// and the archive reads as it stands. A disk without owners (FAT, exFAT)
// shows every file as one account's, with the same bits, so its journals
// pass.
//
// The archive's bytes and format stay as they were: a copy of the program
// that knows nothing of journals reads the archive as ever, and copying the
// folder (journal included) is still the backup. The journal is named
// ".NAME.~#giornale.tmp", a hidden name with the program's mark that the
// next copy finds from the archive's name (Leftovers.h).
//
// Appends need no journal: a record added at the end and cut short is a
// partial record, which is not counted and which the next append writes
// over; nothing there was a card before.
namespace RecordJournal {

struct Entry {
    qint64 offset = 0;         // where the record goes in the archive, in bytes
    qint64 archiveLength = 0;  // the archive's length in bytes when the save began
    QByteArray record;         // the whole new record
    QByteArray replaced;       // the record it replaces, as long
};

// The journal's path beside the archive's file (a path in full, every link
// followed: FinalFile).
QByteArray PathOf(const QByteArray &archive);

// The journal's bytes: a mark and a version, the offset, the archive's
// length and the record's, all as 64-bit little-endian numbers, the record,
// the record it replaces, then the SHA-256 of everything before it. A
// journal of an earlier version (mark "TDJ1", without the record replaced)
// does not check.
QByteArray Encode(const Entry &entry);
// The entry of a journal's bytes; nothing when they do not check (cut
// short, or changed since).
std::optional<Entry> Decode(QByteArrayView bytes);

// What the archive holds where a journal's record goes.
enum class Card {
    Cut,      // the record replaced, or a mix of it and the new one: the journal mends it
    Written,  // the new record whole: nothing to write
    Other,    // anything else: the journal is not this card's
};
Card Compare(const Entry &entry, QByteArrayView onDisk);

// Told before each piece of a write is written, with the bytes written so
// far. While a watch is in place, a write goes a page of the file at a time
// (each piece ends at a multiple of 4096 bytes), as the system may leave it
// when it is cut; tests stop a save between pieces.
using PieceWatch = std::function<void(qsizetype written)>;

// Writes all the bytes at the offset: the bytes written, with `error` the
// errno that stopped the write, 0 when it ended.
qsizetype WriteAt(int fd, qint64 offset, const char *bytes, qsizetype length, int &error,
                  const PieceWatch &watch = {});

// Reads up to `length` bytes at the offset: the bytes read (fewer where the
// file ends first), with `error` the errno that stopped the read, 0 when it
// ended.
qsizetype ReadAt(int fd, qint64 offset, char *bytes, qsizetype length, int &error);

// The longest a journal of an archive of records of `recordSize` bytes can
// be: its heading, the record twice and its checksum.
qint64 Longest(qsizetype recordSize);

// Whether the open file `fd`, of status `file`, at the journal's name
// `path` is the journal of the archive open as `archive`, whose records
// have `recordSize` bytes (see above): its shape, its rights and the
// archive's, read from the descriptors (with their ACLs), and, where its
// maker may not write the archive, the folder's. The account database is
// read here, and only here: where a file stands at the journal's name.
bool Belongs(int fd, const struct stat &file, const QByteArray &path, int archive, qsizetype recordSize);

// The calls by which a save or a mend makes its work last or takes a
// journal away. Tests put a gate before them (RecordFile::setDiskGate): it
// is told of each before it is made, and gives the errno the call is
// refused with, as a disk would refuse it, or 0 to let the system make it.
// An empty gate lets every call through.
enum class Call { ArchiveSync, JournalSync, JournalRemoval };
using Gate = std::function<int(Call call)>;

// Syncs the file's data (fdatasync) as the call given, after the gate: 0 or
// the errno.
int Sync(int fd, Call call, const Gate &gate);

// Removes the journal at `path`, after the gate: 0 (also where it is gone
// already), or the errno of the refusal.
int Remove(const QByteArray &path, const Gate &gate);

// Empties the file through its descriptor and syncs it: 0 or the errno.
int Empty(int fd);

// Takes away the journal at `path` that the descriptor holds open: it is
// removed, or, where it may not be (a folder that takes new files but
// removes none, another account's journal in a folder with the sticky bit),
// emptied and synced through the descriptor, so that it never checks again.
// 0, or the errno of the emptying when neither could be done.
int TakeAway(const QByteArray &path, int fd, const Gate &gate);

// Writes the journal at `path`, holds it as a running save holds its files
// (Leftovers::Hold) and makes it last: the file and then its folder are
// synced. A new journal is made with the rights of the archive open as
// `archive` (see above; refusals are ignored). Where something stands at
// the name already, it is written into instead only when it is an empty
// regular file that Belongs to the archive and whose hold this save takes
// (no running save holds it): a journal emptied because it could not be
// removed. Gives the journal's descriptor, open until the save takes it
// away; or -1 with errno, and then no journal is left: `refused` then tells
// whether no journal could be made at all (its creation refused with
// EACCES, EPERM or EROFS: a folder that takes no new file; or EEXIST with
// nothing at the name that may be written into), as against a journal made
// or opened whose write or sync failed, which was taken away again.
int Write(const QByteArray &path, const Entry &entry, int archive, bool &refused,
          const Gate &gate = {}, const PieceWatch &watch = {});

// A file at the journal's name that Belongs to the archive, as Read found
// it: its device and inode, and what Decode gives of its bytes (nothing for
// a journal that does not check).
struct Found {
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<Entry> entry;
};

// Reads the journal at `path` of the archive open as `archive`, whose
// records have `recordSize` bytes. A file there is looked at before it is
// opened (a regular file with one link, no longer than Longest) and judged
// once open (Belongs), and no more than Longest of it is read: 0 and
// `found` empty when there is none or what is there does not belong to the
// archive, 0 and `found` holding it when there is one, or the errno of a
// failed read.
int Read(const QByteArray &path, int archive, qsizetype recordSize, std::optional<Found> &found);

}  // namespace RecordJournal
