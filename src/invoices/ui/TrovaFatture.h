#pragma once

#include "shared/ui/ListWindow.h"

// " Trova fatture in archivio": the invoices of the year open in the invoice
// editor that hold every filled criterion, sorted by line. Opened with the
// key "fatture", a double click loads the chosen invoice into frmFatture.
class TfrmTrovaFatture : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaFatture(QWidget *parent = nullptr);
};

// Opens a fresh invoice finder owned by `opener` with the key "fatture",
// shows it modally and frees it: the invoice editor's cmdTrova.
void openInvoiceFinder(QWidget *opener);
