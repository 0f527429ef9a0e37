#include "receipts/ui/RiepMensileRic.h"

TfrmRiepMensileRic::TfrmRiepMensileRic(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdRicevuta, PeriodSummary::Period::Month, parent)
{
}

void openRiepMensileRic(QWidget *editor)
{
    openPeriodSummary<TfrmRiepMensileRic>(editor);
}
