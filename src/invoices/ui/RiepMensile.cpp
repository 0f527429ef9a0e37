#include "invoices/ui/RiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent)
    : PeriodSummaryWindow(TTipoDocumento::tdFattura, PeriodSummary::Period::Month, parent)
{
}

void openRiepMensile(QWidget *editor)
{
    openPeriodSummary<TfrmRiepMensile>(editor);
}
