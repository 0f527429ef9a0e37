#pragma once

#include "shared/ui/DocumentPrintWindow.h"

// "Stampa ricevuta": prints the receipt shown in the receipt editor
// frmRicevute, one page per copy. Opened fresh by the editor
// (openDocumentPrint).
class TfrmStampaRic : public TDocumentPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaRic(QWidget *parent = nullptr);
};
