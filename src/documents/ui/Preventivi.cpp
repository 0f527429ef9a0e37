#include "documents/ui/Preventivi.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Preventivi"), parent)
{
    addComputerDataLabels();
    addExitButton();
}
