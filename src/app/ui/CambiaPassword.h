#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the password-change window. Closing it (Chiudi) returns
// to the login window with the login's password field and lblMemory emptied
// and the field focused.
class TfrmCambiaPassword : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

protected:
    void FormClose() override;
};

extern TfrmCambiaPassword *frmCambiaPassword;
