#pragma once

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <functional>

// What a page layout draws on: a printer page, a PDF page or, in tests, a
// recording. Layouts are plain functions from the values to print into a
// Canvas, so they hold no printer and no widget. Every length is in device
// units of the page (printer dots: 1/1200 inch on the program's printer), with
// the origin at the top left corner of the printable area.
struct CanvasFont {
    QString family = QStringLiteral("Courier New");
    double size = 10;  // typographic points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const CanvasFont &, const CanvasFont &) = default;
};

// How a text sits in its rectangle: always at the top; left, centred or
// right-aligned across; on one line, or wrapped at word boundaries within
// the rectangle's width. A text longer than its rectangle runs past it,
// unless a text on one line is shrunk or cut. Shrunk, a text wider than the
// rectangle is drawn in the same face at the size FittingFontSize picks, the
// largest at which its widest line fits, no smaller than SmallestFontSize;
// its first line keeps its baseline, and the rectangle's left or right edge
// or middle keeps its alignment. Cut, each of its lines keeps only its
// leading characters that fit the rectangle's width whole, and nothing is
// drawn past the rectangle's edge; a text both shrunk and cut is cut only
// when it does not fit even at the smallest size.
struct TextPlacement {
    enum class Align { Left, Centre, Right };
    Align align = Align::Left;
    bool wordWrap = false;
    bool cut = false;
    bool shrink = false;

    friend bool operator==(const TextPlacement &, const TextPlacement &) = default;
};

// The smallest size a shrunk text is drawn at, in typographic points, and
// the steps its size takes on the way down: tenths of a point.
inline constexpr double SmallestFontSize = 6;
inline constexpr int FontSizeStepsPerPoint = 10;

// The size a shrunk text is drawn at in a room `room` wide, given
// `widthAt(s)`, the width of its widest line at size s: `size` itself when
// the text fits there (or `size` is already no larger than the smallest);
// otherwise the largest whole number of steps below `size` at which it fits,
// and SmallestFontSize when it fits at none. Widths grow with the size.
double FittingFontSize(double size, double room, const std::function<double(double size)> &widthAt);

namespace CanvasColour {
// Colours as ARGB, the form the program's page layouts give them in.
inline constexpr quint32 Black = 0xFF000000;
inline constexpr quint32 PeachPuff = 0xFFFFDAB9;
inline constexpr quint32 Orange = 0xFFFFA500;
}  // namespace CanvasColour

class Canvas {
public:
    virtual ~Canvas() = default;

    // The printable page, in device units.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    // The solid colour of text and of filled rectangles (ARGB).
    virtual void setFillColour(quint32 argb) = 0;

    virtual void setFont(const CanvasFont &font) = 0;
    virtual CanvasFont font() const = 0;
    // The height of the text in the current font, in device units: one line
    // height per line of the text.
    virtual double textHeight(const QString &text) const = 0;

    // Draws the text in the fill colour inside the rectangle.
    virtual void drawText(const QRectF &rect, const QString &text, TextPlacement placement = {}) = 0;
    // A rectangle outlined with a thin black line.
    virtual void drawRect(const QRectF &rect) = 0;
    // A rectangle filled with the fill colour.
    virtual void fillRect(const QRectF &rect) = 0;
    // A closed polygon filled with the fill colour and outlined with a thin
    // line of the outline colour (ARGB), as the faces of a chart are drawn.
    virtual void drawPolygon(const QList<QPointF> &points, quint32 outline) = 0;
    // A thin straight line in the colour given (ARGB).
    virtual void drawLine(const QLineF &line, quint32 colour) = 0;
    // The picture of an image file, or of encoded image bytes (BMP, PNG,
    // JPEG), scaled into the rectangle. `source` picks a region of the picture
    // in its pixels; an empty one takes the whole picture. A picture that
    // cannot be read draws nothing; an image file is read as WholeRead.h
    // says (only a regular file, never waited on), up to the logo's bound
    // (LogoFile::MaxBytes): a larger one draws nothing.
    virtual void drawImageFile(const QRectF &rect, const QString &path, const QRectF &source = {}) = 0;
    virtual void drawImageData(const QRectF &rect, const QByteArray &encoded, const QRectF &source = {}) = 0;

    // Ends the page and begins the next one of the same job.
    virtual void newPage() = 0;
};
