#pragma once

#include "shared/core/Canvas.h"

#include <QString>

#include <cstddef>
#include <vector>

// The income chart: a title, a foot, a legend and one series of points, each
// with a value, a label and a colour, drawn as three-dimensional bars or as
// a three-dimensional pie. The one drawing below serves the window, the
// printed page and the tests alike: it draws onto any Canvas, inside the
// rectangle it is given, in that canvas's units.
struct ChartPoint {
    double value = 0;
    QString label;
    quint32 colour = CanvasColour::Black;  // ARGB

    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

enum class ChartType { Bars, Pie };

struct IncomeChart {
    QString title = QStringLiteral("Statistiche incassi annuali");
    CanvasFont titleFont{QStringLiteral("Verdana"), 20.0843, true};
    quint32 titleColour = 0xFFD04498;
    QString foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    CanvasFont footFont{QStringLiteral("Verdana"), 10.9277, true};
    quint32 footColour = 0xFF7294F9;
    QString legendTitle = QStringLiteral("Incassi:");
    ChartType type = ChartType::Bars;
    std::vector<ChartPoint> points;
};

namespace ChartDrawing {

// The fonts of the marks, the legend and the value axis.
CanvasFont SmallFont();
CanvasFont LegendTitleFont();

// The colours the faces of a bar are drawn in: the front in the point's
// colour, the top lighter and the side darker.
quint32 Lighter(quint32 argb);
quint32 Darker(quint32 argb);

// Outlines of the faces, the walls' fill, the grid and the marks' boxes.
inline constexpr quint32 Outline = 0xFF404040;
inline constexpr quint32 WallFill = 0xFFF2F2F2;
inline constexpr quint32 FloorFill = 0xFFDADADA;
inline constexpr quint32 GridColour = 0xFFB0B0B0;
inline constexpr quint32 MarkFill = 0xFFFFFFE1;
inline constexpr quint32 MarkArrow = 0xFFFFFFFF;
inline constexpr quint32 EmptyPieFill = 0xFFF8F8F8;
inline constexpr quint32 LegendFill = 0xFFFFFFFF;

// The text of a point's mark: its value as number text.
QString MarkText(double value);

// The value axis of the bars: from `low` to `high` in steps of `step`,
// spanning every value and zero; a chart of zeros spans 0 to 1.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;
};
Axis ValueAxis(const std::vector<ChartPoint> &points);

// The pie: the slices of the points above zero, in order, going clockwise
// from the top; each slice spans value / total x 360 degrees. Points of
// zero or below have no slice.
struct Slice {
    std::size_t point;
    double startDegrees;  // clockwise from the top
    double spanDegrees;
};
std::vector<Slice> PieSlices(const std::vector<ChartPoint> &points);

}  // namespace ChartDrawing

// Draws the chart inside `area`: the title at the top, the foot at the
// bottom, the legend above the foot, and the bars or the pie between.
void DrawIncomeChart(Canvas &canvas, const QRectF &area, const IncomeChart &chart);
