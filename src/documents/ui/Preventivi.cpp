#include "documents/ui/Preventivi.h"

#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"

TfrmPreventivi *frmPreventivi = nullptr;

namespace {

DocumentEditorHooks QuoteWindows()
{
    DocumentEditorHooks hooks;
    hooks.trova = &openQuoteFinder;
    hooks.sospese = &openPendingQuotes;
    hooks.esporta = &openQuoteExport;
    return hooks;
}

}  // namespace

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : TDocumentEditor(TTipoDocumento::tdPreventivo, QuoteWindows(), parent)
{
}
