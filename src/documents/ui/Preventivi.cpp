#include "documents/ui/Preventivi.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Preventivi"), parent)
{
    // from the computer-data dialog
    addControls({{"memCodice", HiddenLabel}, {"memMarca", HiddenLabel}, {"memOS", HiddenLabel},
                 {"memProcessore", HiddenLabel}, {"memRAM", HiddenLabel}, {"memDisco", HiddenLabel}});
    addExitButton();
}
