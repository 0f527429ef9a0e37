#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the invoice editor: a global window with its caption and
// its exit button, which hands back to the start menu.
class TfrmFatture : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmFatture(QWidget *parent = nullptr);
};

extern TfrmFatture *frmFatture;
