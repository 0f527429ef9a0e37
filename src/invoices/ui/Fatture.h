#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the invoice editor: a global window with its caption and
// its exit button, which hands back to the start menu, and the customer
// fields and the button impCliente through which the customer picker fills
// them.
class TfrmFatture : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmFatture(QWidget *parent = nullptr);
};

extern TfrmFatture *frmFatture;
