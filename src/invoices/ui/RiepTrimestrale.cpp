#include "invoices/ui/RiepTrimestrale.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdFattura, PeriodSummary::Period::Quarter, parent)
{
}

void openRiepTrimestrale(QWidget *editor)
{
    openPeriodSummary<TfrmRiepTrimestrale>(editor);
}
