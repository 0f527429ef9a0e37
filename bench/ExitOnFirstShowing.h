#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>

// Ends the process the moment its window has been painted for the first
// time, that is, when the user would see it. The process leaves at once,
// without tearing anything down, so that what is timed is the way to the
// first window and nothing after it.
class ExitOnFirstShowing : public QObject {
public:
    explicit ExitOnFirstShowing(QWidget &window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Leave once this paint has been delivered.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};
