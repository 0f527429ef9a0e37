#pragma once

#include "shared/ui/StandInWindow.h"

// Holds the place of the start menu, the hub after the login: each entry
// shows its application window and hides the menu; Esci, or closing the
// menu, ends the program.
class TfrmAvvio : public StandInWindow {
    Q_OBJECT

public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    void imgEsciClick();

protected:
    void FormClose() override;

private:
    void open(QStringView window, QStringView key);
};

extern TfrmAvvio *frmAvvio;
