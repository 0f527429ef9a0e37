#include "statistics/core/IncomeChart.h"

#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ChartDrawing {

CanvasFont SmallFont()
{
    return CanvasFont{QStringLiteral("Tahoma"), 8, false};
}

CanvasFont LegendTitleFont()
{
    return CanvasFont{QStringLiteral("Tahoma"), 8, true};
}

namespace {

quint32 Argb(int a, int r, int g, int b)
{
    return (quint32(a) << 24) | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}

int Channel(quint32 argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

}  // namespace

quint32 Lighter(quint32 argb)
{
    const auto up = [&](int shift) { return Channel(argb, shift) + (255 - Channel(argb, shift)) / 2; };
    return Argb(Channel(argb, 24), up(16), up(8), up(0));
}

quint32 Darker(quint32 argb)
{
    const auto down = [&](int shift) { return Channel(argb, shift) * 3 / 5; };
    return Argb(Channel(argb, 24), down(16), down(8), down(0));
}

QString MarkText(double value)
{
    return NumberToText(value);
}

Axis ValueAxis(const std::vector<ChartPoint> &points)
{
    double low = 0;
    double high = 0;
    for (const ChartPoint &point : points) {
        if (!std::isfinite(point.value))
            continue;
        low = std::min(low, point.value);
        high = std::max(high, point.value);
    }
    if (high == low)
        high = low + 1;
    double range = high - low;
    if (!std::isfinite(range))
        range = std::max(std::fabs(low), std::fabs(high));
    // A step of 1, 2 or 5 times a power of ten, some four to eight steps.
    const double raw = range / 8;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    Axis axis;
    axis.step = step;
    axis.low = std::floor(low / step) * step;
    axis.high = std::ceil(high / step) * step;
    if (axis.high <= axis.low)
        axis.high = axis.low + step;
    return axis;
}

std::vector<Slice> PieSlices(const std::vector<ChartPoint> &points)
{
    long double total = 0;
    for (const ChartPoint &point : points) {
        if (point.value > 0 && std::isfinite(point.value))
            total += point.value;
    }
    std::vector<Slice> slices;
    if (total <= 0)
        return slices;
    long double start = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double value = points[i].value;
        if (!(value > 0) || !std::isfinite(value))
            continue;
        const long double span = value / total * 360;
        slices.push_back(Slice{i, double(start), double(span)});
        start += span;
    }
    return slices;
}

}  // namespace ChartDrawing

namespace {

using namespace ChartDrawing;

constexpr double Pi = std::numbers::pi;

// Texts are measured by their height only: a character of the chart's small
// faces is taken as this share of the line height wide, a little more than
// it is, so that a mark's box always holds its text.
constexpr double CharWidth = 0.62;

double TextWidth(const Canvas &canvas, const QString &text)
{
    return double(text.size()) * CharWidth * canvas.textHeight(QStringLiteral("X"));
}

QList<QPointF> Quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return {a, b, c, d};
}

void Face(Canvas &canvas, const QList<QPointF> &points, quint32 fill, quint32 outline = Outline)
{
    canvas.setFillColour(fill);
    canvas.drawPolygon(points, outline);
}

void Text(Canvas &canvas, const QRectF &rect, const QString &text, const CanvasFont &font, quint32 colour,
          TextPlacement::Align align = TextPlacement::Align::Centre)
{
    canvas.setFont(font);
    canvas.setFillColour(colour);
    canvas.drawText(rect, text, TextPlacement{align, false});
}

// A mark: the value in a small framed box, centred across at x, standing
// on `bottom` (above a bar) or hanging from `top` (below one).
QRectF MarkBox(const Canvas &canvas, const QString &text, double centreX, double y, bool above, double line)
{
    const double width = TextWidth(canvas, text) + line * 0.6;
    const double height = line * 1.1;
    return QRectF(centreX - width / 2, above ? y - height : y, width, height);
}

