#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the work sheet editor: a global window with its caption
// and its exit button, which hands back to the start menu; the controls of
// the card, lblPosizione and the hidden lblFile that the finder, the unpaid
// list and the export read and write; the button impCliente through which
// the customer picker fills the customer, and the buttons that open the
// finder, the unpaid list, the export and the numbering window. Showing it
// opens the current year, as "Apri" will.
class TfrmLavoro : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmLavoro(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};

extern TfrmLavoro *frmLavoro;
