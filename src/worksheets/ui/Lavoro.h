#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the work sheet editor: a global window with its caption
// and its exit button, which hands back to the start menu, and the customer
// fields and the button impCliente through which the customer picker fills
// them.
class TfrmLavoro : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmLavoro(QWidget *parent = nullptr);
};

extern TfrmLavoro *frmLavoro;
