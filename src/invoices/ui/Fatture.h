#pragma once

#include "documents/ui/DocumentEditor.h"

// " Tecnodesk - Emissione Fatture": the invoice editor over the yearly
// archives 2014.fat, 2015.fat...; the document editor of the invoice kind.
// Its Trova, Non saldate and Esporta open the invoice finder, the unpaid
// invoices and the invoice export; Importa, in its frame shpImporta, takes
// a quote over through the quote picker with the key "fatture"; the three
// summaries of the invoices issued by month, quarter and year come after
// Esporta.
class TfrmFatture : public TDocumentEditor {
    Q_OBJECT

public:
    explicit TfrmFatture(QWidget *parent = nullptr);

private slots:
    // TfrmRiepMensile, with the trimmed txtAnno in its lblAnno.
    void cmdRiepMensileClick();
    // TfrmRiepTrimestrale, with the trimmed txtAnno in its lblAnno.
    void cmdRiepTrimestraleClick();
    // TfrmRiepAnnuale, which reads txtAnno itself.
    void cmdRiepAnnualeClick();

private:
    static DocumentEditorHooks Windows();
};

extern TfrmFatture *frmFatture;
