/*
 * Lays out a card print: CardPage measures hX and hY once in the title font, then draws the title,
 * each label and value, and the printed-on line downward, moving to a new page when the next block
 * would pass the page height. WrapColumns splits long values using the value font's fixed
 * character advance.
 */
#include "shared/core/CardPrintLayout.h"

#include "shared/core/ListPrintLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Text boxes stop this far above the page bottom, while the page-break tests use the full page
// height.
constexpr double BottomMargin = 200;
constexpr int ValueColumn = 15;  // values start at 15·hX

// Every character of the print font takes the same advance, 1229/2048 of
// its size, and the canvas measures in printer dots of 1/1200 inch.
double CharacterWidth(const CanvasFont &font)
{
    constexpr double DotsPerPoint = 1200.0 / 72.0;
    // At size 12 this gives 12 × 1200/72 = 200 dots, and 200 × 1229/2048 ≈ 120 dots per character.
    return font.size * DotsPerPoint * 1229.0 / 2048.0;
}

class CardPage {
public:
    explicit CardPage(Canvas &canvas) : canvas_(canvas) {}

    void draw(const CardPrintContent &content)
    {
        using PrintLayout::CourierNew;
        canvas_.setFillColour(CanvasColour::Black);
        canvas_.setFont(CourierNew(14, true, true));
        // hX and hY are measured in the title font and kept for the whole card, so the columns and
        // line spacing do not follow the smaller fonts.
        hX_ = PrintLayout::RoundedTextHeight(canvas_, QStringLiteral("X"));
        hY_ = PrintLayout::RoundedTextHeight(canvas_, QStringLiteral("Y"));
        text(hX_, hY_, content.title, true);

        double y = 3 * hY_;
        for (const CardLine &line : content.lines)
            y = drawLine(y, line);

        canvas_.setFont(CourierNew(12, true, true));
        if (y + canvas_.textHeight(content.printedOn) > canvas_.pageHeight()) {
            canvas_.newPage();
            y = hY_;
        }
        text(hX_, y, content.printedOn);
    }

private:
    // Draws one label and its value at y; the y of the next line.
    double drawLine(double y, const CardLine &line)
    {
        using PrintLayout::CourierNew;
        const CanvasFont valueFont = CourierNew(12, true);
        const double valueX = ValueColumn * hX_;
        const double room = canvas_.pageWidth() - hX_ - valueX;
        // The floor keeps the last character inside the room. A room narrower than one character
        // gives 0 columns, which WrapColumns treats as no wrapping.
        const QStringList pieces =
            WrapColumns(line.value, int(std::floor(room / CharacterWidth(valueFont))));

        canvas_.setFont(valueFont);
        const double pieceStep = PrintLayout::RoundedTextHeight(canvas_, QStringLiteral("X"));
        // A wrapped value moves to a new page as a whole and is never split across two pages.
        if (y + double(pieces.size()) * pieceStep > canvas_.pageHeight()) {
            canvas_.newPage();
            y = hY_;
        }

        canvas_.setFont(CourierNew(12));
        text(hX_, y, line.label);
        canvas_.setFont(valueFont);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            text(valueX, y + double(i) * pieceStep, pieces[i]);
        // A single piece advances 2·hY, the spacing of unwrapped cards, and each further piece
        // adds one pieceStep.
        return y + 2 * hY_ + double(pieces.size() - 1) * pieceStep;
    }

    void text(double x, double y, const QString &text, bool wrap = false)
    {
        const QRectF box(x, y, canvas_.pageWidth() - hX_ - x,
                         std::max(0.0, canvas_.pageHeight() - BottomMargin - y));
        TextPlacement placement;
        placement.wordWrap = wrap;
        canvas_.drawText(box, text, placement);
    }

    Canvas &canvas_;
    double hX_ = 0;
    double hY_ = 0;
};

}  // namespace

void DrawCardPrint(Canvas &canvas, const CardPrintContent &content)
{
    CardPage(canvas).draw(content);
}

QStringList WrapColumns(const QString &text, int columns)
{
    if (columns < 1 || text.size() <= columns)
        return {text};
    QStringList pieces;
    QString rest = text;
    while (rest.size() > columns) {
        // With columns 5, "ab cd ef" finds the space at 5 and gives "ab cd" and "ef". A space at
        // index 0 is not used, so that text is cut inside the word instead.
        const qsizetype space = rest.lastIndexOf(u' ', columns);
        if (space > 0) {
            pieces.append(rest.left(space));
            rest = rest.mid(space + 1);
        } else {
            pieces.append(rest.left(columns));
            rest = rest.mid(columns);
        }
    }
    pieces.append(rest);
    return pieces;
}
