#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo trimestrale fatture emesse": the invoices of one
// quarter of the year open in the invoice editor frmFatture, chosen on the
// window.
class TfrmRiepTrimestrale : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepTrimestrale(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepTrimestrale owned by `editor` and shows it modally: the
// cmdRiepTrimestrale of the invoice editor.
void openRiepTrimestrale(QWidget *editor);
