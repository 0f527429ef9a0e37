#include "app/ui/Password.h"

#include "app/core/Login.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/WindowFont.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmPassword *frmPassword = nullptr;

namespace {

const QString WrongPassword = u"Attenzione: password errata."_s;
const QString ReadError = u"Attenzione: si è verificato un errore durante la procedura di lettura "
                          u"della password. Si consiglia di reinstallare il software."_s;

QLabel *TextLine(const QString &name, const QString &text, QWidget *parent)
{
    auto *line = new QLabel(text, parent);
    line->setObjectName(name);
    return line;
}

QFont PasswordFont()
{
    // DejaVu Sans stands in for Verdana where it is not installed.
    return VerdanaFont(14, true);
}

}  // namespace

TfrmPassword::TfrmPassword(QWidget *parent) : GlobalWindow(parent)
{
    Q_INIT_RESOURCE(AppPictures);
    // No title-bar buttons: Esci is the way out.
    FixedWindow::Apply(*this);
    setWindowTitle(u" Tecnodesk - Lampadinerosso"_s);

    auto *picture = new QLabel(this);
    picture->setObjectName(u"imgLucchetto"_s);
    picture->setFixedSize(96, 96);
    picture->setPixmap(QIcon(u":/app/lucchetto.svg"_s).pixmap(QSize(96, 96), devicePixelRatioF()));

    QLabel *firstAccess = TextLine(u"lblRigo04"_s,
                                   u"usare la password \"lampadinerosso\" (senza le virgolette)."_s, this);
    QPalette red = firstAccess->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    firstAccess->setPalette(red);
    QLabel *prompt = TextLine(u"lblRigo05"_s, u"Immettere la password e premere OK."_s, this);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(u"txtPassword"_s);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(PasswordFont());
    txtPassword->setAccessibleName(u"Password"_s);
    prompt->setBuddy(txtPassword);

    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setEnabled(false);
    btnCambiaPassword = new QPushButton(u"Cambia Password"_s, this);
    btnCambiaPassword->setObjectName(u"btnCambiaPassword"_s);
    cmdEsci = new QPushButton(u"Esci"_s, this);
    cmdEsci->setObjectName(u"cmdEsci"_s);

    // The change window empties this label when it hands back to the login;
    // it holds no password (see cmdOKClick).
    lblMemory = Accessibility::MemoryLabel(this, u"lblMemory"_s);

    auto *text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(TextLine(u"lblRigo01"_s, u"E' possibile proteggere l'accesso al programma"_s, this));
    text->addWidget(TextLine(u"lblRigo02"_s, u"con una password di propria scelta."_s, this));
    text->addSpacing(8);
    text->addWidget(TextLine(u"lblRigo03"_s,
                             u"Per il primo accesso dopo ogni installazione del software,"_s, this));
    text->addWidget(firstAccess);
    text->addSpacing(8);
    text->addWidget(prompt);
    text->addWidget(txtPassword);

    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtPassword, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(passwordTyped()); });
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        if (passwordTyped())
            cmdOKClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

bool TfrmPassword::passwordTyped() const
{
    return !Trim(txtPassword->text()).isEmpty();
}

// The stored password is deciphered and compared inside Login and never
// written into a control: a hidden label still reaches accessibility tools,
// and the password would be read there by anyone at the login.
void TfrmPassword::cmdOKClick()
{
    switch (Login::CheckPassword(txtPassword->text())) {
    case Login::CheckOutcome::Accepted:
        // The window stays hidden for the rest of the run: nothing typed
        // stays behind in it.
        txtPassword->clear();
        handOverTo(Forms::startMenu);
        break;
    case Login::CheckOutcome::Refused:
        Messages::warning(WrongPassword);
        txtPassword->clear();
        txtPassword->setFocus();
        break;
    case Login::CheckOutcome::ReadFailed:
        Messages::notice(ReadError);
        break;
    }
}

void TfrmPassword::cmdEsciClick()
{
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    handOverTo(u"frmCambiaPassword");
}

void TfrmPassword::FormShow()
{
    Forms::centreOnScreen(*this);
    txtPassword->setFocus();
}

void TfrmPassword::FormClose()
{
    Forms::endProgram();
}
