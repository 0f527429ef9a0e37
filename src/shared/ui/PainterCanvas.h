#pragma once

#include "shared/core/Canvas.h"

#include <QFont>

class QImage;
class QPagedPaintDevice;
class QPainter;

// The canvas of a real page: draws through a painter that is active on a
// printer or a PDF writer.
class PainterCanvas : public Canvas {
public:
    PainterCanvas(QPainter &painter, QPagedPaintDevice &device);

    double pageWidth() const override;
    double pageHeight() const override;
    void setFillColour(quint32 argb) override;
    void setFont(const CanvasFont &font) override;
    CanvasFont font() const override { return m_font; }
    double textHeight(const QString &text) const override;
    void drawText(const QRectF &rect, const QString &text, TextPlacement placement = {}) override;
    void drawRect(const QRectF &rect) override;
    void fillRect(const QRectF &rect) override;
    void drawImageFile(const QRectF &rect, const QString &path, const QRectF &source = {}) override;
    void drawImageData(const QRectF &rect, const QByteArray &encoded, const QRectF &source = {}) override;
    void newPage() override;

    // The font as the painter draws it.
    static QFont qtFont(const CanvasFont &font);

private:
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source);

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    CanvasFont m_font;
    quint32 m_fill = CanvasColour::Black;
};
