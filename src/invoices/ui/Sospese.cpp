#include "invoices/ui/Sospese.h"

#include "shared/ui/Forms.h"

TfrmSospese::TfrmSospese(QWidget *parent) : DocumentOpenList(TTipoDocumento::tdFattura, parent) {}

void openUnpaidInvoices(QWidget *opener)
{
    Forms::showFresh<TfrmSospese>(opener);
}