void DrawMark(Canvas &canvas, const QRectF &box, const QString &text, QPointF from, QPointF to)
{
    canvas.drawLine(QLineF(from, to), MarkArrow);
    Face(canvas, Quad(box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()), MarkFill);
    Text(canvas, QRectF(box.left(), box.top() + box.height() * 0.05, box.width(), box.height()), text,
         SmallFont(), CanvasColour::Black);
}

void DrawBars(Canvas &canvas, const QRectF &plot, const IncomeChart &chart, double line)
{
    const std::vector<ChartPoint> &points = chart.points;
    const Axis axis = ValueAxis(points);
    canvas.setFont(SmallFont());

    // The value axis labels take the width of the longest.
    std::vector<double> ticks;
    for (int i = 0;; ++i) {
        const double value = axis.low + axis.step * i;
        if (value > axis.high + axis.step / 2 || i > 100)
            break;
        ticks.push_back(std::fabs(value) < axis.step / 1e6 ? 0 : value);
    }
    double labelWidth = 0;
    for (const double tick : ticks)
        labelWidth = std::max(labelWidth, TextWidth(canvas, NumberToText(tick)));

    const std::size_t count = std::max<std::size_t>(points.size(), 1);
    const double left = plot.left() + labelWidth + line * 0.8;
    const double slotGuess = (plot.right() - left) / double(count);
    const double depth = std::clamp(slotGuess * 0.45, 0.0, plot.height() * 0.1);
    const double right = plot.right() - depth;
    const double top = plot.top() + depth;
    const double bottom = plot.bottom() - line * 1.4;  // the month labels below
    const double slot = (right - left) / double(count);
    const double barWidth = slot * 0.7;

    // The range of values sits inside the walls with room for the marks
    // above the highest bar and below the lowest.
    const double room = line * 1.6;
    const double yHigh = top + room;
    const double yLow = bottom - (axis.low < 0 ? room : 0);
    const auto y = [&](double value) {
        const double share = (value - axis.low) / (axis.high - axis.low);
        return std::clamp(yLow - share * (yLow - yHigh), top - depth, bottom);
    };

    // The walls: back, left and floor, then the grid and the value axis.
    Face(canvas, Quad({left + depth, top - depth}, {right + depth, top - depth}, {right + depth, bottom - depth},
                      {left + depth, bottom - depth}),
         WallFill);
    Face(canvas, Quad({left, top}, {left + depth, top - depth}, {left + depth, bottom - depth}, {left, bottom}),
         WallFill);
    Face(canvas, Quad({left, bottom}, {right, bottom}, {right + depth, bottom - depth}, {left + depth, bottom - depth}),
         FloorFill);
    for (const double tick : ticks) {
        const double at = y(tick);
        const quint32 colour = tick == 0 ? Outline : GridColour;
        canvas.drawLine(QLineF(left + depth, at - depth, right + depth, at - depth), colour);
        canvas.drawLine(QLineF(left, at, left + depth, at - depth), colour);
        canvas.drawLine(QLineF(left - line * 0.3, at, left, at), Outline);
        Text(canvas, QRectF(plot.left(), at - line / 2, labelWidth + line * 0.3, line), NumberToText(tick),
             SmallFont(), CanvasColour::Black, TextPlacement::Align::Right);
    }

    const double zero = y(0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        const double x0 = left + slot * double(i) + (slot - barWidth) / 2;
        const double x1 = x0 + barWidth;
        const double at = std::isfinite(point.value) ? y(point.value) : zero;
        const double barTop = std::min(at, zero);
        const double barBottom = std::max(at, zero);
        Face(canvas, Quad({x1, barTop}, {x1 + depth, barTop - depth}, {x1 + depth, barBottom - depth}, {x1, barBottom}),
             Darker(point.colour));
        Face(canvas, Quad({x0, barTop}, {x1, barTop}, {x1 + depth, barTop - depth}, {x0 + depth, barTop - depth}),
             Lighter(point.colour));
        Face(canvas, Quad({x0, barTop}, {x1, barTop}, {x1, barBottom}, {x0, barBottom}), point.colour);

        const QString mark = MarkText(point.value);
        const double centre = (x0 + x1) / 2 + depth / 2;
        if (point.value < 0) {
            const QRectF box = MarkBox(canvas, mark, (x0 + x1) / 2, barBottom + line * 0.4, false, line);
            DrawMark(canvas, box, mark, {(x0 + x1) / 2, barBottom}, {(x0 + x1) / 2, box.top()});
        } else {
            const QRectF box = MarkBox(canvas, mark, centre, barTop - depth - line * 0.4, true, line);
            DrawMark(canvas, box, mark, {centre, barTop - depth / 2}, {centre, box.bottom()});
        }
        Text(canvas, QRectF(left + slot * double(i), bottom + line * 0.2, slot, line), point.label, SmallFont(),
             CanvasColour::Black);
    }
}

