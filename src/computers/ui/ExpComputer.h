#pragma once

#include "shared/ui/ExportWindow.h"

// The export of the computer price list into Computer.xls, opened by the
// computer editor's export command. The peripherals and the availability
// may be changed in the grid before exporting; the archive never sees it.
class TfrmExpComputer : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpComputer(QWidget *parent = nullptr);
};
