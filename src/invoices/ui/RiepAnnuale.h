#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo annuale fatture emesse": every invoice of the year
// open in the invoice editor frmFatture, summed as the window is shown.
class TfrmRiepAnnuale : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepAnnuale(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepAnnuale owned by `editor` and shows it modally: the
// cmdRiepAnnuale of the invoice editor.
void openRiepAnnuale(QWidget *editor);
