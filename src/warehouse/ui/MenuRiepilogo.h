#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the inventory menu: a global window with its caption and
// its exit button, which hands back to the start menu.
class TfrmMenuRiepilogo : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
