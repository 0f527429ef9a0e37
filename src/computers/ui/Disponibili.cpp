/*
 * Opens the list of cards whose Disponibile is "Sì". It is built from the shared computer list
 * spec with AvailableNow as its filter.
 */
#include "computers/ui/Disponibili.h"

#include "computers/core/ComputerLists.h"
#include "computers/ui/TrovaComputer.h"

TfrmDisponibili::TfrmDisponibili(QWidget *parent)
    : ListWindow(ComputerFilteredListSpec(QStringLiteral("TfrmDisponibili"),
                                          QStringLiteral("Riepilogo computer disponibili subito"), &ComputerLists::AvailableNow),
                 parent)
{
}
