#include "invoices/ui/Fatture.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Fatture"), parent)
{
    // from the computer-data dialog
    addControls({{"memCodice", HiddenLabel}, {"memMarca", HiddenLabel}, {"memOS", HiddenLabel},
                 {"memProcessore", HiddenLabel}, {"memRAM", HiddenLabel}, {"memDisco", HiddenLabel}});
    addExitButton();
}
