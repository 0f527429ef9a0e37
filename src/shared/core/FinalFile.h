#pragma once

#include <QByteArray>
#include <QString>

// The file a path leads to, every link on the way followed, as a full path:
// the file a save replaces or writes in, and beside which whatever it keeps
// (a kept old file, a journal) belongs, so that every copy of the program
// finds it, whichever link it came through. A link to a missing file leads
// to the missing file's path.
//
// The links at the end of the path are followed here, one by one, so the
// system's own guard for shared folders (which a system may have turned
// off, and which a link followed by hand escapes) is kept here, on every
// folder it is meant for: a link lying in a sticky folder that accounts
// other than its owner may write (everyone, as in /tmp, or a shop's group
// by the folder's bits or by its access list) is followed only when it
// belongs to this account (the effective user) or to the folder's owner.
// Another account's link there could lead a save of this account's to a
// file of its own elsewhere, or a read to a file it chose: it is refused,
// and the result is empty with errno EACCES, whatever the link leads to.
// Links in other folders (where only the owner makes files, or where
// whoever may make a file may also remove any) are followed whoever made
// them. The folders on the way to the last name are the system's to
// follow.
//
// Empty (errno ELOOP) too when the links go round in a circle or too far.
QByteArray FinalFile(const QString &path);

// The folder of a full path ("/" for a file at the root).
QByteArray FolderOf(const QByteArray &path);
