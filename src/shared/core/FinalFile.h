#pragma once

#include <QByteArray>
#include <QString>

// The file a path leads to, every link on the way followed, as a full path:
// the file a save replaces or writes in, and beside which whatever it keeps
// (a kept old file, a journal) belongs, so that every copy of the program
// finds it, whichever link it came through. Empty (errno ELOOP) when the
// links go round in a circle or too far. A link to a missing file leads to
// the missing file's path.
QByteArray FinalFile(const QString &path);

// The folder of a full path ("/" for a file at the root).
QByteArray FolderOf(const QByteArray &path);
