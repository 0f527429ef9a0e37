#include "documents/ui/TrovaPreventivi.h"

#include "documents/ui/DocumentWindows.h"
#include "shared/ui/Forms.h"

#include <QLabel>

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *parent)
    : ListWindow(DocumentFinderSpec(TTipoDocumento::tdPreventivo), parent)
{
}

void openQuoteFinder(QWidget *opener)
{
    Forms::showFresh<TfrmTrovaPreventivi>(opener, [](TfrmTrovaPreventivi &finder) {
        finder.lblMemory->setText(KindValues(TTipoDocumento::tdPreventivo).callerKey);
    });
}
