#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the service contract editor: a global window with its
// caption and its exit button, which hands back to the start menu, and the
// customer fields and the button cmdImporta through which the customer picker
// fills them.
class TfrmContratti : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmContratti(QWidget *parent = nullptr);
};

extern TfrmContratti *frmContratti;
