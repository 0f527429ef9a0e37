#pragma once

#include "shared/core/Canvas.h"

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The program's printer and its print dialog. The program has one printer
// object for its whole run, so the orientation a print sets stays in force
// for the next print that leaves it unchanged.
//
// A print runs one print job per copy, each drawn from its beginning by the
// page layout, with the printer's own copy count set to 1: N copies are N
// jobs of one copy each. Pages are printed at 1200 dots per inch.
//
// Tests replace the printer with tests/support/RecordingCanvas's
// RecordingPrinter, which answers the dialog and records every job.
enum class PageOrientation { Unchanged, Portrait, Landscape };

using DrawJob = std::function<void(Canvas &)>;

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    virtual std::optional<int> printDialog(QWidget *parent, int copies) = 0;
    virtual bool print(int copies, PageOrientation orientation, const DrawJob &drawJob) = 0;
};

class PrintService {
public:
    static constexpr int Resolution = 1200;

    // Shows the print dialog with the number of copies in it. The number of
    // copies when the user confirmed, or nothing when the user cancelled. A
    // number below 1 cannot be shown: the dialog shows 1, and the number
    // comes back unchanged unless the user chose another.
    static std::optional<int> printDialog(QWidget *parent, int copies);

    // Runs `copies` print jobs (none for 0 or less), each drawn by `drawJob`
    // on a fresh page. False when the printer refused a job.
    static bool print(int copies, PageOrientation orientation, const DrawJob &drawJob);

    // The same on a printer of the caller's (tests: a PDF file).
    static bool printOn(QPrinter &printer, int copies, PageOrientation orientation,
                        const DrawJob &drawJob);

    // The program's printer.
    static QPrinter &printer();

    // Replaces the printer; nullptr brings it back. Returns the previous one.
    static PrintBackend *setBackend(PrintBackend *backend);
};
