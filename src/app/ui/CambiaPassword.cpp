#include "app/ui/CambiaPassword.h"

#include "shared/ui/Forms.h"

#include <QLabel>
#include <QLineEdit>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {
constexpr QStringView loginWindow = u"frmPassword";
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : StandInWindow(QStringLiteral(" Modifica Password"), parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    addControls({{QStringLiteral("lblMemory"), HiddenLabel}});
    addExitButton(QStringLiteral("Chiudi"));
}

void TfrmCambiaPassword::FormClose()
{
    auto *password = Forms::control<QLineEdit>(loginWindow, QStringLiteral("txtPassword"));
    if (password)
        password->clear();
    if (auto *memory = Forms::control<QLabel>(loginWindow, QStringLiteral("lblMemory")))
        memory->clear();
    handOverTo(loginWindow);
    if (password)
        password->setFocus();
}
