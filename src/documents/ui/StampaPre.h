#pragma once

#include "shared/ui/DocumentPrintWindow.h"

// "Stampa preventivo": prints the quote shown in the quote editor
// frmPreventivi, one page per copy. Opened fresh by the editor
// (openDocumentPrint).
class TfrmStampaPre : public TDocumentPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaPre(QWidget *parent = nullptr);
};
