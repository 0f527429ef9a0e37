/*
 * Checks DrawIncomeChart by drawing onto a RecordingCanvas and reading back the recorded calls:
 * polygons with their fills, outlines and bounding rects, and texts with their fonts. Chart builds
 * a twelve-month chart, Drawn renders it over a whole page, and PlotCalls cuts the record down to
 * what follows the legend. Fronts and Slices then pick bar faces and pie slices out of that by
 * fill colour, without mistaking the legend's swatches for them. Bar tests measure heights, order
 * and face colours, axis tests call ValueAxis directly, and pie tests turn rim points into angles
 * through PieFaces.
 */
#include "statistics/core/IncomeChart.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Call = RecordingCanvas::Call;
using namespace ChartDrawing;

// Month labels in calendar order; Chart pairs the i-th value with the i-th label here and the i-th
// entry of Colours, so index 11 is the last month.
const QStringList Months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
// One fill per month; tests find a month's front by this exact value, and its side and top by
// Darker and Lighter of it.
constexpr quint32 Colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                               0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// Values may hold at most twelve entries, since each index also reads Months and Colours; the type
// alone chooses bars or pie.
IncomeChart Chart(ChartType type, const std::vector<double> &values)
{
    IncomeChart chart;
    chart.type = type;
    for (std::size_t i = 0; i < values.size(); ++i)
        chart.points.push_back({values[i], Months[qsizetype(i)], Colours[i]});
    return chart;
}

// Draws over the whole page of a canvas sized from the A4 constants and returns the canvas with
// its recorded calls.
RecordingCanvas Drawn(const IncomeChart &chart)
{
    RecordingCanvas canvas(RecordingCanvas::A4Height, RecordingCanvas::A4Width);
    DrawIncomeChart(canvas, QRectF(0, 0, canvas.pageWidth(), canvas.pageHeight()), chart);
    return canvas;
}

// The drawing after the legend, whose last label comes first.
std::vector<Call> PlotCalls(const RecordingCanvas &canvas, const IncomeChart &chart)
{
    const std::vector<Call> &calls = canvas.calls();
    // The legend is drawn before the plot and ends with the last point's label, so the first text
    // equal to that label marks the legend's end; a month label under a bar comes later and is not
    // matched. Needs at least one point, as back() is read.
    auto it = std::find_if(calls.begin(), calls.end(), [&](const Call &call) {
        return call.op == Call::Op::Text && call.text == chart.points.back().label;
    });
    EXPECT_NE(it, calls.end());
    // When the label is missing the failure is recorded and an empty list returned, so callers see
    // no plot rather than the whole page.
    return std::vector<Call>(it == calls.end() ? it : it + 1, calls.end());
}

bool Upright(const Call &call)
{
    const QList<QPointF> &p = call.points;
    // True only for four corners whose edges run horizontal, vertical, horizontal, vertical in
    // that order, an axis-aligned rectangle such as a bar's front; the slanted top and side faces
    // fail it.
    return p.size() == 4 && p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y()
        && p[3].x() == p[0].x();
}

// The front face of each bar: the last upright polygon of the point's
// colour.
std::vector<QRectF> Fronts(const RecordingCanvas &canvas, const IncomeChart &chart)
{
    // A month with no upright polygon of its fill keeps a default QRectF, whose height is 0.
    const std::vector<Call> plot = PlotCalls(canvas, chart);
    std::vector<QRectF> fronts;
    for (const ChartPoint &point : chart.points) {
        QRectF front;
        for (const Call &call : plot) {
            if (call.op == Call::Op::Polygon && call.fill == point.colour && Upright(call))
                front = call.rect;
        }
        fronts.push_back(front);
    }
    return fronts;
}

void ExpectFinite(const RecordingCanvas &canvas)
{
    // Checks every recorded point, and each call's rect x and height, for NaN or infinity; a
    // failed ASSERT here leaves only this helper, so the calling test goes on after it.
    for (const Call &call : canvas.calls()) {
        for (const QPointF &p : call.points)
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        ASSERT_TRUE(std::isfinite(call.rect.x()) && std::isfinite(call.rect.height()));
    }
}

