#include "invoices/ui/Fatture.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Fatture"), parent)
{
    addComputerDataLabels();
    addExitButton();
}
