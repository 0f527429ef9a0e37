#pragma once

#include "shared/ui/ExportWindow.h"

// The export of the contract archive into Contratti_Assistenza.xls, opened
// by the contract editor's export command.
class TfrmExpContratti : public ExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpContratti(QWidget *parent = nullptr);
};
