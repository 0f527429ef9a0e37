#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the login window, the program's main window: shown
// when the program starts, it leads on to the start menu or to the
// password change, and closing it (its Esci button) ends the program.
class TfrmPassword : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    void cmdOKClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmPassword *frmPassword;
