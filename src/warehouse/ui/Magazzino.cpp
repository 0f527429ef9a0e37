#include "warehouse/ui/Magazzino.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Magazzino Articoli"), parent)
{
    addExitButton();
}
