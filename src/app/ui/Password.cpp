#include "app/ui/Password.h"

#include "shared/ui/Forms.h"

#include <QLineEdit>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Lampadinerosso"), parent)
{
    // No title-bar buttons: Esci is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    addControls({{QStringLiteral("txtPassword"), Edit}, {QStringLiteral("lblMemory"), HiddenLabel}});
    findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setEchoMode(QLineEdit::Password);
    addButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), [this] { cmdOKClick(); });
    addButton(QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"),
              [this] { btnCambiaPasswordClick(); });
    addExitButton();
}

void TfrmPassword::cmdOKClick()
{
    handOverTo(Forms::startMenu);
}

void TfrmPassword::btnCambiaPasswordClick()
{
    handOverTo(u"frmCambiaPassword");
}

void TfrmPassword::FormShow()
{
    findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setFocus();
}

void TfrmPassword::FormClose()
{
    Forms::endProgram();
}
