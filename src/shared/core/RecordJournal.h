#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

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
// archive and removes the journal. A journal that does not check was itself
// cut short: the archive was not touched yet, since the write in place only
// starts once the journal is on the disk, and it is simply removed.
//
// A journal is used only where it mends its own save: while the archive has
// the length it had and the card there is the one the save replaced, the
// one it wrote, or a mix of the two in whole pieces of 512 bytes at the
// file's multiples of 512 (where a cut write tears: the ends of the
// system's pages and of the disk's sectors). Anything else was written
// since by other means (a backup put back, a save by a copy that could not
// see the journal, another file's bytes where a FAT disk gave the journal's
// clusters again), and the journal, not its, goes without touching it. So a
// journal that stays because no one may remove it does no harm either.
//
// The journal belongs to the archive's file, not to the name it was opened
// by: it lies beside the file every link leads to (FinalFile.h), so every
// copy finds it whichever link it came through. It carries the archive's
// permission bits, so whoever may write the archive may read and remove it.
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

// Writes the journal at `path` with the permission bits `mode` (the
// archive's; a disk that keeps none, as FAT, keeps its own), holds it as a
// running save holds its files (Leftovers::Hold) and makes it last: the
// file and then its folder are synced. Gives its descriptor, open until the
// save removes it; or -1 with errno, and then no journal is left. The
// creation's refusals come as they are: EEXIST for anything in the way,
// EACCES, EPERM or EROFS for a folder that takes no new file.
int Write(const QByteArray &path, const Entry &entry, mode_t mode, const PieceWatch &watch = {});

// Reads the journal at `path`: 0 and `found` empty when there is none, 0
// and `found` holding what Decode gives when there is one (an empty entry
// for a journal that does not check), or the errno of a failed read.
int Read(const QByteArray &path, std::optional<std::optional<Entry>> &found);

}  // namespace RecordJournal
