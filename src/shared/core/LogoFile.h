#pragma once

#include <QByteArray>
#include <QString>

// The company logo printed on documents and work sheets: the picture file
// Logo.bmp in the program's folder.
namespace LogoFile {

inline const QString FileName = QStringLiteral("Logo.bmp");

// The full path of Logo.bmp.
QString Path();

// The most bytes a logo is read up to. The logo is a picture for print,
// stored as a 24-bit bitmap: one scanned or drawn for a large print, 3000 x
// 2000 pixels, takes 18 MB, and 64 MiB holds one of some 22 million pixels
// (5400 x 4000), well above any logo a shop prints at the head of a page.
// A file above it is no logo the program can print, and reading it would
// only cost time and memory.
inline constexpr qint64 MaxBytes = qint64(64) * 1024 * 1024;

// The bytes of Logo.bmp, read whole as WholeRead.h says: only a regular
// file of no more than MaxBytes is read. Empty when there is no logo to
// read: no file, anything else at its name (a pipe, a device, a folder:
// never waited on), a link that may not be followed, a file that cannot be
// read, or a file larger than MaxBytes or grown past it while read (never
// read beyond it, so a huge file costs no more than MaxBytes), which
// prints and shows as no logo does.
QByteArray Read();

// Replaces Logo.bmp with the picture's bytes, all or nothing: the bytes go
// to a temporary file in the same folder, which is renamed over the old
// picture only once every byte is written and synced to the disk. False
// when the picture could not be stored (a link at the name that may not be
// followed included: nothing is then written anywhere); the old Logo.bmp,
// if any, is then left as it was.
[[nodiscard]] bool Write(const QByteArray &bmpBytes);

}  // namespace LogoFile
