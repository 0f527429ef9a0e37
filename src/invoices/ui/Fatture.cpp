#include "invoices/ui/Fatture.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Fatture"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("fatture"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdFattura);
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdTrova"), QStringLiteral("Trova"),
                       [this] { openInvoiceFinder(this); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdSospese"), QStringLiteral("Non saldate"),
                       [this] { openUnpaidInvoices(this); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                       [this] { openQuotePicker(this, QStringLiteral("fatture")); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdFattura); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                       [this] { openInvoiceExport(this); });
    addExitButton();
}
