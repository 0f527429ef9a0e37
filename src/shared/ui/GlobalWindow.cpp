#include "shared/ui/GlobalWindow.h"

#include "shared/ui/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QShowEvent>

GlobalWindow::GlobalWindow(QWidget *parent) : QWidget(parent, Qt::Window) {}

GlobalWindow::~GlobalWindow()
{
    Forms::forgetGlobal(this);
}

void GlobalWindow::ensureBuilt() const
{
    if (m_built)
        return;
    // Marked first: the building window looks its own controls up by name
    // (field behaviour, hints) while they go up.
    auto *self = const_cast<GlobalWindow *>(this);
    self->m_built = true;
    self->buildControls();
}

void GlobalWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        ensureBuilt();
        if (m_maximised) {
            // As QWidget::showMaximized(): the state goes to the window
            // system with the window's first map request, not after it.
            setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen))
                           | Qt::WindowMaximized);
        }
    }
    QWidget::setVisible(visible);
}

void GlobalWindow::showWindow()
{
    show();
    raise();
    activateWindow();
}

void GlobalWindow::handOverTo(QStringView globalName)
{
    if (GlobalWindow *next = Forms::global(globalName))
        next->showWindow();
    else
        qWarning("No global window %s to hand over to", qPrintable(globalName.toString()));
    hide();
}

void GlobalWindow::FormClose()
{
    handOverTo(Forms::startMenu);
}

void GlobalWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    if (!m_maximised)
        return;
    // What the window and its show handler changed (pictures, panels) is
    // laid out now, before the window system maps the window. Laid out
    // later, a layout that grows makes Qt resize the window to its new
    // minimum size while the window manager is still maximising it, and
    // the window manager takes that request as the end of the maximised
    // state: openbox left the computer editor at 776 x 555 so, one start
    // in four.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *windowLayout = layout())
        windowLayout->activate();
}

void GlobalWindow::closeEvent(QCloseEvent *event)
{
    // A close handler reads the window's controls, also when the window was
    // never shown.
    ensureBuilt();
    FormClose();
    event->accept();
}
