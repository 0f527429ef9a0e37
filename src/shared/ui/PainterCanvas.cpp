#include "shared/ui/PainterCanvas.h"

#include "shared/core/LogoFile.h"
#include "shared/core/WholeRead.h"
#include "shared/ui/WindowFont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The faces a printed family is drawn in where the Windows face is missing:
// free faces of the same widths, so that texts end where the page expects
// them. The desktop's own choice for Tahoma (DejaVu Sans) is wider and runs
// the long lines of a page past their boxes.
QStringList PrintFaces(const QString &family)
{
    if (family == u"Tahoma")
        return {family, u"Liberation Sans"_s};
    if (family == u"Courier New")
        return {family, u"Liberation Mono"_s};
    if (family == u"Verdana")
        return {family, u"DejaVu Sans"_s, u"Liberation Sans"_s};
    return {family};
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter &painter, QPagedPaintDevice &device)
    : PainterCanvas(painter, static_cast<QPaintDevice &>(device))
{
    m_pages = &device;
}

PainterCanvas::PainterCanvas(QPainter &painter, QPaintDevice &device) : m_painter(painter), m_device(device)
{
    m_painter.setFont(qtFont(m_font));
}

double PainterCanvas::pageWidth() const
{
    return m_device.width();
}

double PainterCanvas::pageHeight() const
{
    return m_device.height();
}

void PainterCanvas::setFillColour(quint32 argb)
{
    m_fill = argb;
}

void PainterCanvas::setFont(const CanvasFont &font)
{
    m_font = font;
    m_painter.setFont(qtFont(font));
}

QFont PainterCanvas::qtFont(const CanvasFont &font)
{
    QFont qt;
    qt.setFamilies(InstalledFace(PrintFaces(font.family)));
    qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

double PainterCanvas::textHeight(const QString &text) const
{
    const QFontMetricsF metrics(qtFont(m_font), &m_device);
    const qsizetype lines = text.count(u'\n') + 1;
    return metrics.height() * static_cast<double>(lines);
}

QString PainterCanvas::cutTo(const QString &text, qreal width) const
{
    const QFontMetricsF metrics(qtFont(m_font), &m_device);
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (metrics.horizontalAdvance(line) <= width)
            continue;
        // The longest start of the line that fits: `fits` characters do,
        // `over` do not.
        qsizetype fits = 0;
        qsizetype over = line.size();
        while (over - fits > 1) {
            const qsizetype middle = fits + (over - fits) / 2;
            if (metrics.horizontalAdvance(line.first(middle)) <= width)
                fits = middle;
            else
                over = middle;
        }
        if (fits > 0 && line.at(fits - 1).isHighSurrogate())
            --fits;
        line.truncate(fits);
    }
    return lines.join(u'\n');
}

double PainterCanvas::widestLine(const QString &text, const CanvasFont &font) const
{
    const QFontMetricsF metrics(qtFont(font), &m_device);
    double widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void PainterCanvas::drawText(const QRectF &rect, const QString &text, TextPlacement placement)
{
    if (placement.shrink && !placement.wordWrap) {
        placement.shrink = false;
        const CanvasFont full = m_font;
        CanvasFont fitting = full;
        fitting.size = FittingFontSize(full.size, rect.width(), [&](double size) {
            CanvasFont trial = full;
            trial.size = size;
            return widestLine(text, trial);
        });
        if (fitting.size >= full.size) {
            drawText(rect, text, placement);
            return;
        }
        // The smaller face hangs from a lower top, so that its baseline stays
        // the full size's.
        const double drop = QFontMetricsF(qtFont(full), &m_device).ascent() -
                            QFontMetricsF(qtFont(fitting), &m_device).ascent();
        setFont(fitting);
        drawText(rect.adjusted(0, drop, 0, 0), text, placement);
        setFont(full);
        return;
    }
    if (placement.cut && !placement.wordWrap) {
        // Whole characters only, and the painter's clip for any ink that
        // overhangs the last of them.
        m_painter.save();
        m_painter.setClipRect(rect, Qt::IntersectClip);
        drawText(rect, cutTo(text, rect.width()), {.align = placement.align});
        m_painter.restore();
        return;
    }
    int flags = Qt::AlignTop | Qt::TextDontClip;
    switch (placement.align) {
    case TextPlacement::Align::Left: flags |= Qt::AlignLeft; break;
    case TextPlacement::Align::Centre: flags |= Qt::AlignHCenter; break;
    case TextPlacement::Align::Right: flags |= Qt::AlignRight; break;
    }
    if (placement.wordWrap)
        flags |= Qt::TextWordWrap;
    m_painter.setPen(QColor::fromRgba(m_fill));
    m_painter.drawText(rect, flags, text);
}

qreal PainterCanvas::thinLine() const
{
    // About a quarter of a typographic point whatever the resolution.
    return std::max<qreal>(1, m_device.logicalDpiX() / 288.0);
}

void PainterCanvas::drawRect(const QRectF &rect)
{
    m_painter.setPen(QPen(Qt::black, thinLine(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
}

void PainterCanvas::fillRect(const QRectF &rect)
{
    m_painter.fillRect(rect, QColor::fromRgba(m_fill));
}

void PainterCanvas::drawPolygon(const QList<QPointF> &points, quint32 outline)
{
    m_painter.setPen(QPen(QColor::fromRgba(outline), thinLine(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(QColor::fromRgba(m_fill));
    m_painter.drawPolygon(points.constData(), int(points.size()));
}

void PainterCanvas::drawLine(const QLineF &line, quint32 colour)
{
    m_painter.setPen(QPen(QColor::fromRgba(colour), thinLine(), Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(line);
}

void PainterCanvas::drawImageFile(const QRectF &rect, const QString &path, const QRectF &source)
{
    // Read as every whole file is (WholeRead.h): a pipe at the name is not
    // waited on, and anything but a file draws nothing. The pictures pages
    // draw are logos, so a picture file is bound as the logo is; a larger
    // one draws nothing.
    drawImageData(rect, ReadWhole(path, LogoFile::MaxBytes).bytes, source);
}

void PainterCanvas::drawImageData(const QRectF &rect, const QByteArray &encoded, const QRectF &source)
{
    drawImage(rect, QImage::fromData(encoded), source);
}

void PainterCanvas::drawImage(const QRectF &rect, const QImage &image, const QRectF &source)
{
    if (image.isNull())
        return;
    m_painter.drawImage(rect, image, source.isEmpty() ? QRectF(image.rect()) : source);
}

void PainterCanvas::newPage()
{
    if (m_pages)
        m_pages->newPage();
}
