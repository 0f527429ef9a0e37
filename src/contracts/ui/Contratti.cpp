#include "contracts/ui/Contratti.h"

TfrmContratti *frmContratti = nullptr;

TfrmContratti::TfrmContratti(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Contratti di Assistenza"), parent)
{
    // from the attachments dialog
    addControls({{"lblFile01", HiddenLabel}, {"lblFile02", HiddenLabel}, {"lblFile03", HiddenLabel},
                 {"lblDesc01", HiddenLabel}, {"lblDesc02", HiddenLabel}, {"lblDesc03", HiddenLabel}});
    addExitButton();
}
