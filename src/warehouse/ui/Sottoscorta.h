#pragma once

#include "shared/ui/ListWindow.h"

// " Materiali in Esaurimento": the items whose stock is at or below their
// minimum stock, compared as numbers. An item whose stock or minimum does
// not read as a number is left out, and named in a warning once the list
// is shown. A double click loads the chosen card into the warehouse editor.
class TfrmSottoscorta : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr);
};

// Opens a fresh under-stock list owned by `opener`, shows it modally and
// frees it: the warehouse editor's "Sottoscorta".
void openUnderStockList(QWidget *opener);
