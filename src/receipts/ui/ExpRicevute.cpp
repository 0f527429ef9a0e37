#include "receipts/ui/ExpRicevute.h"

#include "shared/ui/Forms.h"

TfrmExpRicevute::TfrmExpRicevute(QWidget *parent) : DocumentExportWindow(TTipoDocumento::tdRicevuta, parent) {}

void openReceiptExport(QWidget *opener)
{
    Forms::showFresh<TfrmExpRicevute>(opener);
}
