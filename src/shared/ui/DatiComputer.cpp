#include "shared/ui/DatiComputer.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/FieldBehaviour.h"

#include <QFormLayout>
#include <QLineEdit>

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

}  // namespace

TfrmDatiComputer::TfrmDatiComputer(QWidget *parent)
    : TCallerKeyDialog(u"frmDatiComputer"_s, parent)
{
    setWindowTitle(u" Dati computer"_s);

    auto *form = new QFormLayout;
    for (int i = 0; i < ComputerDataCount; ++i) {
        auto *field = fields[i] = new QLineEdit(this);
        field->setObjectName(ComputerDataFields()[i].field);
        field->setMinimumWidth(360);
        form->addRow(ComputerDataFields()[i].label, field);
    }
    content()->addLayout(form);

    FieldBehaviour::install(this, u"TfrmDatiComputer"_s, FieldTable());
}

void TfrmDatiComputer::showFor(QWidget *opener, const QString &key, const CallerKeys::ComputerData &current)
{
    showFresh<TfrmDatiComputer>(opener, key, [&](TfrmDatiComputer &dialog) {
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

void TfrmDatiComputer::FormShow()
{
    fields[0]->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiComputer::btnApplicaClick()
{
    handBackAndClose(CallerKeys::ComputerDataHandBack(callerKey(), computerData()));
}
