#include "computers/ui/Disponibili.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

namespace {

ListWindowSpec Spec()
{
    ListWindowSpec spec = ComputerListSpec(QStringLiteral("TfrmDisponibili"),
                                           QStringLiteral(" Riepilogo computer disponibili subito"),
                                           QStringLiteral("Riepilogo computer disponibili subito"));
    spec.filter = &ComputerLists::AvailableNow;
    return spec;
}

}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget *parent) : ListWindow(Spec(), parent) {}
