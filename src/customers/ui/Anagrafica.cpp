#include "customers/ui/Anagrafica.h"

TfrmAnagrafica *frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Anagrafica Clienti"), parent)
{
    addExitButton();
}