TEST(IncomeChartBars, BarHeightsFollowTheValuesWithNegativesBelowTheAxis)
{
    const std::vector<double> values = {100, 200, 300, 0, -50, 150, 25, 0, 75, 10, 400, 1};
    const IncomeChart chart = Chart(ChartType::Bars, values);
    const RecordingCanvas canvas = Drawn(chart);
    ExpectFinite(canvas);
    const std::vector<QRectF> fronts = Fronts(canvas, chart);

    const double zero = fronts[3].top();  // a bar of 0 lies on the axis
    EXPECT_EQ(fronts[3].height(), 0);
    // Pixels per euro come from the first bar, of 100; every other height is checked against it,
    // so 300 must measure three times fronts[0] and -50 half of it.
    const double perEuro = fronts[0].height() / 100;
    ASSERT_GT(perEuro, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fronts[i].height(), std::fabs(values[i]) * perEuro, 1e-6);
        // Positive bars stand on the zero line set by the 0 bar, negative ones hang from it; a 0
        // bar checks only its height.
        if (values[i] > 0) {
            EXPECT_DOUBLE_EQ(fronts[i].bottom(), zero);
        }
        if (values[i] < 0) {
            EXPECT_DOUBLE_EQ(fronts[i].top(), zero);
        }
        if (i > 0) {
            // Strictly greater: neighbouring bars leave a gap and run left to right in month
            // order.
            EXPECT_GT(fronts[i].left(), fronts[i - 1].right());
        }
    }
}

TEST(IncomeChartBars, FacesInTheirColoursLabelsMarksAndLegendInOrder)
{
    // 1320 is the largest value and -3 the only negative one; both must appear among the
    // small-font marks.
    const IncomeChart chart = Chart(ChartType::Bars, {1320, 0, 11, 5, 6, 7, 8, 9, 10, 12, 13, -3});
    const RecordingCanvas canvas = Drawn(chart);
    const std::vector<Call> plot = PlotCalls(canvas, chart);

    // Each bar: side darker, top lighter, front in its colour, every face
    // outlined, so the white March shows on the wall.
    std::vector<quint32> faces;
    for (const Call &call : plot) {
        // Wall, floor and mark polygons are skipped by their fixed fills; what is left must be bar
        // faces in drawing order, each month's three faces before the next month's.
        if (call.op == Call::Op::Polygon && call.fill != WallFill && call.fill != FloorFill && call.fill != MarkFill) {
            faces.push_back(call.fill);
            EXPECT_EQ(call.outline, Outline);
        }
    }
    std::vector<quint32> expected;
    // The expected list is built month by month, so a bar out of order or a face left out fails
    // the whole comparison.
    for (const ChartPoint &point : chart.points)
        expected.insert(expected.end(), {Darker(point.colour), Lighter(point.colour), point.colour});
    EXPECT_EQ(faces, expected);

    QStringList marks;
    QStringList labels;
    for (const Call &call : plot) {
        // Only small-font texts are sorted: a month name goes to labels, anything else to marks;
        // the title and legend lie before the plot and are not seen here.
        if (call.op != Call::Op::Text || call.font != SmallFont())
            continue;
        if (Months.contains(call.text))
            labels << call.text;
        else
            marks << call.text;  // the marks and the value axis
    }
    // Every month gets one label under its bar, in calendar order, the zero month too.
    EXPECT_EQ(labels, Months);
    EXPECT_TRUE(marks.contains("1320"));
    EXPECT_TRUE(marks.contains("-3"));

    const QStringList texts = canvas.textStrings();
    // The page opens with the title, the note on rounding and the legend heading, then twelve
    // legend labels.
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Statistiche incassi annuali",
                                             "Tutti gli importi sono arrotondati all'euro", "Incassi:"}));
    EXPECT_EQ(texts.mid(3, 12), Months);  // the legend, a label per swatch
    const std::vector<Call> calls = canvas.texts();
    // The title's and subtitle's colours and fonts, both bold, are pinned to exact values.
    EXPECT_EQ(calls[0].fill, 0xFFD04498u);
    EXPECT_EQ(calls[0].font, (CanvasFont{"Verdana", 20.0843, true}));
    EXPECT_EQ(calls[1].fill, 0xFF7294F9u);
    EXPECT_EQ(calls[1].font, (CanvasFont{"Verdana", 10.9277, true}));
}

