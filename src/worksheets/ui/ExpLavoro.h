#pragma once

#include "shared/ui/ExportWindow.h"

// The export of the year open in the work sheet editor into
// Schede_Lavoro.xls, opened by the editor's export command. The software,
// password, work, parts, hours and paid columns may be changed in the grid
// before exporting; the archive never sees it.
class TfrmExpLavoro : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpLavoro(QWidget *parent = nullptr);
};
