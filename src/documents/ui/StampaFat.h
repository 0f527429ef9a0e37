#pragma once

#include "shared/ui/DocumentPrintWindow.h"

// "Stampa fattura": prints the invoice shown in the invoice editor frmFatture,
// one page per copy. Opened fresh by the editor (openDocumentPrint).
class TfrmStampaFat : public TDocumentPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaFat(QWidget *parent = nullptr);
};
