#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the work sheet editor: a global window with its caption
// and its exit button, which hands back to the start menu.
class TfrmLavoro : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmLavoro(QWidget *parent = nullptr);
};

extern TfrmLavoro *frmLavoro;
