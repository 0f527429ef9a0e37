#pragma once

#include "shared/core/Canvas.h"
#include "shared/ui/PrintService.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// A canvas that draws nothing and records every call, each drawing with the
// font and fill colour in force at that moment. Text heights are fixed so
// that layouts can be checked by numbers: 20 device units per point of font
// size for each line (a 10-point line is 200 units high), bold or not.
class RecordingCanvas : public Canvas {
public:
    // An A4 page's printable area at 1200 dots per inch, about.
    static constexpr double A4Width = 9600;
    static constexpr double A4Height = 13600;
    static constexpr double UnitsPerPoint = 20;

    struct Call {
        enum class Op { Text, Rect, FillRect, Image, NewPage, Polygon, Line };
        Op op;
        QRectF rect;
        QString text;  // the text, or the image's file (empty for image bytes)
        CanvasFont font;
        quint32 fill = CanvasColour::Black;
        TextPlacement placement;
        QRectF source;  // images: the region of the picture
        int page = 1;   // the page it was drawn on
        QList<QPointF> points;  // polygons: the corners; lines: the two ends
        quint32 outline = 0;    // polygons: the outline; lines: the line's colour
    };

    explicit RecordingCanvas(double width = A4Width, double height = A4Height)
        : m_width(width), m_height(height)
    {
    }

    double pageWidth() const override { return m_width; }
    double pageHeight() const override { return m_height; }
    void setFillColour(quint32 argb) override { m_fill = argb; }
    void setFont(const CanvasFont &font) override { m_font = font; }
    CanvasFont font() const override { return m_font; }
    double textHeight(const QString &text) const override;
    void drawText(const QRectF &rect, const QString &text, TextPlacement placement = {}) override;
    void drawRect(const QRectF &rect) override { record(Call::Op::Rect, rect); }
    void fillRect(const QRectF &rect) override { record(Call::Op::FillRect, rect); }
    void drawPolygon(const QList<QPointF> &points, quint32 outline) override;
    void drawLine(const QLineF &line, quint32 colour) override;
    void drawImageFile(const QRectF &rect, const QString &path, const QRectF &source = {}) override;
    void drawImageData(const QRectF &rect, const QByteArray &encoded, const QRectF &source = {}) override;
    void newPage() override;

    const std::vector<Call> &calls() const { return m_calls; }
    // Only the texts, in drawing order.
    std::vector<Call> texts() const;
    QStringList textStrings() const;
    int pages() const { return m_page; }

private:
    Call &record(Call::Op op, const QRectF &rect, const QString &text = {});

    double m_width;
    double m_height;
    CanvasFont m_font;
    quint32 m_fill = CanvasColour::Black;
    int m_page = 1;
    std::vector<Call> m_calls;
};

// Stands in for the program's printer while it lives: answers the print
// dialog from a script and records every print job on a RecordingCanvas, an
// A4 page, turned for landscape (and left as the last print set it when the
// orientation is unchanged).
// A dialog the script does not answer fails the test and is cancelled.
class RecordingPrinter : public PrintBackend {
public:
    struct Print {
        int copies;
        PageOrientation orientation;
    };

    RecordingPrinter();
    ~RecordingPrinter() override;
    RecordingPrinter(const RecordingPrinter &) = delete;
    RecordingPrinter &operator=(const RecordingPrinter &) = delete;

    // The dialog closes with this number of copies.
    void confirmDialog(int copies) { m_script.push_back(copies); }
    // The dialog closes with the number of copies it was given.
    void confirmDialog() { m_script.push_back(KeepCopies); }
    void cancelDialog() { m_script.push_back(std::nullopt); }
    // From now on the printer refuses every print: nothing is drawn and the
    // print fails, as a printer that cannot be opened.
    void refuseJobs() { m_refusing = true; }

    // The number of copies each dialog was shown with.
    const QList<int> &dialogs() const { return m_dialogs; }
    const QList<Print> &prints() const { return m_prints; }
    // One canvas per print job, in order.
    const std::vector<std::unique_ptr<RecordingCanvas>> &jobs() const { return m_jobs; }

    std::optional<int> printDialog(QWidget *parent, int copies) override;
    bool print(int copies, PageOrientation orientation, const DrawJob &drawJob) override;

private:
    static constexpr int KeepCopies = -1000;

    PrintBackend *m_previous;
    std::deque<std::optional<int>> m_script;
    bool m_landscape = false;
    bool m_refusing = false;
    QList<int> m_dialogs;
    QList<Print> m_prints;
    std::vector<std::unique_ptr<RecordingCanvas>> m_jobs;
};
