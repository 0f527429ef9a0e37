#pragma once

#include "shared/ui/ListWindow.h"

// " Riepilogo computer disponibili su ordinazione": the computers to be
// ordered. A double click loads one into the computer editor.
class TfrmDaOrdinare : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmDaOrdinare(QWidget *parent = nullptr);
};
