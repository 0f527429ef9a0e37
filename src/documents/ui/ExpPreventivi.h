#pragma once

#include "documents/ui/DocumentWindows.h"

// The export of the year open in the quote editor into Preventivi.xls.
class TfrmExpPreventivi : public DocumentExportWindow {
    Q_OBJECT

public:
    explicit TfrmExpPreventivi(QWidget *parent = nullptr);
};

// Opens a fresh quote export owned by `opener`, shows it modally and frees
// it: the quote editor's cmdEsporta.
void openQuoteExport(QWidget *opener);
