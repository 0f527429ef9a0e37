#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the warehouse editor: a global window with its caption
// and its exit button, which hands back to the start menu.
class TfrmMagazzino : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);
};

extern TfrmMagazzino *frmMagazzino;
