#include "documents/ui/Preventivi.h"

#include "customers/ui/TrovaClienti.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Preventivi"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("preventivi"), QStringLiteral("impCliente"));
    addExitButton();
}
