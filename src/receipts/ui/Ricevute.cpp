#include "receipts/ui/Ricevute.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"

TfrmRicevute *frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Ricevute"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("ricevute"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdRicevuta);
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdTrova"), QStringLiteral("Trova"),
                       [this] { openReceiptFinder(this); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdSospese"), QStringLiteral("Non saldate"),
                       [this] { openUnpaidReceipts(this); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                       [this] { openQuotePicker(this, QStringLiteral("ricevute")); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdRicevuta); });
    addDocumentCommand(*this, TTipoDocumento::tdRicevuta, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                       [this] { openReceiptExport(this); });
    addExitButton();
}
