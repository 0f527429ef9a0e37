#include "shared/ui/GlobalWindow.h"

#include "shared/ui/Forms.h"

#include <QCloseEvent>
#include <QShowEvent>

GlobalWindow::GlobalWindow(QWidget *parent) : QWidget(parent, Qt::Window) {}

GlobalWindow::~GlobalWindow()
{
    Forms::forgetGlobal(this);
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
    FormClose();
    event->accept();
}

void GlobalWindow::maximiseOnShowing()
{
    setAttribute(Qt::WA_Resized);
    setWindowState(Qt::WindowMaximized);
    setAttribute(Qt::WA_Resized, false);
}
