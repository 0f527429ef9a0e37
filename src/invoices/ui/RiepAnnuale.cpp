#include "invoices/ui/RiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdFattura, PeriodSummary::Period::Year, parent)
{
}

void openRiepAnnuale(QWidget *editor)
{
    openPeriodSummary<TfrmRiepAnnuale>(editor);
}
