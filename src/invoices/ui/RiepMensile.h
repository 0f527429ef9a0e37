#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo mensile fatture emesse": the invoices of one month
// of the year open in the invoice editor frmFatture, chosen on the window.
class TfrmRiepMensile : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepMensile(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepMensile owned by `editor` and shows it modally: the
// cmdRiepMensile of the invoice editor.
void openRiepMensile(QWidget *editor);
