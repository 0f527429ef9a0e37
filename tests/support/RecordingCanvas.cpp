/*
 * Records each drawing call as a Call in order, stamped with the font, fill and page in force, so
 * tests read back what a page drew instead of its pixels. RecordingPrinter installs itself as
 * PrintService's backend while it lives, answers print dialogs from a queue of scripted answers,
 * and gives each printed copy a fresh RecordingCanvas, portrait or landscape, for the draw job to
 * paint on.
 */
#include "RecordingCanvas.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

double RecordingCanvas::textHeight(const QString &text) const
{
    // Lines are counted by newlines: "a\nb" at 10 points is 2 × 10 × UnitsPerPoint high.
    const qsizetype lines = text.count(u'\n') + 1;
    return m_font.size * UnitsPerPoint * static_cast<double>(lines);
}

RecordingCanvas::Call &RecordingCanvas::record(Call::Op op, const QRectF &rect, const QString &text)
{
    // Callers set the fields particular to their call through the returned reference at once,
    // before anything else is recorded.
    m_calls.push_back(Call{op, rect, text, m_font, m_fill, {}, {}, m_page, {}, 0});
    return m_calls.back();
}

void RecordingCanvas::drawText(const QRectF &rect, const QString &text, TextPlacement placement)
{
    record(Call::Op::Text, rect, text).placement = placement;
}

void RecordingCanvas::drawPolygon(const QList<QPointF> &points, quint32 outline)
{
    QRectF bounds;
    if (!points.isEmpty()) {
        double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
        for (const QPointF &p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // The box spanning all points; an empty list gives a null rectangle.
        bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    Call &call = record(Call::Op::Polygon, bounds);
    call.points = points;
    call.outline = outline;
}

void RecordingCanvas::drawLine(const QLineF &line, quint32 colour)
{
    // normalized() keeps the box's width and height positive for lines drawn leftward or upward.
    Call &call = record(Call::Op::Line, QRectF(line.p1(), line.p2()).normalized());
    call.points = {line.p1(), line.p2()};
    call.outline = colour;
}

void RecordingCanvas::drawImageFile(const QRectF &rect, const QString &path, const QRectF &source)
{
    record(Call::Op::Image, rect, path).source = source;
}

void RecordingCanvas::drawImageData(const QRectF &rect, const QByteArray &, const QRectF &source)
{
    record(Call::Op::Image, rect).source = source;
}

void RecordingCanvas::newPage()
{
    // The NewPage call carries the page it ends; calls after it carry the next number.
    record(Call::Op::NewPage, {});
    ++m_page;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::texts() const
{
    std::vector<Call> texts;
    for (const Call &call : m_calls) {
        if (call.op == Call::Op::Text)
            texts.push_back(call);
    }
    return texts;
}

QStringList RecordingCanvas::textStrings() const
{
    QStringList strings;
    for (const Call &call : texts())
        strings.append(call.text);
    return strings;
}

RecordingPrinter::RecordingPrinter() : m_previous(PrintService::setBackend(this)) {}

RecordingPrinter::~RecordingPrinter()
{
    // Puts back the backend in place before, so nested printers end in reverse order.
    PrintService::setBackend(m_previous);
}

std::optional<int> RecordingPrinter::printDialog(QWidget *, int copies)
{
    m_dialogs.append(copies);
    // An unscripted dialog fails the test and answers as cancelled; KeepCopies answers with the
    // copies asked.
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return std::nullopt;
    }
    const std::optional<int> answer = m_script.front();
    m_script.pop_front();
    if (answer == KeepCopies)
        return copies;
    return answer;
}

bool RecordingPrinter::print(int copies, PageOrientation orientation, const DrawJob &drawJob)
{
    m_prints.append({copies, orientation});
    // A refusal is still recorded and draws nothing; it reports success only when fewer than one
    // copy was asked.
    if (m_refusing)
        return copies < 1;
    // One printer for the whole program: an orientation left unchanged is
    // the one the last print set.
    if (orientation != PageOrientation::Unchanged)
        m_landscape = orientation == PageOrientation::Landscape;
    for (int copy = 0; copy < copies; ++copy) {
        // Landscape canvases swap A4 width and height; zero copies make no job and still succeed.
        m_jobs.push_back(m_landscape ? std::make_unique<RecordingCanvas>(RecordingCanvas::A4Height,
                                                                         RecordingCanvas::A4Width)
                                     : std::make_unique<RecordingCanvas>());
        drawJob(*m_jobs.back());
    }
    return true;
}
