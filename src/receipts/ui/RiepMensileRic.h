#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo mensile ricevute emesse": the receipts of one month
// of the year open in the receipt editor frmRicevute, chosen on the window.
class TfrmRiepMensileRic : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepMensileRic(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepMensileRic owned by `editor` and shows it modally: the
// cmdRiepMensile of the receipt editor.
void openRiepMensileRic(QWidget *editor);
