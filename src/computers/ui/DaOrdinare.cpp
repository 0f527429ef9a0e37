#include "computers/ui/DaOrdinare.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

namespace {

ListWindowSpec WindowTable()
{
    ListWindowSpec config = ComputerListSpec(QStringLiteral("TfrmDaOrdinare"),
                                           QStringLiteral(" Riepilogo computer disponibili su ordinazione"),
                                           QStringLiteral("Riepilogo computer disponibili su ordinazione"));
    config.filter = &ComputerLists::ToOrder;
    return config;
}

}  // namespace

TfrmDaOrdinare::TfrmDaOrdinare(QWidget *parent) : ListWindow(WindowTable(), parent) {}
