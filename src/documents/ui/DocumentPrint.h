#pragma once

#include "documents/core/DocumentKind.h"
#include "shared/ui/DocumentPrintWindow.h"

class QWidget;

// The print windows of the three kinds, TfrmStampaPre, TfrmStampaFat and
// TfrmStampaRic: each the print window of the work sheet given the kind's
// caption and title, reading the kind's global editor (frmPreventivi,
// frmFatture, frmRicevute) by control name and printing its page.
DocumentPrintSpec DocumentPrintWindowSpec(TTipoDocumento kind);

// Opens a fresh print window of the kind owned by `opener` (the kind's
// editor), shows it modally and frees it: the editor's cmdStampa.
void openDocumentPrint(QWidget *opener, TTipoDocumento kind);
