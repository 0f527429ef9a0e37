/*
 * Opens the list of cards whose Disponibile is "No". It is built from the shared computer list
 * spec with ToOrder as its filter.
 */
#include "computers/ui/DaOrdinare.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

TfrmDaOrdinare::TfrmDaOrdinare(QWidget *parent)
    : ListWindow(ComputerFilteredListSpec(QStringLiteral("TfrmDaOrdinare"),
                                          QStringLiteral("Riepilogo computer disponibili su ordinazione"), &ComputerLists::ToOrder),
                 parent)
{
}
