#pragma once

#include "shared/ui/ListWindow.h"

// "Riepilogo preventivi in sospeso": the pending quotes of the year open in
// the quote editor, in the order they were saved. A double click loads the
// chosen quote into the editor.
class TfrmSospesePre : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmSospesePre(QWidget *parent = nullptr);
};

// Opens a fresh list of pending quotes owned by `opener`, shows it modally
// and frees it: the quote editor's cmdSospese.
void openPendingQuotes(QWidget *opener);
