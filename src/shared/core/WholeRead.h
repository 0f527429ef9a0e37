#pragma once

#include <QByteArray>
#include <QString>

// The files the program reads whole (the settings, the password file, the
// logo) are read the one way: the links at the name followed as FinalFile.h
// says (another account's link in a sticky folder that everyone may write
// is refused, as a file that cannot be read), and only a regular file
// read. Anything else at the name (a pipe, a device, a folder) is never
// opened, so that a pipe left where the logo should be cannot keep the
// program waiting; the file is opened without waiting and without
// following a link put at the name meanwhile, and checked again once open,
// for a file swapped in between the look and the opening.
struct WholeRead {
    enum class Outcome {
        Read,     // the file's bytes, all of them
        Missing,  // no file at the name, or a link to a missing file
        Failed,   // something at the name that cannot be read, or is no file
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // empty unless the file was read
};

// Reads the file at `path` whole.
WholeRead ReadWhole(const QString &path);
