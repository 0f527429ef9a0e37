#include "receipts/ui/RiepTrimestraleRic.h"

TfrmRiepTrimestraleRic::TfrmRiepTrimestraleRic(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdRicevuta, PeriodSummary::Period::Quarter, parent)
{
}

void openRiepTrimestraleRic(QWidget *editor)
{
    openPeriodSummary<TfrmRiepTrimestraleRic>(editor);
}
