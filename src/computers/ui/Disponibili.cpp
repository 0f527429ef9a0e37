#include "computers/ui/Disponibili.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

namespace {

ListWindowSpec WindowTable()
{
    ListWindowSpec config = ComputerListSpec(QStringLiteral("TfrmDisponibili"),
                                           QStringLiteral(" Riepilogo computer disponibili subito"),
                                           QStringLiteral("Riepilogo computer disponibili subito"));
    config.filter = &ComputerLists::AvailableNow;
    return config;
}

}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget *parent) : ListWindow(WindowTable(), parent) {}
