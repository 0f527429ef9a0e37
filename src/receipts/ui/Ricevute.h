#pragma once

#include "documents/ui/DocumentEditor.h"

// " Tecnodesk - Emissione Ricevute": the receipt editor over the yearly
// archives 2014.ric, 2015.ric...; the document editor of the receipt kind.
// Its Trova, Non saldate and Esporta open the receipt finder, the unpaid
// receipts and the receipt export; Importa, in its frame shpImporta, takes
// a quote over through the quote picker with the key "ricevute"; the three
// summaries of the receipts issued by month, quarter and year come after
// Esporta.
class TfrmRicevute : public TDocumentEditor {
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget *parent = nullptr);

private slots:
    // TfrmRiepMensileRic, with the trimmed txtAnno in its lblAnno.
    void cmdRiepMensileClick();
    // TfrmRiepTrimestraleRic, with the trimmed txtAnno in its lblAnno.
    void cmdRiepTrimestraleClick();
    // TfrmRiepAnnualeRic, which reads txtAnno itself.
    void cmdRiepAnnualeClick();

private:
    static DocumentEditorHooks Windows();
};

extern TfrmRicevute *frmRicevute;
