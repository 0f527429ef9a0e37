#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The hidden files a whole-file save keeps beside the file it replaces, and
// the clearing of those that a save cut short by a kill or a power cut left
// behind.
//
// A save names its temporary file ".NAME.~#k3v9q2x1.tmp" and the old file,
// kept until the folder is synced, ".NAME.~#k3v9q2x1.old": NAME is the
// file's own, then the mark "~#" and eight random lower-case letters or
// digits. The mark is what tells these files from a person's own: a
// technician keeping a copy beside the program may well name it
// ".Tecnodesk.ini.20261201.old" or ".Logo.bmp.versione.old", with a dot, a
// date or a word and an ending of his own, but does not write a tilde and a
// hash side by side. Both signs are allowed in file names on every disk the
// folder may lie on (a FAT or exFAT stick, an NTFS or Samba share: no
// control character, none of : * ? " < > | \), so the names are valid
// wherever the program runs from. Only names with the mark are ever
// cleared; names of the same shape without it, as earlier versions of the
// program gave, cannot be told from a person's own and stay.
//
// A running save holds a lock on each of its hidden files from the moment
// it has it; a marked file that no one holds was left by a cut save, and
// goes at the next save of the same file and at the next start of the
// program.
//
// One hidden name is not random: the journal that a card's save keeps
// beside its archive while it writes the card in place,
// ".NAME.~#giornale.tmp" (RecordJournal.h), beside the file the archive's
// name leads to and named after it. Whoever next takes the archive, in any
// copy of the program, must find it by that name, and a
// journal left by a cut save is the card's way back, not litter: the
// clearing leaves it to the archive's next opener, which writes the card
// again from it and removes it. Only a journal whose archive is gone has
// nothing left to mend and is cleared as the other leftovers are.
namespace Leftovers {

enum class Kind {
    Temporary,  // the new file, until it takes the file's place, or while
                // a failed save takes it out of it again
    Kept,       // the old file, until the folder is synced
};

// Gives a file a fresh hidden name of the kind beside `file` (a path in
// full): `give` is called with a name and tells whether it could give it;
// while it fails because the name is taken (EEXIST) another name is tried.
// The name given, or an empty one (errno set) when `give` failed otherwise.
QByteArray GiveBeside(const QByteArray &file, Kind kind, const std::function<bool(const QByteArray &name)> &give);

// Makes a new empty file under a fresh hidden name of the kind beside
// `file`, held as a running save's: its descriptor, open for writing, with
// its name in `name`; -1 (and `name` empty) when none could be made.
int MakeBeside(const QByteArray &file, Kind kind, QByteArray &name);

// The journal's name beside the archive `file` (a path in full).
QByteArray JournalOf(const QByteArray &file);

// Takes a lock over the whole open file without waiting (F_RDLCK or
// F_WRLCK), as a running save holds its files: 0, or the errno of the
// refusal (EAGAIN when someone holds the file). The lock goes when the file
// is closed.
int Hold(int fd, short type);

// Removes from the folder the leftovers of the file `name` that no running
// save holds. Each save calls it for its own file.
void ClearOf(const QByteArray &folder, QByteArrayView name);

// Removes from the folder the leftovers of every file that no running save
// holds. The program calls it for its folder at the start.
void Clear(const QString &folder);

}  // namespace Leftovers
