#pragma once

#include "shared/ui/ListWindow.h"

// "Riepilogo Schede di Lavoro non saldate": the sheets of the year open in
// the work sheet editor that are not marked paid, in the order of the
// archive. A double click loads one into the editor.
class TfrmSospeseLav : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmSospeseLav(QWidget *parent = nullptr);
};
