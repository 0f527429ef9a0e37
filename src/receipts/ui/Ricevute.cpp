#include "receipts/ui/Ricevute.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"

TfrmRicevute *frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Ricevute"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("ricevute"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdRicevuta);
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                       [this] { openQuotePicker(this, QStringLiteral("ricevute")); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdRicevuta); });
    addExitButton();
}
