#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the receipt editor: a global window with its caption and
// its exit button, which hands back to the start menu.
class TfrmRicevute : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget *parent = nullptr);
};

extern TfrmRicevute *frmRicevute;
