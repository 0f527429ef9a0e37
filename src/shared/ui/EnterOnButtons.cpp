/*
 * An application-wide event filter turns Return or Enter on a focused, enabled, visible push
 * button into one click, and consumes the key so the dialog's default button never sees it.
 */
#include "shared/ui/EnterOnButtons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterOnButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The keypad's Enter carries KeypadModifier, so only that modifier is allowed; Ctrl+Return
        // and the like pass on.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
            return false;
        // Held keys repeat: the repeats are still swallowed but press nothing, so one hold gives
        // one click.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

void InstallEnterOnButtons(QCoreApplication &app)
{
    app.installEventFilter(new EnterOnButtons(&app));
}
