#pragma once

#include "documents/ui/DocumentWindows.h"

// "Riepilogo preventivi in sospeso": the pending quotes of the year open in
// the quote editor, in the order they were saved, under the banner
// "RIEPILOGO PREVENTIVI IN SOSPESO". A double click loads the chosen quote
// into frmPreventivi.
class TfrmSospesePre : public DocumentOpenList {
    Q_OBJECT

public:
    explicit TfrmSospesePre(QWidget *parent = nullptr);
};

// Opens a fresh list of pending quotes owned by `opener`, shows it modally
// and frees it: the quote editor's cmdSospese.
void openPendingQuotes(QWidget *opener);
