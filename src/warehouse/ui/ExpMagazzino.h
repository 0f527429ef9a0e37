#pragma once

#include "shared/ui/ExportWindow.h"

// The export of the warehouse into Magazzino.xls, opened by the warehouse
// editor's export command. The accessories may be changed in the grid
// before exporting; the archive never sees it.
class TfrmExpMagazzino : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpMagazzino(QWidget *parent = nullptr);
};
