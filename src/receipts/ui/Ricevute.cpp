#include "receipts/ui/Ricevute.h"

#include "documents/ui/ImportaPreventivi.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "receipts/ui/RiepMensileRic.h"
#include "receipts/ui/RiepTrimestraleRic.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"

TfrmRicevute *frmRicevute = nullptr;

DocumentEditorHooks TfrmRicevute::Windows()
{
    DocumentEditorHooks hooks;
    hooks.trova = &openReceiptFinder;
    hooks.sospese = &openUnpaidReceipts;
    hooks.esporta = &openReceiptExport;
    hooks.importa = [](QWidget *editor) {
        openQuotePicker(editor, KindValues(TTipoDocumento::tdRicevuta).callerKey);
    };
    hooks.riepMensile = [](QWidget *editor) { static_cast<TfrmRicevute *>(editor)->cmdRiepMensileClick(); };
    hooks.riepTrimestrale = [](QWidget *editor) {
        static_cast<TfrmRicevute *>(editor)->cmdRiepTrimestraleClick();
    };
    hooks.riepAnnuale = [](QWidget *editor) { static_cast<TfrmRicevute *>(editor)->cmdRiepAnnualeClick(); };
    return hooks;
}

TfrmRicevute::TfrmRicevute(QWidget *parent) : TDocumentEditor(TTipoDocumento::tdRicevuta, Windows(), parent) {}

void TfrmRicevute::cmdRiepMensileClick() { openRiepMensileRic(this); }

void TfrmRicevute::cmdRiepTrimestraleClick() { openRiepTrimestraleRic(this); }

void TfrmRicevute::cmdRiepAnnualeClick() { openRiepAnnualeRic(this); }
