/*
 * Draws charts through PainterCanvas onto a real image, as the window does, and checks pixels
 * rather than calls. PictureCanvas records each polygon with the fill set before it, and Draw
 * returns the finished image with that list. Tests find a face by its fill, then sample the image
 * at its centre or beside its edges. Bar tests check shading, outlines and where a negative bar
 * hangs; pie tests check the wall below the rim and the empty outline.
 */
#include "shared/ui/PainterCanvas.h"
#include "statistics/core/IncomeChart.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace ChartDrawing;

// Same month order and fills as the chart is built with, index for index.
const QStringList Months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
constexpr quint32 Colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                               0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// Draws on a picture as the window does, and keeps each face drawn with its
// fill, to know where to look.
class PictureCanvas : public PainterCanvas {
public:
    struct Face {
        QList<QPointF> points;
        quint32 fill;
    };

    PictureCanvas(QPainter &painter, QImage &image) : PainterCanvas(painter, image) {}

    // drawPolygon receives only the outline, so the fill set last is kept here; each face is right
    // only when the fill is set before its polygon.
    void setFillColour(quint32 argb) override
    {
        m_fill = argb;
        PainterCanvas::setFillColour(argb);
    }
    void drawPolygon(const QList<QPointF> &points, quint32 outline) override
    {
        // Recorded before drawing, so faces keep drawing order.
        faces.push_back({points, m_fill});
        PainterCanvas::drawPolygon(points, outline);
    }

    std::vector<Face> faces;

private:
    // Zero until the first setFillColour.
    quint32 m_fill = 0;
};

struct Picture {
    QImage image;
    std::vector<PictureCanvas::Face> faces;

    // The last face of that fill.
    const PictureCanvas::Face *face(quint32 fill) const
    {
        const PictureCanvas::Face *found = nullptr;
        // The legend swatch is drawn before the plot, so the last match is the plot's face;
        // nullptr when the fill never occurs.
        for (const auto &f : faces) {
            if (f.fill == fill)
                found = &f;
        }
        return found;
    }
    // Samples the pixel nearest to p.
    QColor at(QPointF p) const { return image.pixelColor(p.toPoint()); }
};

Picture Draw(ChartType type, const std::vector<double> &values)
{
    IncomeChart chart;
    chart.type = type;
    for (std::size_t i = 0; i < values.size(); ++i)
        chart.points.push_back({values[i], Months[qsizetype(i)], Colours[i]});
    // A white background, so anything left undrawn reads as white.
    Picture picture{QImage(1200, 700, QImage::Format_ARGB32), {}};
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    PictureCanvas canvas(painter, picture.image);
    DrawIncomeChart(canvas, QRectF(picture.image.rect()), chart);
    // Painting is finished before the faces are copied and pixels read.
    painter.end();
    picture.faces = canvas.faces;
    // For a look at the pictures: TECNODESK_SCREENSHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !folder.isEmpty()) {
        // Counts pictures across the whole run, so each call saves its own file.
        static int drawn = 0;
        picture.image.save(QStringLiteral("%1/chart%2.png").arg(folder).arg(++drawn));
    }
    return picture;
}

QPointF Centre(const QList<QPointF> &points)
{
    QPointF sum;
    for (const QPointF &p : points)
        sum += p;
    // The mean of the corners; for a rectangle or parallelogram face it is the face's centre.
    return sum / double(points.size());
}

double Lightness(const QColor &colour)
{
    // HSL lightness, from 0 for black to 1 for white.
    return colour.lightnessF();
}

TEST(ChartPicture, ABarsTopIsLighterAndItsSideDarkerThanItsFront)
{
    const Picture picture = Draw(ChartType::Bars, {900, 700, 800, 500, 600, 400, 300, 200, 100, 50, 1000, 20});
    // Three months of different heights, each needing a front, a top and a side face on record.
    for (const std::size_t month : {0u, 1u, 10u}) {
        SCOPED_TRACE(month);
        const auto *front = picture.face(Colours[month]);
        const auto *top = picture.face(Lighter(Colours[month]));
        const auto *side = picture.face(Darker(Colours[month]));
        ASSERT_TRUE(front && top && side);
        const QColor frontColour = picture.at(Centre(front->points));
        // rgb() drops alpha, so only the colour is compared.
        EXPECT_EQ(frontColour.rgb(), QColor::fromRgba(Colours[month]).rgb());
        // Top and side must differ from the front by more than 0.1 in lightness, lighter and
        // darker.
        EXPECT_GT(Lightness(picture.at(Centre(top->points))), Lightness(frontColour) + 0.1);
        EXPECT_LT(Lightness(picture.at(Centre(side->points))), Lightness(frontColour) - 0.1);
    }
}

