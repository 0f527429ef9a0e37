#pragma once

#include "shared/core/Canvas.h"

#include <QString>
#include <QStringList>

// The printed list of every list window: a title, the lines of the list in
// list order, the totals some lists add, and the line that says when the
// list was printed. Also the pieces every card and list print shares.
namespace PrintLayout {

// The print font. Sizes are given in the program's own font unit, 1/96 inch
// (a size of 10 is 7.5 typographic points), the unit in which the list lines
// of up to 180 characters fit across a landscape A4 page and a card of 20
// lines fits on one page in either orientation.
CanvasFont CourierNew(double size, bool bold = false, bool underline = false);

enum class FontStyle { Regular, Bold, Italic };

// Any print font, in the same unit: Font("Tahoma", 8, FontStyle::Bold).
CanvasFont Font(const QString &family, double size, FontStyle style = FontStyle::Regular);

// A height measured on the canvas, as the layouts use it: whole printer dots.
double RoundedTextHeight(const Canvas &canvas, const QString &text);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss", from the clock.
QString PrintedOnLine();

// The number of copies from the answer to "Copie:": an answer that is empty
// after trimming, that is not all digits (a space included), or that is too
// large to be a count counts as 1. "0" is 0 and prints nothing.
int CopiesFromAnswer(const QString &answer);

}  // namespace PrintLayout

struct ListPrintContent {
    QString title;
    QStringList lines;
    // Total lines printed after the list (summaries, inventory), two line
    // steps apart.
    QStringList totals;
    QString printedOn;  // PrintLayout::PrintedOnLine()
};

// One print job of a list. With h the height of "X" in the title font
// ("Courier New" 14 bold underlined): the title at y = h; the lines in
// "Courier New" 10 from y = 3h, one every h, a line that would start at or
// below the page height - 3h going to the top of a new page at y = 2h with no
// title; the totals in "Courier New" 12 bold from h below the last line, one
// every 2h; the printed-on line in "Courier New" 12 bold underlined h below
// the last line (2h below the last total). Every text is left-aligned, on one
// line, in a box from x = 200 to the page width - 200 and down to the page
// height - 200, all in printer dots. When the totals and the printed-on line
// would run off the page they begin a new page together at y = 2h.
void DrawListPrint(Canvas &canvas, const ListPrintContent &content);
