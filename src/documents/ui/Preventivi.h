#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the quote editor: a global window with its caption and
// its exit button, which hands back to the start menu; every control of a
// document with lblFile (the current year's quotes) and lblPosizione, the
// customer picker's button impCliente, and the commands that open the quote
// finder, the pending quotes and the export.
class TfrmPreventivi : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
};

extern TfrmPreventivi *frmPreventivi;
