#include "shared/ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace Accessibility {

namespace {

// The mark a control carries, as dynamic properties; the interface reads
// them each time it is asked, so it always answers for the control as it is.
constexpr char KindProperty[] = "tecnodeskAccessible";
constexpr char CaptionProperty[] = "tecnodeskAccessibleCaption";
constexpr char WhenEmptyProperty[] = "tecnodeskAccessibleWhenEmpty";

enum Kind { Memory = 1, Captioned, ComboEdit };

// The program's own interfaces, told apart from Qt's.
class OwnInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

// A label of program memory: an invisible filler with nothing to read.
class MemoryLabelInterface : public OwnInterface {
public:
    explicit MemoryLabelInterface(QLabel *label) : OwnInterface(label, QAccessible::Client) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QStringList actionNames() const override { return {}; }
};

// A label read as its caption followed by what it shows.
class CaptionedLabelInterface : public OwnInterface {
public:
    explicit CaptionedLabelInterface(QLabel *label) : OwnInterface(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString shown = label()->text();
        switch (kind) {
        case QAccessible::Name: {
            const QString said = shown.isEmpty() ? label()->property(WhenEmptyProperty).toString() : shown;
            const QString caption = label()->property(CaptionProperty).toString();
            return said.isEmpty() ? caption : caption + u' ' + said;
        }
        case QAccessible::Value:
            return shown;
        default:
            return QAccessibleWidget::text(kind);
        }
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(object()); }
};

// A combo box named by its accessible name or its buddy label, with its
// text as its value; its children are the drop-down list and, when it is
// editable, the edit, as Qt's own combo box has them.
class ComboEditInterface : public OwnInterface {
public:
    explicit ComboEditInterface(QComboBox *combo) : OwnInterface(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(kind);
            return name.isEmpty() ? current() : name;
        }
        case QAccessible::Value:
            return current();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return edit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && edit())
            return QAccessible::queryAccessibleInterface(edit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (edit() && child->object() == edit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = edit() != nullptr;
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(object()); }
    QLineEdit *edit() const { return combo()->isEditable() ? combo()->lineEdit() : nullptr; }
    QString current() const { return edit() ? edit()->text() : combo()->currentText(); }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (!object)
        return nullptr;
    switch (object->property(KindProperty).toInt()) {
    case Memory:
        if (auto *label = qobject_cast<QLabel *>(object))
            return new MemoryLabelInterface(label);
        break;
    case Captioned:
        if (auto *label = qobject_cast<QLabel *>(object))
            return new CaptionedLabelInterface(label);
        break;
    case ComboEdit:
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return new ComboEditInterface(combo);
        break;
    default:
        break;
    }
    return nullptr;
}

// Marks the control. The factory goes in with the first mark, after the
// application has put in Qt's own, so that it is asked first. A control
// that changed before it was marked (a text set, items added) may already
// have an interface of Qt's, made for the change's announcement and kept:
// that one is dropped, and the next question gets the program's own.
void Mark(QWidget &control, Kind kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    control.setProperty(KindProperty, int(kind));
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(&control);
    if (current && !dynamic_cast<OwnInterface *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

}  // namespace

QLabel *MemoryLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(parent);
    Mark(*label, Memory);
    label->setObjectName(name);
    label->hide();
    label->setText(text);
    return label;
}

void ReadWithCaption(QLabel &label, const QString &caption, const QString &whenEmpty)
{
    label.setProperty(CaptionProperty, caption);
    label.setProperty(WhenEmptyProperty, whenEmpty);
    Mark(label, Captioned);
}

void AnnounceByName(QComboBox &combo)
{
    Mark(combo, ComboEdit);
    if (QLineEdit *edit = combo.lineEdit())
        edit->setAccessibleName(combo.accessibleName());
}

}  // namespace Accessibility
