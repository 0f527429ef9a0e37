#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

// A failed operation on an archive file: opening or creating, seeking,
// reading, locking, writing, sizing or closing it, or a write to an archive
// that could only be opened for reading. A handler catches it around its whole
// operation and tells the user the archive cannot be reached.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &what, std::optional<QByteArray> recordLeft = std::nullopt)
        : std::runtime_error(what.toStdString()), m_recordLeft(std::move(recordLeft))
    {
    }

    // A save of a card over another whose write failed and whose undoing
    // failed too leaves its journal, which makes the card whole as the save
    // meant it at the archive's next opening, read or write: the record the
    // card then holds. Nothing for every other failure, which left the
    // archive as it was.
    const std::optional<QByteArray> &recordLeft() const { return m_recordLeft; }

private:
    std::optional<QByteArray> m_recordLeft;
};
