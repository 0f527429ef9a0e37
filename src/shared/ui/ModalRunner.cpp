#include "shared/ui/ModalRunner.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends a local event loop when its window is hidden by the program (closed,
// or hidden by a handler) or destroyed. A window minimised by the user is
// hidden spontaneously and keeps the loop running.
class LoopUntilHidden : public QObject {
public:
    LoopUntilHidden(QWidget &window, QEventLoop &loop) : m_loop(loop)
    {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

class NestedLoop : public ModalBackend {
public:
    void run(QWidget &window) override
    {
        if (auto *dialog = qobject_cast<QDialog *>(&window)) {
            dialog->exec();
            return;
        }
        QPointer<QWidget> guard(&window);
        QEventLoop loop;
        LoopUntilHidden watcher(window, loop);
        window.show();
        if (guard && window.isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
};

NestedLoop nestedLoop;
ModalBackend *currentBackend = &nestedLoop;

// A fresh window is created as a child of its opener; it still has to be a
// window of its own above the opener, blocking the rest of the program.
void makeModalWindow(QWidget &window)
{
    if (!window.isWindow())
        window.setWindowFlags(window.windowFlags() | Qt::Dialog);
    window.setWindowModality(Qt::ApplicationModal);
}

} // namespace

void ModalRunner::run(QWidget &window)
{
    makeModalWindow(window);
    currentBackend->run(window);
}

ModalBackend *ModalRunner::setBackend(ModalBackend *backend)
{
    ModalBackend *previous = currentBackend == &nestedLoop ? nullptr : currentBackend;
    currentBackend = backend ? backend : &nestedLoop;
    return previous;
}
