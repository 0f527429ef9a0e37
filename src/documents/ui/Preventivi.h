#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the quote editor: a global window with its caption and
// its exit button, which hands back to the start menu, and the customer
// fields and the button impCliente through which the customer picker fills
// them.
class TfrmPreventivi : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
};

extern TfrmPreventivi *frmPreventivi;
