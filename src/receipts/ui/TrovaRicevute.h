#pragma once

#include "shared/ui/ListWindow.h"

// " Trova ricevute in archivio": the receipts of the year open in the
// receipt editor that hold every filled criterion, sorted by line. Opened
// with the key "ricevute", a double click loads the chosen receipt into
// frmRicevute.
class TfrmTrovaRicevute : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaRicevute(QWidget *parent = nullptr);
};

// Opens a fresh receipt finder owned by `opener` with the key "ricevute",
// shows it modally and frees it: the receipt editor's cmdTrova.
void openReceiptFinder(QWidget *opener);
