#pragma once

#include "shared/ui/ListWindow.h"

// " Riepilogo computer disponibili subito": the computers whose card says
// they are available now. A double click loads one into the computer editor.
class TfrmDisponibili : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmDisponibili(QWidget *parent = nullptr);
};
