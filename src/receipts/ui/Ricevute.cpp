#include "receipts/ui/Ricevute.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "receipts/ui/RiepMensileRic.h"
#include "receipts/ui/RiepTrimestraleRic.h"

TfrmRicevute *frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Ricevute"), parent)
{
    // The year the summaries read, first, where the real editor's start
    // panel asks for it.
    addControls({{QStringLiteral("txtAnno"), StandInWindow::Edit}});
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("ricevute"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdRicevuta);
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                       [this] { openQuotePicker(this, QStringLiteral("ricevute")); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdRicevuta); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdRiepMensile"), QStringLiteral("M"),
                       [this] { openRiepMensileRic(this); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("T"),
                       [this] { openRiepTrimestraleRic(this); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdRiepAnnuale"), QStringLiteral("A"),
                       [this] { openRiepAnnualeRic(this); });
    addExitButton();
}
