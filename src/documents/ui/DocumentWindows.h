#pragma once

#include "documents/core/DocumentKind.h"
#include "shared/ui/ExportWindow.h"
#include "shared/ui/ListWindow.h"

#include <functional>


// What the windows over a year of documents share, for quotes, invoices and
// receipts alike: each kind's finder, open-document list and export window
// is one of these given its kind. They work on the archive that the kind's
// editor has open (the trimmed lblFile of frmPreventivi, frmFatture or
// frmRicevute) and load the chosen document into that editor.

// The archive open in the kind's editor: the trimmed text of its lblFile;
// empty when the editor or the label is missing.
QString EditorArchive(TTipoDocumento kind);

// The finder (TfrmTrovaPreventivi ...): under the banner "RISULTATI DI
// RICERCA", the ten criteria, the sorted document lines with their count,
// the print of the list in landscape under "Riepilogo preventivi emessi"
// ..., and a double click that loads the document into the editor when the
// caller key is the kind's.
ListWindowSpec DocumentFinderSpec(TTipoDocumento kind);

// The list of open documents (TfrmSospesePre ...): under its banner, the
// kind's words in capitals in the kind's colour ("RIEPILOGO FATTURE NON
// SALDATE" in red), the documents whose status is the kind's open value,
// in archive order, titled and printed under "Riepilogo preventivi in
// sospeso" ...; no caller key, and a double click that loads the document
// of the chosen line whatever its status.
ListWindowSpec DocumentOpenListSpec(TTipoDocumento kind);

// The list of open documents of a kind as a window: the pending quotes,
// the unpaid invoices, the unpaid receipts.
class DocumentOpenList : public ListWindow {
    Q_OBJECT

public:
    DocumentOpenList(TTipoDocumento kind, QWidget *parent = nullptr);
};

// The export window of a kind (TfrmExpPreventivi ...).
class DocumentExportWindow : public ExportWindow {
    Q_OBJECT

public:
    DocumentExportWindow(TTipoDocumento kind, QWidget *parent = nullptr);
};
