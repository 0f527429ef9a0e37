#include "customers/ui/Anagrafica.h"

TfrmAnagrafica *frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Anagrafica Clienti"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtMarca", Edit}, {"txtOS", Edit}, {"txtProcessore", Edit},
                 {"txtRAM", Edit}, {"txtDisco", Edit}});  // from the computer picker
    // from the attachments dialog
    addControls({{"lblFile01", HiddenLabel}, {"lblFile02", HiddenLabel}, {"lblFile03", HiddenLabel},
                 {"lblDesc01", HiddenLabel}, {"lblDesc02", HiddenLabel}, {"lblDesc03", HiddenLabel}});
    addExitButton();
}