TEST(IncomeChartBars, AllZeroDrawsWithoutDividingByZero)
{
    const IncomeChart chart = Chart(ChartType::Bars, std::vector<double>(12, 0));
    const RecordingCanvas canvas = Drawn(chart);
    ExpectFinite(canvas);
    for (const QRectF &front : Fronts(canvas, chart))
        EXPECT_EQ(front.height(), 0);
    // ValueAxis widens an all-zero range to 0..1, so the scale has a span to divide by.
    const Axis axis = ValueAxis(chart.points);
    EXPECT_EQ(axis.low, 0);
    EXPECT_EQ(axis.high, 1);
}

TEST(IncomeChartAxis, SpansEveryValueAndZeroInRoundSteps)
{
    struct Case {
        std::vector<double> values;
        double low, high, step;
    };
    // Each range covers every value and zero, with low and high on whole steps: 1320 with steps of
    // 200 rounds up to 1400, -3 with steps of 2 down to -4, all-negative values end at 0, and 0.4
    // alone gets steps of 0.05.
    const std::vector<Case> cases = {
        {{1320, 40, 7}, 0, 1400, 200},
        {{-3, 10}, -4, 10, 2},
        {{-500, -20}, -500, 0, 100},
        {{0.4}, 0, 0.4, 0.05},
    };
    for (const Case &c : cases) {
        IncomeChart chart = Chart(ChartType::Bars, c.values);
        const Axis axis = ValueAxis(chart.points);
        EXPECT_DOUBLE_EQ(axis.low, c.low);
        EXPECT_DOUBLE_EQ(axis.high, c.high);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
    }
}

// The top faces of the pie's slices with their centre (the first point),
// and the ellipse they lie on.
struct PieFaces {
    std::vector<Call> slices;
    QPointF centre;
    // Half the width and half the height of the ellipse, from the union of the slices' rects.
    double rx = 0, ry = 0;

    // Clockwise from the top, in degrees.
    double angleOf(QPointF p) const
    {
        // Dividing by rx and ry maps the ellipse onto a unit circle, and screen y grows downward,
        // so -y points up: the rim point right of the centre gives atan2(1, 0) = 90 and the lowest
        // one 180.
        const double a = std::atan2((p.x() - centre.x()) / rx, -(p.y() - centre.y()) / ry) * 180 / std::numbers::pi;
        // atan2 yields -180..180; the left rim point's -90 becomes 270, so angles run 0..360.
        return a < 0 ? a + 360 : a;
    }
};

PieFaces Slices(const RecordingCanvas &canvas, const IncomeChart &chart)
{
    PieFaces pie;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Call &call : PlotCalls(canvas, chart)) {
        if (call.op != Call::Op::Polygon)
            continue;
        // A polygon in some month's own fill is a slice's top; walls use Darker fills and the
        // legend lies before the plot, so neither is taken.
        const bool slice = std::any_of(chart.points.begin(), chart.points.end(),
                                       [&](const ChartPoint &p) { return p.colour == call.fill; });
        if (!slice)
            continue;
        pie.slices.push_back(call);
        // The union of all slice rects spans the whole ellipse once the slices cover every angle;
        // with no slice the bounds keep their sentinels and only slices is meaningful.
        left = std::min(left, call.rect.left());
        right = std::max(right, call.rect.right());
        top = std::min(top, call.rect.top());
        bottom = std::max(bottom, call.rect.bottom());
    }
    pie.centre = QPointF((left + right) / 2, (top + bottom) / 2);
    pie.rx = (right - left) / 2;
    pie.ry = (bottom - top) / 2;
    return pie;
}

