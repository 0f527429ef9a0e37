#pragma once

#include <QByteArray>
#include <QString>

// The company logo printed on documents and work sheets: the picture file
// Logo.bmp in the program's folder.
namespace LogoFile {

inline const QString FileName = QStringLiteral("Logo.bmp");

// The full path of Logo.bmp.
QString Path();

// The bytes of Logo.bmp, read whole as WholeRead.h says: only a regular
// file is read. Empty when there is no logo to read: no file, anything
// else at its name (a pipe, a device, a folder: never waited on), a link
// that may not be followed, or a file that cannot be read.
QByteArray Read();

// Replaces Logo.bmp with the picture's bytes, all or nothing: the bytes go
// to a temporary file in the same folder, which is renamed over the old
// picture only once every byte is written and synced to the disk. False
// when the picture could not be stored (a link at the name that may not be
// followed included: nothing is then written anywhere); the old Logo.bmp,
// if any, is then left as it was.
[[nodiscard]] bool Write(const QByteArray &bmpBytes);

}  // namespace LogoFile
