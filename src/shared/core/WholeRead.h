#pragma once

#include <QByteArray>
#include <QString>

// The files the program reads whole (the settings, the password file, the
// logo) are read the one way: the links at the name followed as FinalFile.h
// says (another account's link in a sticky folder that others than its
// owner may write is refused, as a file that cannot be read), and only a regular file
// read. Anything else at the name (a pipe, a device, a folder) is never
// opened, so that a pipe left where the logo should be cannot keep the
// program waiting; the file is opened without waiting and without
// following a link put at the name meanwhile, and checked again once open:
// it must be the very file looked at (the same device and inode), still a
// regular file, for a file swapped in between the look and the opening is
// one nobody looked at.
//
// Each kind of file is read up to a bound of its own, given by the caller
// and set well above any real file of that kind (LogoFile.h, IniFile.h). A
// file larger than its bound, or one that grows past it while it is read,
// is not read: it fails as a file that cannot be read, so that a huge or
// endless file left at the name (a sparse file of a terabyte, one another
// account keeps lengthening) can neither stall the program nor end it. The
// read never holds more than the bound and one byte, and never reads more:
// a file whose size says it is over the bound is refused unread, and one
// that grows past it is read only until the byte that tells it.
struct WholeRead {
    enum class Outcome {
        Read,     // the file's bytes, all of them
        Missing,  // no file at the name, or a link to a missing file
        Failed,   // something at the name that cannot be read, is no file,
                  // or holds more than the bound
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // empty unless the file was read
};

// Reads the file at `path` whole when it holds no more than `bound` bytes.
WholeRead ReadWhole(const QString &path, qint64 bound);
