/*
 * Ties the shared document export window to quotes, and opens it from the quote editor.
 */
#include "documents/ui/ExpPreventivi.h"

#include "shared/ui/Forms.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *parent)
    : DocumentExportWindow(TTipoDocumento::tdPreventivo, parent)
{
}

void openQuoteExport(QWidget *opener)
{
    Forms::showFresh<TfrmExpPreventivi>(opener);
}
