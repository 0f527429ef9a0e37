#include "receipts/ui/SospeseRic.h"

#include "shared/ui/Forms.h"

TfrmSospeseRic::TfrmSospeseRic(QWidget *parent) : DocumentOpenList(TTipoDocumento::tdRicevuta, parent) {}

void openUnpaidReceipts(QWidget *opener)
{
    Forms::showFresh<TfrmSospeseRic>(opener);
}
