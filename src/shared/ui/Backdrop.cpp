#include "shared/ui/Backdrop.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {

// Paints the gradient as each paint of the window begins, before the
// window's own painting and its children's.
class GradientPainter : public QObject {
public:
    GradientPainter(QWidget &window, const QColor &top, const QColor &bottom)
        : QObject(&window), m_window(window), m_top(top), m_bottom(bottom)
    {
        window.installEventFilter(this);
        window.update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            QPainter painter(&m_window);
            QLinearGradient gradient(0, 0, 0, m_window.height());
            gradient.setColorAt(0, m_top);
            gradient.setColorAt(1, m_bottom);
            painter.fillRect(m_window.rect(), gradient);
        }
        return false;
    }

private:
    QWidget &m_window;
    QColor m_top;
    QColor m_bottom;
};

}  // namespace

void Backdrop::VerticalGradient(QWidget &window, const QColor &top, const QColor &bottom)
{
    new GradientPainter(window, top, bottom);
}
