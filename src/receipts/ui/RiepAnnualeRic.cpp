#include "receipts/ui/RiepAnnualeRic.h"

TfrmRiepAnnualeRic::TfrmRiepAnnualeRic(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdRicevuta, PeriodSummary::Period::Year, parent)
{
}

void openRiepAnnualeRic(QWidget *editor)
{
    openPeriodSummary<TfrmRiepAnnualeRic>(editor);
}
