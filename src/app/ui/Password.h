#pragma once

#include "shared/ui/GlobalWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window, the program's main window: shown when the program
// starts, it asks for the password and, when it matches the one stored in
// the password file, hands over to the start menu. From here the user also
// reaches the password change. It has no title-bar buttons: Esci is the way
// out, and it ends the program.
class TfrmPassword : public GlobalWindow {
    Q_OBJECT

public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    // The handlers, as the controls call them.
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *btnCambiaPassword = nullptr;
    QLabel *lblMemory = nullptr;  // hidden, and always empty: no password is kept in a control

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool passwordTyped() const;
};

extern TfrmPassword *frmPassword;
