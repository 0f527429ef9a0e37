#include "documents/ui/SospesePre.h"

#include "documents/ui/DocumentWindows.h"
#include "shared/ui/Forms.h"

TfrmSospesePre::TfrmSospesePre(QWidget *parent)
    : ListWindow(DocumentOpenListSpec(TTipoDocumento::tdPreventivo), parent)
{
}

void openPendingQuotes(QWidget *opener)
{
    Forms::showFresh<TfrmSospesePre>(opener);
}
