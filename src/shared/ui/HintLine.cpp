#include "shared/ui/HintLine.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

// Controls that keep whatever hint the line shows: the fields people type in.
bool keepsHint(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget);
}

// The lines `text` takes when broken at blanks to `width` pixels; a word
// wider than the line counts as a line that does not fit (a large number).
int LinesOf(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    int lines = words.isEmpty() ? 0 : 1;
    QString current;
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) > width)
            return 1000;
        const QString longer = current.isEmpty() ? word : current + u' ' + word;
        if (metrics.horizontalAdvance(longer) <= width) {
            current = longer;
        } else {
            ++lines;
            current = word;
        }
    }
    return lines;
}

}  // namespace

const QColor HintLine::kBarColour(0x6A, 0x5A, 0xCD);

HintLine *HintLine::install(QWidget *window, QLabel *line, const Table &hints)
{
    return new HintLine(window, line, hints);
}

HintLine::HintLine(QWidget *window, QLabel *line, const Table &hints)
    : QObject(window), m_window(window), m_line(line), m_font(line->font())
{
    // The text has the whole of the line's room: a label with a frame or
    // padding would otherwise indent it by half an "x" as well, which the
    // fitting below does not count.
    m_line->setIndent(0);
    // After the window's own rules for the line, so the colours are these.
    m_line->setStyleSheet(m_line->styleSheet()
                          + QStringLiteral("\nQLabel { background-color: %1; color: white; }").arg(kBarColour.name()));
    for (const auto &[name, hint] : hints)
        m_hints.insert(name, hint);
    watch(window);
    fit();
}

QStringList HintLine::hints() const
{
    QStringList texts;
    for (const QString &hint : m_hints) {
        if (!texts.contains(hint))
            texts << hint;
    }
    return texts;
}

HintLine::Fit HintLine::FitText(const QString &text, const QFont &font, QSize room)
{
    Fit fit{font, false};
    if (text.isEmpty() || room.width() <= 0)
        return fit;
    const qreal start = font.pointSizeF() > 0 ? font.pointSizeF() : kSmallestPoints;
    // One line first, as large as it goes; then two.
    for (const int lines : {1, 2}) {
        for (qreal points = start; points >= kSmallestPoints - 0.01; points -= 0.5) {
            QFont candidate = font;
            candidate.setPointSizeF(points);
            const QFontMetricsF metrics(candidate);
            const bool high = lines == 1 || lines * metrics.lineSpacing() <= room.height();
            if (high && LinesOf(text, metrics, room.width()) <= lines)
                return {candidate, lines == 2};
        }
    }
    fit.font.setPointSizeF(kSmallestPoints);
    fit.twoLines = true;
    return fit;
}

void HintLine::show(const QString &text)
{
    m_line->setText(text);
    fit();
}

void HintLine::fit()
{
    // Room for two lines of the smallest font, or one of the line's own,
    // whichever is taller, whatever the hint: the window does not move when
    // a long hint comes up.
    QFont smallest = m_font;
    smallest.setPointSizeF(kSmallestPoints);
    const int twoLines = 2 * QFontMetrics(smallest).lineSpacing();
    const int oneLine = QFontMetrics(m_font).lineSpacing();
    const QMargins margins = m_line->contentsMargins();
    m_line->setMinimumHeight(std::max(twoLines, oneLine) + margins.top() + margins.bottom());

    const Fit chosen = FitText(m_line->text(), m_font, m_line->contentsRect().size());
    m_line->setWordWrap(chosen.twoLines);
    if (m_line->font() != chosen.font)
        m_line->setFont(chosen.font);
}

void HintLine::watch(QWidget *widget)
{
    // Mouse moves reach a widget without a button pressed only when it
    // tracks the mouse. Installing the filter again on a widget already
    // watched leaves it installed once.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.append(widget);
    for (QWidget *each : widgets) {
        each->setMouseTracking(true);
        each->installEventFilter(this);
    }
}

bool HintLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        // A control put into the window after the line was installed (a
        // picture an editor adds to the card) is watched as well, with
        // whatever it holds; one still being made gets its own children
        // through this same event.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            watch(static_cast<QWidget *>(child));
    } else if (event->type() == QEvent::MouseMove) {
        auto *widget = static_cast<QWidget *>(watched);
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // A move that a child lets through reaches its parents too; it is
        // handled once, by the control right under the mouse. A window the
        // window owns (a dialog it opens) is watched with its children, but
        // never found under the mouse here: its moves are its own.
        QWidget *under = m_window->childAt(m_window->mapFromGlobal(global));
        if (widget == (under ? under : m_window))
            pointAt(widget);
    } else if (watched == m_line && (event->type() == QEvent::Resize || event->type() == QEvent::Polish)) {
        fit();
    }
    return false;
}

// The control under the mouse speaks for itself, or through the nearest
// control around it that has a hint (a picture inside a button).
void HintLine::pointAt(QWidget *widget)
{
    for (QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
        if (const auto hint = m_hints.constFind(w->objectName()); hint != m_hints.constEnd()) {
            show(*hint);
            return;
        }
        if (keepsHint(w))
            return;
    }
    show(QString());
}
