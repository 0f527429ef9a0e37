// Loaded into each program the start-up benchmark launches (LD_PRELOAD), so
// that the program itself, the one users start, carries nothing for it.
// When the first window is painted, that is when the user would see it, it
// writes the window's objectName and a line feed to standard output and
// ends the process on the spot, without tearing anything down: what is
// timed is the way to the first window and nothing after it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

class FirstWindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType()
            || !static_cast<QWidget *>(watched)->isWindow()) {
            return false;
        }
        m_seen = true;
        const QByteArray line = watched->objectName().toUtf8() + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            std::_Exit(3);
        // Leave once this paint has been delivered.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    bool m_seen = false;
};

void watchForTheFirstWindow()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstWindowWatch(application));
}

}  // namespace

// Runs as the program's application object is created.
Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstWindow)
