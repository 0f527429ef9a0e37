#pragma once

#include "shared/ui/ListWindow.h"

// The work sheet finder, " Trova Schede di Lavoro in archivio", over the
// year open in the work sheet editor. Opened by the editor with the key
// "Lavoro", it loads the chosen sheet back into the editor; with any other
// key it loads nothing.
class TfrmTrovaLavoro : public ListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaLavoro(QWidget *parent = nullptr);
};

// What the two lists of the work sheets share: the year archive open in the
// editor, the sheet's line, the print across the page after its question,
// and the load of the chosen sheet into the editor.
ListWindowSpec WorkSheetListSpec(const QString &windowClass, const QString &caption,
                                 const QString &printQuestion, const QString &printTitle);