// The pie lies as a tilted ellipse: a point at `degrees` clockwise from the
// top of the rim, on the top face or `drop` below it.
struct Ellipse {
    QPointF centre;
    double rx;
    double ry;
    double depth;

    QPointF at(double degrees, double drop = 0) const
    {
        const double theta = (90 - degrees) * Pi / 180;
        return {centre.x() + rx * std::cos(theta), centre.y() - ry * std::sin(theta) + drop};
    }

    // The rim from `from` to `to` degrees, a point every degree or so.
    QList<QPointF> arc(double from, double to, double drop = 0) const
    {
        QList<QPointF> points;
        const int steps = std::max(1, int(std::ceil(std::fabs(to - from))));
        for (int i = 0; i <= steps; ++i)
            points.append(at(from + (to - from) * i / steps, drop));
        return points;
    }
};

// The rim's front half, the part of the wall the eye sees, runs from 90 to
// 270 degrees (from three o'clock round by six to nine).
void DrawWall(Canvas &canvas, const Ellipse &pie, double from, double to, quint32 fill)
{
    const double a = std::max(from, 90.0);
    const double b = std::min(to, 270.0);
    if (b <= a)
        return;
    QList<QPointF> wall = pie.arc(a, b);
    QList<QPointF> lower = pie.arc(b, a, pie.depth);
    wall.append(lower);
    Face(canvas, wall, fill);
}

void DrawPie(Canvas &canvas, const QRectF &plot, const IncomeChart &chart, double line)
{
    const std::vector<Slice> slices = PieSlices(chart.points);
    canvas.setFont(SmallFont());
    double markWidth = line * 2;
    for (const Slice &slice : slices)
        markWidth = std::max(markWidth, TextWidth(canvas, MarkText(chart.points[slice.point].value)) + line * 0.6);

    constexpr double Tilt = 0.55;
    constexpr double Thickness = 0.12;
    const double width = plot.width() - 2 * (markWidth + line * 2);
    const double height = plot.height() - 2 * (line * 2.5);
    const double rx = std::max(0.0, std::min(width / 2, height / (2 * Tilt + Thickness)));
    Ellipse pie;
    pie.rx = rx;
    pie.ry = rx * Tilt;
    pie.depth = rx * Thickness;
    pie.centre = QPointF(plot.center().x(), plot.center().y() - pie.depth / 2);

    if (slices.empty()) {
        DrawWall(canvas, pie, 0, 360, EmptyPieFill);
        Face(canvas, pie.arc(0, 360), EmptyPieFill);
        return;
    }

    // The walls first, so that the top faces lie over their edges.
    for (const Slice &slice : slices)
        DrawWall(canvas, pie, slice.startDegrees, slice.startDegrees + slice.spanDegrees,
                 Darker(chart.points[slice.point].colour));
    for (const Slice &slice : slices) {
        QList<QPointF> face = pie.arc(slice.startDegrees, slice.startDegrees + slice.spanDegrees);
        // A lone slice is the whole disc, with no seam to the centre.
        if (slice.spanDegrees < 359.999)
            face.prepend(pie.centre);
        Face(canvas, face, chart.points[slice.point].colour);
    }
    for (const Slice &slice : slices) {
        const double middle = slice.startDegrees + slice.spanDegrees / 2;
        const bool front = middle > 90 && middle < 270;
        const QPointF rim = pie.at(middle, front ? pie.depth : 0);
        const Ellipse outer{pie.centre, pie.rx + line * 1.2, pie.ry + line * 1.2, pie.depth};
        const QPointF end = outer.at(middle, front ? pie.depth : 0);
        const QString mark = MarkText(chart.points[slice.point].value);
        const double boxWidth = TextWidth(canvas, mark) + line * 0.6;
        const double boxHeight = line * 1.1;
        const bool right = middle < 180;
        const QRectF box(right ? end.x() : end.x() - boxWidth, end.y() - boxHeight / 2, boxWidth, boxHeight);
        DrawMark(canvas, box, mark, rim, end);
    }
}

