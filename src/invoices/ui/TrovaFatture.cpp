#include "invoices/ui/TrovaFatture.h"

#include "documents/ui/DocumentWindows.h"
#include "shared/ui/Forms.h"

#include <QLabel>

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *parent)
    : ListWindow(DocumentFinderSpec(TTipoDocumento::tdFattura), parent)
{
}

void openInvoiceFinder(QWidget *opener)
{
    Forms::showFresh<TfrmTrovaFatture>(opener, [](TfrmTrovaFatture &finder) {
        finder.lblMemory->setText(KindValues(TTipoDocumento::tdFattura).callerKey);
    });
}
