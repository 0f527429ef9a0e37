#include "shared/ui/CheckerButtons.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/Carta.h"
#include "shared/ui/CodFisc.h"
#include "shared/ui/FixedWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Iban.h"
#include "shared/ui/Messages.h"
#include "shared/ui/PartitaIva.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template <class Checker>
void OpenChecker(QWidget *opener, const QString &fieldText)
{
    Forms::showFresh<Checker>(opener, [&](Checker &checker) { checker.setFieldText(Trim(fieldText)); });
}

// A code is read back character by character: in a fixed-pitch face an O
// and a 0, or a group of four, line up with what is written on paper.
QFont CodeFont(const QFont &windowFont)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (windowFont.pointSizeF() > 0)
        font.setPointSizeF(windowFont.pointSizeF() + 1);
    return font;
}

QPushButton *Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

void OpenTaxCodeChecker(QWidget *opener, const QString &fieldText)
{
    switch (Checkers::CheckerForTaxCodeField(fieldText)) {
    case Checkers::TaxCodeChecker::TaxCode:
        OpenChecker<TfrmCodFisc>(opener, fieldText);
        break;
    case Checkers::TaxCodeChecker::VatNumber:
        OpenChecker<TfrmPartitaIva>(opener, fieldText);
        break;
    }
}

void OpenVatNumberChecker(QWidget *opener, const QString &fieldText)
{
    OpenChecker<TfrmPartitaIva>(opener, fieldText);
}

void OpenIbanChecker(QWidget *opener, const QString &fieldText)
{
    OpenChecker<TfrmIban>(opener, fieldText);
}

void OpenCardChecker(QWidget *opener, const QString &fieldText)
{
    OpenChecker<TfrmCarta>(opener, fieldText);
}

TCheckerWindow::TCheckerWindow(const Form &form, QWidget *parent)
    : QDialog(parent), m_check(form.check)
{
    FixedWindow::Apply(*this);
    setObjectName(form.objectName);
    setWindowTitle(form.caption);

    lblIstruzioni = new QLabel(form.instructions, this);
    lblIstruzioni->setObjectName(u"lblIstruzioni"_s);

    m_field = new QLineEdit(this);
    m_field->setObjectName(form.field.name);
    m_field->setFont(CodeFont(font()));
    lblIstruzioni->setBuddy(m_field);

    btnControlla = Button(u"btnControlla"_s, u"Controlla"_s, this);
    btnChiudi = Button(u"btnChiudi"_s, u"Chiudi"_s, this);
    connect(btnControlla, &QPushButton::clicked, this, &TCheckerWindow::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TCheckerWindow::btnChiudiClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(8);
    layout->addWidget(lblIstruzioni);
    layout->addWidget(m_field);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FieldSpec field = form.field;
    field.next = btnControlla->objectName();
    field.glow = false;
    // The window's class is its global-style name with the leading T.
    FieldBehaviour::install(this, u'T' + form.objectName, {field});
}

void TCheckerWindow::setFieldText(const QString &text)
{
    m_field->setText(text);
}

void TCheckerWindow::btnControllaClick()
{
    const Checkers::Verdict verdict = m_check(m_field->text());
    Messages::show(verdict.IsWarning() ? MessageKind::Warning : MessageKind::Information, verdict.message);
    if (verdict.KeepsWindowOpen())
        m_field->setFocus();
    else
        close();
}

void TCheckerWindow::btnChiudiClick()
{
    close();
}

void TCheckerWindow::FormShow()
{
    m_field->setFocus();
}

void TCheckerWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Forms::centreOnScreen(*this);
    FormShow();
}
