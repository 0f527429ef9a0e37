#include "receipts/ui/Ricevute.h"

#include "customers/ui/TrovaClienti.h"

TfrmRicevute *frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Ricevute"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("ricevute"), QStringLiteral("impCliente"));
    addExitButton();
}
