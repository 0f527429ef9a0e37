#pragma once

#include "shared/ui/ListWindow.h"

// " Trova preventivi in archivio": the quotes of the year open in the quote
// editor that hold every filled criterion. Opened with the key
// "preventivi", a double click loads the chosen quote into the editor.
class TfrmTrovaPreventivi : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaPreventivi(QWidget *parent = nullptr);
};

// Opens a fresh quote finder owned by `opener` with the key "preventivi",
// shows it modally and frees it: the quote editor's cmdTrova.
void openQuoteFinder(QWidget *opener);
