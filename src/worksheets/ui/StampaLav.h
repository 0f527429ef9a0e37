#pragma once

#include "shared/ui/DocumentPrintWindow.h"

// The print window of the work sheet: prints the sheet shown in the work
// sheet editor frmLavoro, one page per copy. Opened fresh by the editor.
class TfrmStampaLav : public TDocumentPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaLav(QWidget *parent = nullptr);

    static const DocumentPrintSpec &Printout();
};
