#include "computers/ui/Computer.h"

TfrmComputer *frmComputer = nullptr;

TfrmComputer::TfrmComputer(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Listino Computer"), parent)
{
    addExitButton();
}
