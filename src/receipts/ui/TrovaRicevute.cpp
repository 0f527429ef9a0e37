#include "receipts/ui/TrovaRicevute.h"

#include "documents/ui/DocumentWindows.h"
#include "shared/ui/Forms.h"

#include <QLabel>

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget *parent)
    : ListWindow(DocumentFinderSpec(TTipoDocumento::tdRicevuta), parent)
{
}

void openReceiptFinder(QWidget *opener)
{
    Forms::showFresh<TfrmTrovaRicevute>(opener, [](TfrmTrovaRicevute &finder) {
        finder.lblMemory->setText(KindValues(TTipoDocumento::tdRicevuta).callerKey);
    });
}
