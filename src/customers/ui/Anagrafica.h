#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the customer registry editor: a global window with its
// caption and its exit button, which hands back to the start menu.
class TfrmAnagrafica : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);
};

extern TfrmAnagrafica *frmAnagrafica;