TEST(IncomeChartPie, SliceAnglesAreTheValuesShareOfTheTotalInOrder)
{
    // Positive values sum to 1000 and -40 adds nothing, so a slice spans value / 1000 * 360
    // degrees: the first 100 runs 0..36, then 300 runs 36..144.
    const std::vector<double> values = {100, 0, 300, 50, -40, 150, 0, 0, 200, 0, 100, 100};
    const IncomeChart chart = Chart(ChartType::Pie, values);
    const RecordingCanvas canvas = Drawn(chart);
    ExpectFinite(canvas);
    const PieFaces pie = Slices(canvas, chart);

    // Zero and negative months get no slice; the rest keep month order.
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0)
            expected.push_back(i);
    }
    ASSERT_EQ(pie.slices.size(), expected.size());
    double start = 0;
    for (std::size_t s = 0; s < expected.size(); ++s) {
        const Call &slice = pie.slices[s];
        SCOPED_TRACE(s);
        EXPECT_EQ(slice.fill, Colours[expected[s]]);
        EXPECT_EQ(slice.outline, Outline);
        // Each slice opens at the centre, then point 1 lies on the rim at its start angle and the
        // last point at its end angle.
        EXPECT_NEAR(slice.points.front().x(), pie.centre.x(), 1e-6);
        const double span = values[expected[s]] / 1000 * 360;
        EXPECT_NEAR(pie.angleOf(slice.points[1]), start, 1e-6);
        const double end = pie.angleOf(slice.points.back());
        // The last slice ends at 360, which atan2 reports as 0, so an end of 0 with start + span
        // near 360 is read as 360.
        EXPECT_NEAR(end == 0 && start + span > 359 ? 360 : end, start + span, 1e-6);
        start += span;
    }
    // Tilted: flatter than it is wide.
    EXPECT_LT(pie.ry, pie.rx * 0.7);
}

TEST(IncomeChartPie, WallsComeFirstAndOnlyAlongTheFrontHalf)
{
    // Four equal quarters, months 0 to 3, each spanning 90 degrees.
    const IncomeChart chart = Chart(ChartType::Pie, {100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0});
    const RecordingCanvas canvas = Drawn(chart);
    const std::vector<Call> plot = PlotCalls(canvas, chart);
    std::vector<quint32> fills;
    for (const Call &call : plot) {
        if (call.op == Call::Op::Polygon && call.fill != MarkFill)
            fills.push_back(call.fill);
    }
    // Quarters from the top clockwise: the two lower ones show their walls.
    const std::vector<quint32> expected = {Darker(Colours[1]), Darker(Colours[2]), Colours[0],
                                           Colours[1],         Colours[2],         Colours[3]};
    // Both walls come before any top face, and the tops follow in month order.
    EXPECT_EQ(fills, expected);
}

TEST(IncomeChartPie, OneMonthAloneIsAFullDisc)
{
    // Only the last month is positive, so its one slice takes all 360 degrees.
    const IncomeChart chart = Chart(ChartType::Pie, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80});
    const RecordingCanvas canvas = Drawn(chart);
    const PieFaces pie = Slices(canvas, chart);
    ASSERT_EQ(pie.slices.size(), 1u);
    const Call &disc = pie.slices.back();
    EXPECT_EQ(disc.fill, Colours[11]);
    // No seam to the centre: every point lies on the rim.
    for (const QPointF &p : disc.points) {
        const double dx = (p.x() - pie.centre.x()) / pie.rx;
        // x is scaled by the pie's half-width and y by the disc's own rect, so a point on the
        // ellipse gives dx squared plus dy squared equal to 1.
        const double dy = (p.y() - disc.rect.center().y()) / (disc.rect.height() / 2);
        EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-6);
    }
}

TEST(IncomeChartPie, NoIncomeDrawsAnEmptyOutline)
{
    // All zeros and all negatives both leave no positive total to share out.
    for (const std::vector<double> &values : {std::vector<double>(12, 0), std::vector<double>(12, -5)}) {
        const IncomeChart chart = Chart(ChartType::Pie, values);
        const RecordingCanvas canvas = Drawn(chart);
        ExpectFinite(canvas);
        EXPECT_TRUE(Slices(canvas, chart).slices.empty());
        std::size_t outlines = 0;
        for (const Call &call : PlotCalls(canvas, chart)) {
            // Every polygon after the legend must be the empty fill with the outline.
            if (call.op == Call::Op::Polygon) {
                EXPECT_EQ(call.fill, EmptyPieFill);
                EXPECT_EQ(call.outline, Outline);
                ++outlines;
            }
        }
        EXPECT_EQ(outlines, 2u);  // the rim's front wall and the top
    }
}

}  // namespace
