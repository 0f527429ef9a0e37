#pragma once

#include "shared/ui/GlobalWindow.h"

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;

// The password change, reached from the login window: the old password,
// the new one and its confirmation. OK stores the new password when the old
// one is right and the two new ones agree; closing the window (Chiudi, or
// after a change) returns to the login window with its password field
// emptied and focused.
class TfrmCambiaPassword : public GlobalWindow {
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    // The handlers, as the controls call them.
    void cmdOKClick();
    void cmdEsciClick();

    QLineEdit *txtPasswordOld = nullptr;
    QLineEdit *txtPasswordNew = nullptr;
    QLineEdit *txtConferma = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdEsci = nullptr;
    QLabel *lblMemory = nullptr;  // hidden, and always empty: no password is kept in a control

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool allTyped() const;
    void emptyFields();
    void startAgainFrom(QLineEdit *field, std::initializer_list<QLineEdit *> emptied);
};

extern TfrmCambiaPassword *frmCambiaPassword;
