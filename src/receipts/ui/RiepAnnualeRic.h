#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo annuale ricevute emesse": every receipt of the year
// open in the receipt editor frmRicevute, summed as the window is shown.
class TfrmRiepAnnualeRic : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepAnnualeRic(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepAnnualeRic owned by `editor` and shows it modally: the
// cmdRiepAnnuale of the receipt editor.
void openRiepAnnualeRic(QWidget *editor);
