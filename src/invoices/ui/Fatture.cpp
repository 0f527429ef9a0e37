#include "invoices/ui/Fatture.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ImportaPreventivi.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "invoices/ui/RiepTrimestrale.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Fatture"), parent)
{
    // The year the summaries read, first, where the real editor's start
    // panel asks for it.
    addControls({{QStringLiteral("txtAnno"), StandInWindow::Edit}});
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("fatture"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdFattura);
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                       [this] { openQuotePicker(this, QStringLiteral("fatture")); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdFattura); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdRiepMensile"), QStringLiteral("M"),
                       [this] { openRiepMensile(this); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("T"),
                       [this] { openRiepTrimestrale(this); });
    addDocumentCommand(*this, TTipoDocumento::tdFattura, QStringLiteral("cmdRiepAnnuale"), QStringLiteral("A"),
                       [this] { openRiepAnnuale(this); });
    addExitButton();
}