TEST(ChartPicture, WhiteMarchStandsOutByItsOutline)
{
    const Picture picture = Draw(ChartType::Bars, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    const PictureCanvas::Face *march = nullptr;
    for (const auto &face : picture.faces) {
        // The front: the upright face in white, after the legend's swatch.
        if (face.fill == Colours[2] && face.points.size() == 4 && face.points[0].y() == face.points[1].y())
            march = &face;
    }
    ASSERT_TRUE(march);
    // The white front matches the background inside, so only its outline shows it: within 3 pixels
    // of its left edge, at mid height, some pixel must be darker than 0.5.
    const QPointF centre = Centre(march->points);
    EXPECT_EQ(picture.at(centre).rgb(), QColor(Qt::white).rgb());
    double darkest = 1;
    for (int dx = -3; dx <= 3; ++dx)
        darkest = std::min(darkest, Lightness(picture.at({march->points[0].x() + dx, centre.y()})));
    EXPECT_LT(darkest, 0.5);
}

TEST(ChartPicture, ANegativeBarHangsBelowTheZeroOfTheOthers)
{
    const Picture picture = Draw(ChartType::Bars, {100, -100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto *up = picture.face(Colours[0]);
    const auto *down = picture.face(Colours[1]);
    ASSERT_TRUE(up && down);
    // Corners 0 and 2 are opposite, so the larger y of the two is the upward bar's bottom and the
    // smaller the downward bar's top; both must sit on one zero line.
    const double upBottom = std::max(up->points[2].y(), up->points[0].y());
    const double downTop = std::min(down->points[2].y(), down->points[0].y());
    EXPECT_NEAR(upBottom, downTop, 0.01);
    EXPECT_EQ(picture.at(Centre(down->points) + QPointF(0, 0)).rgb(), QColor::fromRgba(Colours[1]).rgb());
    // The downward bar's middle lies below that line.
    EXPECT_GT(Centre(down->points).y(), upBottom);
}

TEST(ChartPicture, ThePieHasDepthUnderItsFrontRim)
{
    // One month alone: the whole disc, its wall below the front rim.
    const Picture picture = Draw(ChartType::Pie, {0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0});
    // The disc's lowest point is its front rim; 10 pixels above it, at the middle, the disc's own
    // colour shows.
    const auto *disc = picture.face(Colours[5]);
    const auto *wall = picture.face(Darker(Colours[5]));
    ASSERT_TRUE(disc && wall);
    double bottom = 0, left = 1e9, right = 0;
    for (const QPointF &p : disc->points) {
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    const double middle = (left + right) / 2;
    const QColor top = picture.at({middle, bottom - 10});
    EXPECT_EQ(top.rgb(), QColor::fromRgba(Colours[5]).rgb());
    double wallBottom = 0;
    for (const QPointF &p : wall->points)
        wallBottom = std::max(wallBottom, p.y());
    // The wall must reach more than 8 pixels below the rim, show the darker fill halfway down and
    // the background 4 pixels beneath it.
    ASSERT_GT(wallBottom - bottom, 8);
    const QColor depth = picture.at({middle, (bottom + wallBottom) / 2});
    EXPECT_EQ(depth.rgb(), QColor::fromRgba(Darker(Colours[5])).rgb());
    EXPECT_EQ(picture.at({middle, wallBottom + 4}).rgb(), QColor(Qt::white).rgb());
}

TEST(ChartPicture, APieOfZerosIsAnOutlineAndANegativeMonthHasNoSlice)
{
    const Picture empty = Draw(ChartType::Pie, std::vector<double>(12, 0));
    // The empty pie's top face is its rim; near its top edge, at its centre x, a dark pixel marks
    // the outline while the middle stays nearly white.
    const auto *rim = empty.face(EmptyPieFill);
    ASSERT_TRUE(rim);
    double top = 1e9, bottom = 0;
    for (const QPointF &p : rim->points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const double x = Centre(rim->points).x();
    double darkest = 1;
    for (int dy = -3; dy <= 3; ++dy)
        darkest = std::min(darkest, Lightness(empty.at({x, top + dy})));
    EXPECT_LT(darkest, 0.6);  // the outline
    EXPECT_GT(Lightness(empty.at({x, (top + bottom) / 2})), 0.95);  // nothing inside

    // Month 1 is negative and must get neither a top face nor a wall.
    const Picture pie = Draw(ChartType::Pie, {100, -300, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    int blueFaces = 0;
    for (const auto &face : pie.faces)
        blueFaces += face.fill == Colours[1] || face.fill == Darker(Colours[1]);
    EXPECT_EQ(blueFaces, 1);  // the legend's swatch alone
}

}  // namespace
