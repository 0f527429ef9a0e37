#include "documents/ui/SospesePre.h"

#include "shared/ui/Forms.h"

TfrmSospesePre::TfrmSospesePre(QWidget *parent) : DocumentOpenList(TTipoDocumento::tdPreventivo, parent) {}

void openPendingQuotes(QWidget *opener)
{
    Forms::showFresh<TfrmSospesePre>(opener);
}
