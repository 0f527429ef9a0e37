#pragma once

#include "documents/ui/DocumentWindows.h"

// The export of the year open in the receipt editor into Ricevute.xls.
class TfrmExpRicevute : public DocumentExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpRicevute(QWidget *parent = nullptr);
};

// Opens a fresh receipt export owned by `opener`, shows it modally and frees
// it: the receipt editor's cmdEsporta.
void openReceiptExport(QWidget *opener);
