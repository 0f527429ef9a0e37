#pragma once

#include "documents/ui/DocumentWindows.h"

// "Riepilogo fatture non saldate": the unpaid invoices of the year open in
// the invoice editor, in the order they were saved, under a red banner. A
// double click loads the chosen invoice into frmFatture.
class TfrmSospese : public DocumentOpenList {
    Q_OBJECT

public:
    explicit TfrmSospese(QWidget *parent = nullptr);
};

// Opens a fresh list of unpaid invoices owned by `opener`, shows it modally
// and frees it: the invoice editor's cmdSospese.
void openUnpaidInvoices(QWidget *opener);
