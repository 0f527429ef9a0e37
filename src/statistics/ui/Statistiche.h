#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the chart of the monthly income from invoices: a global
// window with its caption and its exit button, which hands back to the start
// menu.
class TfrmStatistiche : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);
};

extern TfrmStatistiche *frmStatistiche;
