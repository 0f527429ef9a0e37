#include "shared/ui/ApplyDialog.h"

#include "shared/ui/FixedWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QPushButton *DialogButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QPushButton *AddDialogButton(QLayout *layout, const QString &name, const QString &text)
{
    QPushButton *button = DialogButton(name, text, nullptr);
    layout->addWidget(button);
    return button;
}

TApplyDialog::TApplyDialog(const QString &objectName, QWidget *parent)
    : QDialog(parent)
{
    FixedWindow::Apply(*this);
    setObjectName(objectName);

    btnApplica = DialogButton(u"btnApplica"_s, u"Applica e chiudi"_s, this);
    btnAnnulla = DialogButton(u"btnAnnulla"_s, u"Annulla"_s, this);
    connect(btnApplica, &QPushButton::clicked, this, &TApplyDialog::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TApplyDialog::btnAnnullaClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a window of fixed size
    layout->addLayout(m_content = new QVBoxLayout);
    layout->addLayout(buttons);
}

void TApplyDialog::btnAnnullaClick()
{
    close();
}

void TApplyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}
