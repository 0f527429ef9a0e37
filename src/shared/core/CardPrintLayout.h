#pragma once

#include "shared/core/Canvas.h"

#include <QList>
#include <QString>
#include <QStringList>

// The printed card of the computer, customer and warehouse editors: a title
// and one line per field, each a label followed by its value, then the line
// that says when the card was printed.
struct CardLine {
    QString label;
    QString value;

    friend bool operator==(const CardLine &, const CardLine &) = default;
};

struct CardPrintContent {
    QString title;
    QList<CardLine> lines;
    QString printedOn;  // PrintLayout::PrintedOnLine()
};

// One print job of a card. With hX and hY the heights of "X" and "Y" in the
// title font ("Courier New" 14 bold underlined): the title at (hX, hY),
// wrapped if it must be; then, two hY apart from y = 3·hY, each label in
// "Courier New" 12 at x = hX and its value in bold at x = 15·hX; the
// printed-on line in "Courier New" 12 bold underlined two hY below the last
// line. Texts are boxed from their x to the page width - hX and down to the
// page height - 200.
//
// A value too long for the room left of the page's edge goes on over the
// following lines, broken between words, and the lines after it move down;
// a card that then runs past the bottom of the page goes on at the top of a
// new one. Cards whose values fit are laid out exactly as above.
void DrawCardPrint(Canvas &canvas, const CardPrintContent &content);

// The pieces of `text` that fit in `columns` characters each: broken at the
// last space that leaves a piece within the width, or within a word that is
// longer than the width.
QStringList WrapColumns(const QString &text, int columns);
