#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the invoice editor: a global window with its caption and
// its exit button, which hands back to the start menu; every control of a
// document with lblFile (the current year's invoices) and lblPosizione, the
// customer picker's button impCliente, and the commands that open the
// invoice finder, the unpaid invoices, the quote picker with this editor's
// key, the printout and the export.
class TfrmFatture : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmFatture(QWidget *parent = nullptr);
};

extern TfrmFatture *frmFatture;
