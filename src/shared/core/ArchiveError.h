#pragma once

#include <QString>

#include <stdexcept>

// A failed operation on an archive file: creating, seeking, reading,
// writing, sizing or closing it. A handler catches it around its whole
// operation and tells the user the archive cannot be reached.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &what) : std::runtime_error(what.toStdString()) {}
};
