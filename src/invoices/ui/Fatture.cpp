#include "invoices/ui/Fatture.h"

#include "documents/ui/ImportaPreventivi.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "invoices/ui/RiepTrimestrale.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"

TfrmFatture *frmFatture = nullptr;

DocumentEditorHooks TfrmFatture::Windows()
{
    DocumentEditorHooks hooks;
    hooks.trova = &openInvoiceFinder;
    hooks.sospese = &openUnpaidInvoices;
    hooks.esporta = &openInvoiceExport;
    hooks.importa = [](QWidget *editor) {
        openQuotePicker(editor, KindValues(TTipoDocumento::tdFattura).callerKey);
    };
    hooks.riepMensile = [](QWidget *editor) { static_cast<TfrmFatture *>(editor)->cmdRiepMensileClick(); };
    hooks.riepTrimestrale = [](QWidget *editor) {
        static_cast<TfrmFatture *>(editor)->cmdRiepTrimestraleClick();
    };
    hooks.riepAnnuale = [](QWidget *editor) { static_cast<TfrmFatture *>(editor)->cmdRiepAnnualeClick(); };
    return hooks;
}

TfrmFatture::TfrmFatture(QWidget *parent) : TDocumentEditor(TTipoDocumento::tdFattura, Windows(), parent) {}

void TfrmFatture::cmdRiepMensileClick() { openRiepMensile(this); }

void TfrmFatture::cmdRiepTrimestraleClick() { openRiepTrimestrale(this); }

void TfrmFatture::cmdRiepAnnualeClick() { openRiepAnnuale(this); }
