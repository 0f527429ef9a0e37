#pragma once

#include <QString>

#include <stdexcept>

// A failed operation on an archive file: opening or creating, seeking,
// reading, locking, writing, sizing or closing it, or a write to an archive
// that could only be opened for reading. A handler catches it around its whole
// operation and tells the user the archive cannot be reached.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &what) : std::runtime_error(what.toStdString()) {}
};
