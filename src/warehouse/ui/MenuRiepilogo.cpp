#include "warehouse/ui/MenuRiepilogo.h"

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Inventario Merce"), parent)
{
    addExitButton();
}
