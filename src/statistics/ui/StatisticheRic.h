#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the chart of the monthly income from receipts: a global
// window with its caption and its exit button, which hands back to the start
// menu.
class TfrmStatisticheRic : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmStatisticheRic(QWidget *parent = nullptr);
};

extern TfrmStatisticheRic *frmStatisticheRic;
