#include "contracts/ui/Contratti.h"

TfrmContratti *frmContratti = nullptr;

TfrmContratti::TfrmContratti(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Contratti di Assistenza"), parent)
{
    addAttachmentLabels();
    addExitButton();
}
