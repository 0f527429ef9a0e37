#include "statistics/ui/StatisticheRic.h"

TfrmStatisticheRic *frmStatisticheRic = nullptr;

TfrmStatisticheRic::TfrmStatisticheRic(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Statistiche Incassi Ricevute"), parent)
{
    addExitButton();
}
