#pragma once

#include "documents/ui/PeriodSummaryWindow.h"

// " Tecnodesk - Riepilogo trimestrale ricevute emesse": the receipts of one
// quarter of the year open in the receipt editor frmRicevute, chosen on the
// window.
class TfrmRiepTrimestraleRic : public PeriodSummaryWindow {
    Q_OBJECT

public:
    explicit TfrmRiepTrimestraleRic(QWidget *parent = nullptr);
};

// Opens a fresh TfrmRiepTrimestraleRic owned by `editor` and shows it modally: the
// cmdRiepTrimestrale of the receipt editor.
void openRiepTrimestraleRic(QWidget *editor);
