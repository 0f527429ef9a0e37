#include "shared/ui/HintLine.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Controls that keep whatever hint the line shows: the fields people type in.
bool keepsHint(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget);
}

}  // namespace

HintLine *HintLine::install(QWidget *window, QLabel *line, const Table &hints)
{
    return new HintLine(window, line, hints);
}

HintLine::HintLine(QWidget *window, QLabel *line, const Table &hints)
    : QObject(window), m_window(window), m_line(line)
{
    for (const auto &[name, hint] : hints)
        m_hints.insert(name, hint);
    watch(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        watch(child);
}

void HintLine::watch(QWidget *widget)
{
    // Mouse moves reach a widget without a button pressed only when it
    // tracks the mouse.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool HintLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *widget = static_cast<QWidget *>(watched);
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // A move that a child lets through reaches its parents too; it is
        // handled once, by the control right under the mouse.
        QWidget *under = m_window->childAt(m_window->mapFromGlobal(global));
        if (widget == (under ? under : m_window))
            pointAt(widget);
    }
    return false;
}

// The control under the mouse speaks for itself, or through the nearest
// control around it that has a hint (a picture inside a button).
void HintLine::pointAt(QWidget *widget)
{
    for (QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
        if (const auto hint = m_hints.constFind(w->objectName()); hint != m_hints.constEnd()) {
            m_line->setText(*hint);
            return;
        }
        if (keepsHint(w))
            return;
    }
    m_line->clear();
}
