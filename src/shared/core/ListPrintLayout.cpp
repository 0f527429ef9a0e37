#include "shared/core/ListPrintLayout.h"

#include "shared/core/Clock.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace PrintLayout {

CanvasFont CourierNew(double size, bool bold, bool underline)
{
    CanvasFont font = Font(QStringLiteral("Courier New"), size, bold ? FontStyle::Bold : FontStyle::Regular);
    font.underline = underline;
    return font;
}

CanvasFont Font(const QString &family, double size, FontStyle style)
{
    constexpr double PointsPerUnit = 72.0 / 96.0;
    CanvasFont font;
    font.family = family;
    font.size = size * PointsPerUnit;
    font.bold = style == FontStyle::Bold;
    font.italic = style == FontStyle::Italic;
    return font;
}

double RoundedTextHeight(const Canvas &canvas, const QString &text)
{
    return std::round(canvas.textHeight(text));
}

QString PrintedOnLine()
{
    return QStringLiteral("Stampa eseguita in data ") + Clock::todayText() + QStringLiteral(" alle ore ")
        + Clock::timeText();
}

int CopiesFromAnswer(const QString &answer)
{
    if (Trim(answer).isEmpty() || !IsStrANumber(answer))
        return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    return ok ? copies : 1;
}

}  // namespace PrintLayout

namespace {

constexpr double Margin = 200;

// A one-line text from x = 200, left-aligned, in the box that ends 200 dots
// from the right and the bottom of the page.
void DrawLine(Canvas &canvas, double y, const QString &text)
{
    const double width = canvas.pageWidth() - 2 * Margin;
    const double height = std::max(0.0, canvas.pageHeight() - Margin - y);
    canvas.drawText(QRectF(Margin, y, width, height), text);
}

}  // namespace

void DrawListPrint(Canvas &canvas, const ListPrintContent &content)
{
    using PrintLayout::CourierNew;
    const double pageHeight = canvas.pageHeight();

    canvas.setFillColour(CanvasColour::Black);
    canvas.setFont(CourierNew(14, true, true));
    const double h = PrintLayout::RoundedTextHeight(canvas, QStringLiteral("X"));
    DrawLine(canvas, h, content.title);

    canvas.setFont(CourierNew(10));
    double y = 3 * h;
    for (const QString &line : content.lines) {
        if (y >= pageHeight - 3 * h) {
            canvas.newPage();
            y = 2 * h;
        }
        DrawLine(canvas, y, line);
        y += h;
    }

    // The totals and the printed-on line stay together below the last line;
    // a page that has no room for them all leaves them to the next page
    // rather than print them past its edge.
    y += h;
    canvas.setFont(CourierNew(12, true, true));
    const double blockBottom =
        y + 2 * h * double(content.totals.size()) + canvas.textHeight(content.printedOn);
    if (blockBottom > pageHeight) {
        canvas.newPage();
        y = 2 * h;
    }

    canvas.setFont(CourierNew(12, true));
    for (const QString &total : content.totals) {
        DrawLine(canvas, y, total);
        y += 2 * h;
    }
    canvas.setFont(CourierNew(12, true, true));
    DrawLine(canvas, y, content.printedOn);
}
