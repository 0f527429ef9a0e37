#pragma once

#include "shared/core/IniFile.h"

#include <QString>

#include <functional>

// A change to the settings file, which several copies of the program
// sharing the folder may make at the same moment: the file is read, changed
// and written under one lock, so that each copy changes what the one before
// it wrote, and no copy's change is lost by another's write of what it read
// earlier.
//
// The lock is the open-file-description write lock over the whole file,
// waited for as long as an archive's (RecordFile::lockWait()). Each save
// puts a new file in the old one's place (WholeFile), so a copy that waited
// on the old file finds another at the name once it has the lock: it lets
// the old one go and takes the new one's, until the file it holds is the
// one the name leads to.
//
// A missing file is created empty to be locked. Whoever holds its lock and
// saves nothing in it removes it again while the lock is held, as long as
// the name still leads to it and it is still empty: the copy that made it,
// or another that took its lock first (the copy that made it may then have
// given up waiting). A copy that gives up waiting removes nothing, whatever
// file it made: the copy holding that file's lock may be in the middle of
// its change, and were the file to go, a third copy would make another at
// the name and save its change in it, only for the holder's save, made from
// what it read before, to put its own file in that one's place. On a disk
// that keeps no locks, where no copy holds one, the copy that made the file
// removes it when it saves nothing in it.
//
// A file that cannot be opened for writing (a read-only file or folder, a
// folder in its place), or on a disk that keeps no locks, is read and
// changed without the lock: its save fails, or there is no other copy to
// wait for.
namespace IniChange {

enum class Result {
    Unchanged,  // the change left the content as it was: nothing written
    Saved,      // the new content is on the disk
    NotSaved,   // the file could not be written: it is as it was
    Busy,       // another copy held the lock all the lock wait: nothing read or written
};

// Reads the file under its lock and calls `change` with its content; when
// `change` says it changed it (true), saves it before the lock goes.
Result Apply(const QString &path, const std::function<bool(IniFile &settings)> &change);

// The moment a change has made the missing file and not yet asked for its
// lock. Tests put a function of their own there (another copy taking that
// lock first); an empty function tells no one. Puts `made` in place and
// returns the one that was in use.
using MadeFunction = std::function<void()>;
MadeFunction SetMade(MadeFunction made);

}  // namespace IniChange