// The legend: its title over a grid of a swatch and a label per point.
double LegendHeight(std::size_t count, int columns, double line)
{
    const auto rows = double((count + std::size_t(columns) - 1) / std::size_t(columns));
    return line * 1.6 + rows * line * 1.3 + line * 0.4;
}

int LegendColumns(std::size_t count, double width, double cell)
{
    for (const int columns : {12, 6, 4, 3, 2}) {
        if (std::size_t(columns) <= std::max<std::size_t>(count, 1) && columns * cell <= width)
            return columns;
    }
    return 1;
}

void DrawLegend(Canvas &canvas, const QRectF &box, const IncomeChart &chart, int columns, double cell, double line)
{
    Face(canvas, Quad(box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()), LegendFill);
    Text(canvas, QRectF(box.left(), box.top() + line * 0.3, box.width(), line), chart.legendTitle,
         LegendTitleFont(), CanvasColour::Black);
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const double x = box.left() + line * 0.4 + cell * double(i % std::size_t(columns));
        const double y = box.top() + line * 1.6 + line * 1.3 * double(i / std::size_t(columns));
        const double side = line * 0.8;
        const double swatchTop = y + (line - side) / 2;
        Face(canvas, Quad({x, swatchTop}, {x + side, swatchTop}, {x + side, swatchTop + side}, {x, swatchTop + side}),
             chart.points[i].colour);
        Text(canvas, QRectF(x + side + line * 0.4, y, cell - side - line * 0.8, line), chart.points[i].label,
             SmallFont(), CanvasColour::Black, TextPlacement::Align::Left);
    }
}

}  // namespace

void DrawIncomeChart(Canvas &canvas, const QRectF &area, const IncomeChart &chart)
{
    canvas.setFont(SmallFont());
    const double line = canvas.textHeight(QStringLiteral("X"));
    const double pad = line * 0.6;

    canvas.setFont(chart.titleFont);
    const double titleHeight = canvas.textHeight(chart.title);
    Text(canvas, QRectF(area.left(), area.top() + pad, area.width(), titleHeight), chart.title, chart.titleFont,
         chart.titleColour);

    canvas.setFont(chart.footFont);
    const double footHeight = canvas.textHeight(chart.foot);
    const double footTop = area.bottom() - pad - footHeight;
    Text(canvas, QRectF(area.left(), footTop, area.width(), footHeight), chart.foot, chart.footFont,
         chart.footColour);

    const double cell = line * 7;
    const int columns = LegendColumns(chart.points.size(), area.width() - 2 * pad, cell);
    const double legendHeight = LegendHeight(chart.points.size(), columns, line);
    const double legendWidth = cell * columns + line * 0.8;
    const QRectF legend(area.center().x() - legendWidth / 2, footTop - pad - legendHeight, legendWidth,
                        legendHeight);
    DrawLegend(canvas, legend, chart, columns, cell, line);

    const QRectF plot(QPointF(area.left() + pad, area.top() + pad * 2 + titleHeight),
                      QPointF(area.right() - pad, legend.top() - pad));
    if (plot.height() <= 0 || plot.width() <= 0)
        return;
    if (chart.type == ChartType::Pie)
        DrawPie(canvas, plot, chart, line);
    else
        DrawBars(canvas, plot, chart, line);
}
