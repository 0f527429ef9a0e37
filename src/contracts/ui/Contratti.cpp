#include "contracts/ui/Contratti.h"

#include "customers/ui/TrovaClienti.h"

TfrmContratti *frmContratti = nullptr;

TfrmContratti::TfrmContratti(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Contratti di Assistenza"), parent)
{
    addAttachmentLabels();
    addCustomerPicker(*this, QStringLiteral("contratti"), QStringLiteral("cmdImporta"));
    addExitButton();
}
