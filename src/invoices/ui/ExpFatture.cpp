#include "invoices/ui/ExpFatture.h"

#include "shared/ui/Forms.h"

TfrmExpFatture::TfrmExpFatture(QWidget *parent) : DocumentExportWindow(TTipoDocumento::tdFattura, parent) {}

void openInvoiceExport(QWidget *opener)
{
    Forms::showFresh<TfrmExpFatture>(opener);
}
