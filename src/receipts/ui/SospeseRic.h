#pragma once

#include "documents/ui/DocumentWindows.h"

// "Riepilogo ricevute non saldate": the unpaid receipts of the year open in
// the receipt editor, in the order they were saved, under a blue banner. A
// double click loads the chosen receipt into frmRicevute.
class TfrmSospeseRic : public DocumentOpenList {
    Q_OBJECT

public:
    explicit TfrmSospeseRic(QWidget *parent = nullptr);
};

// Opens a fresh list of unpaid receipts owned by `opener`, shows it modally
// and frees it: the receipt editor's cmdSospese.
void openUnpaidReceipts(QWidget *opener);
