#pragma once

#include "shared/ui/ListWindow.h"

// The warehouse finder, " Trova articoli in magazzino": it lists the items
// holding every filled criterion; called by the warehouse editor with the
// key "magazzino", a double click loads the chosen card into the editor,
// its number into lblPosizione.
class TfrmTrovaMagazzino : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaMagazzino(QWidget *parent = nullptr);
};

// Opens a fresh finder owned by `opener` with the key "magazzino", shows it
// modally and frees it: the warehouse editor's "Trova".
void openItemFinder(QWidget *opener);

// What the lists of Magazzino.pro share: the archive, the fixed window,
// the print in the printer's own orientation after its question.
ListWindowSpec ItemListSpec(const QString &windowClass, const QString &caption, const QString &printTitle);

// The finder's table, which the item picker shares: the ten criteria and
// the line with the price with VAT and the stock.
ListWindowSpec ItemFinderSpec(const QString &windowClass, const QString &caption);
