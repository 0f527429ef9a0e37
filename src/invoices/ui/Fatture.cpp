#include "invoices/ui/Fatture.h"

#include "customers/ui/TrovaClienti.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Fatture"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("fatture"), QStringLiteral("impCliente"));
    addExitButton();
}
