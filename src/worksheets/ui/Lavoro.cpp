#include "worksheets/ui/Lavoro.h"

TfrmLavoro *frmLavoro = nullptr;

TfrmLavoro::TfrmLavoro(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Schede di Lavoro"), parent)
{
    addExitButton();
}
