#pragma once

#include "shared/ui/Numerazione.h"
#include "worksheets/core/WorkSheetNumbering.h"

// The numbering window of the work sheets: the first number of a year's
// sheets, with no year box. Its one caller is the work sheet editor, with
// the key "Lavoro" and the section "Numerazione Schede Lavoro".
class TfrmNumerazioneLavoro : public TNumberingWindow {
    Q_OBJECT

public:
    explicit TfrmNumerazioneLavoro(QWidget *parent = nullptr);

    // What the editor's cmdNumerazione does: a fresh window owned by
    // `opener`, the key in lblMemory and the window's caption, shown
    // modally and freed.
    static void showFor(QWidget *opener, const QString &key = WorkSheetNumbering::CallerKey);
};
