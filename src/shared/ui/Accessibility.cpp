#include "shared/ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFocusFrame>
#include <QWidget>

namespace {

constexpr char KeptProperty[] = "tecnodesk_keptFromAccessibility";
constexpr char HoldsKeptProperty[] = "tecnodesk_holdsKeptControls";

bool IsKept(const QObject *object)
{
    return object->property(KeptProperty).toBool();
}

// A window, or any control, as Qt presents it, less its kept controls.
class WithoutKeptControls : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    // The children Qt itself would list, in the same order.
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || IsKept(child) || qobject_cast<QFocusFrame *>(child))
                continue;
            const QString name = child->objectName();
            if (name == u"qt_rubberband" || name == u"qt_spinbox_lineedit" ||
                name == u"qt_qmainwindow_extended_splitter")
                continue;
            shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->property(HoldsKeptProperty).toBool())
        return nullptr;
    return new WithoutKeptControls(widget, qobject_cast<QDialog *>(widget) ? QAccessible::Dialog
                                                                            : QAccessible::Client);
}

}  // namespace

void KeepFromAssistiveTechnology(QWidget *control)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    control->setProperty(KeptProperty, true);
    if (QWidget *parent = control->parentWidget())
        parent->setProperty(HoldsKeptProperty, true);
}
