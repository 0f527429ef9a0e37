#pragma once

#include "shared/core/ArchiveError.h"

#include <QString>

#include <cstdint>
#include <functional>

// The guarded archive block. A handler that opens an archive runs its whole
// operation, from opening the file to the success message, as one block:
// any failure of the archive inside it (an ArchiveError from the record
// files, or a text that should hold a number and does not) ends the block at
// once, the rest of the operation is skipped, and the user is told that the
// archive cannot be reached, in the box that the handler's window uses for
// that command, or not at all. The record file closes itself as the block
// unwinds.

// How a handler reports a failed archive block.
enum class ArchiveFailureReport { Error, Warning, Notice, Silent };

// A text that should hold a number and does not (a damaged position label).
// It ends a guarded block as a failed file operation does.
class NotANumber : public ArchiveError {
public:
    explicit NotANumber(const QString &text);
};

class ArchiveGuard {
public:
    static const QString Message;

    // The report of a handler ("TfrmMagazzino", "cmdSalvaClick"): the error
    // and warning boxes of the record editors, the notice of the searches of
    // finders and pickers; every other handler fails silently.
    static ArchiveFailureReport reportFor(const QString &windowClass, const QString &handler);

    // Runs the block; on a failure of the archive shows the message as the
    // handler reports it. True when the block ran to its end.
    static bool run(const QString &windowClass, const QString &handler,
                    const std::function<void()> &block);
    static bool run(ArchiveFailureReport report, const std::function<void()> &block);

    // A whole number written in decimal digits, with an optional sign and
    // surrounding spaces; anything else throws NotANumber.
    static std::int64_t wholeNumber(const QString &text);
    // A number with the comma as decimal separator (TextToNumber); anything
    // that does not convert throws NotANumber.
    static double number(const QString &text);
};
