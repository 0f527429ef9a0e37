#include "app/ui/CambiaPassword.h"

#include "app/core/Login.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {

constexpr QStringView LoginWindow = u"frmPassword";

// What the window says after OK, for each outcome.
QString MessageFor(Login::ChangeOutcome outcome)
{
    using enum Login::ChangeOutcome;
    switch (outcome) {
    case Changed:
        return u"Modifica della password completata con successo."_s;
    case WrongOldPassword:
        return u"Attenzione: vecchia password errata."_s;
    case NotConfirmed:
        return u"Attenzione: la nuova password non è stata confermata correttamente. "
               u"E' necessario reinserire entrambi i valori."_s;
    case CharacterNotKept:
        return u"Attenzione: la nuova password contiene caratteri che non è possibile memorizzare, "
               u"come il simbolo dell'euro. E' necessario reinserire entrambi i valori."_s;
    case TooLong:
        return u"Attenzione: la nuova password non può superare i 255 caratteri. "
               u"E' necessario reinserire entrambi i valori."_s;
    case Failed:
        break;
    }
    return u"Attenzione: si è verificato un errore durante la procedura di modifica "
           u"della password. Si consiglia di reinstallare il software."_s;
}

QLineEdit *PasswordField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : GlobalWindow(parent)
{
    // No title-bar buttons: Chiudi is the way back to the login.
    FixedWindow::Apply(*this);
    setWindowTitle(u" Modifica Password"_s);

    txtPasswordOld = PasswordField(u"txtPasswordOld"_s, this);
    txtPasswordNew = PasswordField(u"txtPasswordNew"_s, this);
    txtConferma = PasswordField(u"txtConferma"_s, this);

    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(u"Chiudi"_s, this);
    cmdEsci->setObjectName(u"cmdEsci"_s);

    lblMemory = Accessibility::MemoryLabel(this, u"lblMemory"_s);

    auto *fields = new QFormLayout;
    fields->setHorizontalSpacing(12);
    fields->addRow(u"Vecchia PW:"_s, txtPasswordOld);
    fields->addRow(u"Nuova PW:"_s, txtPasswordNew);
    fields->addRow(u"Conferma nuova PW:"_s, txtConferma);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(u"Per cambiare la password, compilare i campi"_s, this));
    layout->addWidget(new QLabel(u"sottostanti e premere il pulsante OK."_s, this));
    layout->addSpacing(14);
    layout->addLayout(fields);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtPasswordOld->setMinimumWidth(220);

    // Each field lights its glow while it has the focus; Enter goes round
    // the three fields.
    FieldBehaviour::install(this, u"TfrmCambiaPassword"_s,
                            {
                                {.name = u"txtPasswordOld"_s, .label = u"Vecchia PW:"_s, .next = u"txtPasswordNew"_s},
                                {.name = u"txtPasswordNew"_s, .label = u"Nuova PW:"_s, .next = u"txtConferma"_s},
                                {.name = u"txtConferma"_s, .label = u"Conferma nuova PW:"_s, .next = u"txtPasswordOld"_s},
                            });

    for (QLineEdit *field : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(field, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(allTyped()); });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

bool TfrmCambiaPassword::allTyped() const
{
    return !Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
        && !Trim(txtConferma->text()).isEmpty();
}

void TfrmCambiaPassword::startAgainFrom(QLineEdit *field, std::initializer_list<QLineEdit *> emptied)
{
    for (QLineEdit *each : emptied)
        each->clear();
    field->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    // OK stays disabled until all three are typed; a blank new password
    // would lock everybody out.
    if (!allTyped())
        return;

    // As at the login, the stored password stays inside Login.
    const Login::ChangeOutcome outcome =
        Login::ChangePassword(txtPasswordOld->text(), txtPasswordNew->text(), txtConferma->text());
    Messages::notice(MessageFor(outcome));
    switch (outcome) {
    case Login::ChangeOutcome::Changed:
        close();
        break;
    case Login::ChangeOutcome::WrongOldPassword:
        startAgainFrom(txtPasswordOld, {txtPasswordOld});
        break;
    case Login::ChangeOutcome::NotConfirmed:
    case Login::ChangeOutcome::CharacterNotKept:
    case Login::ChangeOutcome::TooLong:
        startAgainFrom(txtPasswordNew, {txtPasswordNew, txtConferma});
        break;
    case Login::ChangeOutcome::Failed:
        break;  // the window stays as it is
    }
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::emptyFields()
{
    for (QLineEdit *field : {txtPasswordOld, txtPasswordNew, txtConferma})
        field->clear();
}

void TfrmCambiaPassword::FormShow()
{
    emptyFields();
    lblMemory->clear();
    Forms::centreOnScreen(*this);
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose()
{
    // The passwords typed do not stay behind in the hidden window.
    emptyFields();
    auto *password = Forms::control<QLineEdit>(LoginWindow, u"txtPassword"_s);
    if (password)
        password->clear();
    if (auto *memory = Forms::control<QLabel>(LoginWindow, u"lblMemory"_s))
        memory->clear();
    handOverTo(LoginWindow);
    if (password)
        password->setFocus();
}
