#include "computers/ui/DaOrdinare.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

namespace {

ListWindowSpec Spec()
{
    ListWindowSpec spec = ComputerListSpec(QStringLiteral("TfrmDaOrdinare"),
                                           QStringLiteral(" Riepilogo computer disponibili su ordinazione"),
                                           QStringLiteral("Riepilogo computer disponibili su ordinazione"));
    spec.filter = &ComputerLists::ToOrder;
    return spec;
}

}  // namespace

TfrmDaOrdinare::TfrmDaOrdinare(QWidget *parent) : ListWindow(Spec(), parent) {}
