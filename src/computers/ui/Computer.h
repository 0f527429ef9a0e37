#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the computer price list editor: a global window with its
// caption and its exit button, which hands back to the start menu.
class TfrmComputer : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmComputer(QWidget *parent = nullptr);
};

extern TfrmComputer *frmComputer;
