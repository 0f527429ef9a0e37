#include "shared/ui/DatiComputer.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;
using CallerKeys::ComputerDataCount;
using CallerKeys::ComputerDataFields;

namespace {

// Each field lights its glow, cuts its text to its length and passes the
// focus on with Enter, the last one to "Applica e chiudi"; no case rule and
// no key filter.
std::vector<FieldSpec> FieldTable()
{
    std::vector<FieldSpec> table;
    const auto &fields = ComputerDataFields();
    for (int i = 0; i < ComputerDataCount; ++i) {
        table.push_back({.name = fields[i].field,
                         .label = fields[i].label,
                         .next = i + 1 < ComputerDataCount ? fields[i + 1].field : u"btnApplica"_s,
                         .length = fields[i].length});
    }
    return table;
}

QPushButton *Button(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfrmDatiComputer::TfrmDatiComputer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"frmDatiComputer"_s);
    setWindowTitle(u" Dati computer"_s);

    auto *form = new QFormLayout;
    for (int i = 0; i < ComputerDataCount; ++i) {
        auto *field = fields[i] = new QLineEdit(this);
        field->setObjectName(ComputerDataFields()[i].field);
        field->setMinimumWidth(360);
        form->addRow(ComputerDataFields()[i].label, field);
    }

    btnApplica = Button(u"btnApplica"_s, u"Applica e chiudi"_s, this);
    btnAnnulla = Button(u"btnAnnulla"_s, u"Annulla"_s, this);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiComputer::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiComputer::btnAnnullaClick);

    lblMemory = new QLabel(u"lblMemory"_s, this);
    lblMemory->setObjectName(u"lblMemory"_s);
    lblMemory->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a window of fixed size
    layout->addLayout(form);
    layout->addLayout(buttons);

    FieldBehaviour::install(this, u"TfrmDatiComputer"_s, FieldTable());
}

void TfrmDatiComputer::showFor(QWidget *opener, const QString &key, const CallerKeys::ComputerData &current)
{
    Forms::showFresh<TfrmDatiComputer>(opener, [&](TfrmDatiComputer &dialog) {
        dialog.lblMemory->setText(key);
        for (int i = 0; i < ComputerDataCount; ++i)
            dialog.fields[i]->setText(Trim(current[i]));
    });
}

CallerKeys::ComputerData TfrmDatiComputer::computerData() const
{
    CallerKeys::ComputerData data;
    for (int i = 0; i < ComputerDataCount; ++i)
        data[i] = fields[i]->text();
    return data;
}

void TfrmDatiComputer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmDatiComputer::FormShow()
{
    fields[0]->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiComputer::btnApplicaClick()
{
    const auto result = CallerKeys::ComputerDataHandBack(lblMemory->text(), computerData());
    if (!result)
        return;
    Forms::handBack(*result);
    close();
}

void TfrmDatiComputer::btnAnnullaClick()
{
    close();
}
