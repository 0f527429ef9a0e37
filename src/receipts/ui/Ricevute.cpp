#include "receipts/ui/Ricevute.h"

TfrmRicevute *frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Ricevute"), parent)
{
    // from the computer-data dialog
    addControls({{"memCodice", HiddenLabel}, {"memMarca", HiddenLabel}, {"memOS", HiddenLabel},
                 {"memProcessore", HiddenLabel}, {"memRAM", HiddenLabel}, {"memDisco", HiddenLabel}});
    addExitButton();
}
