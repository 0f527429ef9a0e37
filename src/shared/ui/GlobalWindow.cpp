#include "shared/ui/GlobalWindow.h"

#include "shared/ui/Forms.h"

#include <QCloseEvent>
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
    if (visible)
        ensureBuilt();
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
    if (!event->spontaneous())
        FormShow();
}

void GlobalWindow::closeEvent(QCloseEvent *event)
{
    // A close handler reads the window's controls, also when the window was
    // never shown.
    ensureBuilt();
    FormClose();
    event->accept();
}

void GlobalWindow::maximiseOnShowing()
{
    setAttribute(Qt::WA_Resized);
    setWindowState(Qt::WindowMaximized);
    setAttribute(Qt::WA_Resized, false);
}
