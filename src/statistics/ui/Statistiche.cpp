#include "statistics/ui/Statistiche.h"

TfrmStatistiche *frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Statistiche Incassi Fatture"), parent)
{
    addExitButton();
}
