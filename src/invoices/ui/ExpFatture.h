#pragma once

#include "documents/ui/DocumentWindows.h"

// The export of the year open in the invoice editor into Fatture.xls.
class TfrmExpFatture : public DocumentExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpFatture(QWidget *parent = nullptr);
};

// Opens a fresh invoice export owned by `opener`, shows it modally and frees
// it: the invoice editor's cmdEsporta.
void openInvoiceExport(QWidget *opener);
