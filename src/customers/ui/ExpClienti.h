#pragma once

#include "shared/ui/ExportWindow.h"

// The export of the customer registry into Clienti.xls, opened by the
// customer editor's export command. The hard disk may be changed in the
// grid before exporting; the archive never sees it.
class TfrmExpClienti : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);
};
