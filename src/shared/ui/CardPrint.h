#pragma once

#include "shared/core/CardPrintLayout.h"
#include "shared/ui/PrintService.h"

#include <QList>
#include <QString>

class QWidget;

// The print of a card shown in an editor, and the steps that every card and
// list print shares.
class CardPrint {
public:
    // The steps of every card and list print: the question (only No stops),
    // the number of copies ("Numero copie da stampare", "Copie:", "1";
    // cancelling stops; see PrintLayout::CopiesFromAnswer), the print dialog
    // with that number (cancelling stops), then one print job per copy the
    // dialog came back with, each drawn whole by `drawJob`. None for 0. A
    // print the printer does not take is reported in a warning (PrintFailed).
    static void printWithCopies(QWidget *parent, const QString &question,
                                PageOrientation orientation, const DrawJob &drawJob);

    // The card print of the computer, customer and warehouse editors: asks
    // "Si vuole stampare la presente scheda?" and prints the title and the
    // lines (values as the editor shows them, saved or not), each copy with
    // its printed-on line, on an upright page whatever the last print set, as
    // every document printout.
    static void printCard(QWidget *editor, const QString &title, const QList<CardLine> &lines);

    static const QString Question;
    static const QString PrintFailed;
};
