#include "shared/ui/FixedWindow.h"

#include <QCloseEvent>
#include <QObject>
#include <QWidget>

namespace FixedWindow {

namespace {

// Refuses the close events that come from the window system (its close
// button, Alt+F4); the program's own close() sends one that is not
// spontaneous, and passes.
class WindowSystemCloseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

Qt::WindowFlags Flags(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void Apply(QWidget &window)
{
    const Qt::WindowType type = window.windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window.setWindowFlags(Flags(type));
    auto *refusal = new WindowSystemCloseRefusal(&window);
    window.installEventFilter(refusal);
}

}  // namespace FixedWindow
