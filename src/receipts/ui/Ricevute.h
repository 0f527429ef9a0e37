#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the receipt editor: a global window with its caption and
// its exit button, which hands back to the start menu; every control of a
// document with lblFile (the current year's receipts) and lblPosizione, the
// customer picker's button impCliente, and the commands that open the
// receipt finder, the unpaid receipts, the quote picker with this editor's
// key, the printout and the export.
class TfrmRicevute : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget *parent = nullptr);
};

extern TfrmRicevute *frmRicevute;
