#pragma once

#include "shared/core/Canvas.h"

#include <QFont>

class QImage;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The canvas of a real page: draws through a painter that is active on a
// printer or a PDF writer, or on any other paint device (a window, a
// picture), which then has a single page.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter &painter, QPagedPaintDevice &device);
    PainterCanvas(QPainter &painter, QPaintDevice &device);

    double pageWidth() const override;
    double pageHeight() const override;
    void setFillColour(quint32 argb) override;
    void setFont(const CanvasFont &font) override;
    CanvasFont font() const override { return m_font; }
    double textHeight(const QString &text) const override;
    void drawText(const QRectF &rect, const QString &text, TextPlacement placement = {}) override;
    void drawRect(const QRectF &rect) override;
    void fillRect(const QRectF &rect) override;
    void drawPolygon(const QList<QPointF> &points, quint32 outline) override;
    void drawLine(const QLineF &line, quint32 colour) override;
    void drawImageFile(const QRectF &rect, const QString &path, const QRectF &source = {}) override;
    void drawImageData(const QRectF &rect, const QByteArray &encoded, const QRectF &source = {}) override;
    void newPage() override;

    // The font as the painter draws it.
    static QFont qtFont(const CanvasFont &font);

private:
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source);
    // The width of the widest line of the text in the font.
    double widestLine(const QString &text, const CanvasFont &font) const;
    // Each line of the text cut to the characters that fit the width whole.
    QString cutTo(const QString &text, qreal width) const;
    qreal thinLine() const;

    QPainter &m_painter;
    QPaintDevice &m_device;
    QPagedPaintDevice *m_pages = nullptr;
    CanvasFont m_font;
    quint32 m_fill = CanvasColour::Black;
};
