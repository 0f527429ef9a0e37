#include "customers/ui/Anagrafica.h"

TfrmAnagrafica *frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Anagrafica Clienti"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtMarca", Edit}, {"txtOS", Edit}, {"txtProcessore", Edit},
                 {"txtRAM", Edit}, {"txtDisco", Edit}});  // from the computer picker
    addAttachmentLabels();
    addExitButton();
}
