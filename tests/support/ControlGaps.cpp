#include "support/ControlGaps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

// A control a user reads, types in or clicks. A label counts when it shows
// something: a text, a picture, or a box of its own, as an amount does
// while it is empty.
bool IsControl(const QWidget &widget)
{
    if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        return !label->text().isEmpty() || !label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame
               || !label->styleSheet().isEmpty();
    }
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QComboBox *>(&widget)
           || qobject_cast<const QAbstractButton *>(&widget);
}

// Whether a control of `area` holds `widget`: its parts are not controls
// of their own.
bool InsideAControl(const QWidget &widget, const QWidget &area)
{
    for (const QWidget *up = widget.parentWidget(); up && up != &area; up = up->parentWidget()) {
        if (IsControl(*up))
            return true;
    }
    return false;
}

QString NameOf(const QWidget &control)
{
    if (!control.objectName().isEmpty())
        return control.objectName();
    if (auto *label = qobject_cast<const QLabel *>(&control))
        return QStringLiteral("label «%1»").arg(label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(&control))
        return QStringLiteral("button «%1»").arg(button->text());
    return QString::fromLatin1(control.metaObject()->className());
}

// The pixels between two spans [a, a + aLength) and [b, b + bLength) of one
// direction; negative where they overlap.
int Between(int a, int aLength, int b, int bLength)
{
    return std::max(b - (a + aLength), a - (b + bLength));
}

}  // namespace

std::string Describe(const CrowdedPair &pair)
{
    const auto at = [](const QRect &r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 %2 and %3 %4: %5 px")
        .arg(pair.first, at(pair.firstAt), pair.second, at(pair.secondAt))
        .arg(pair.gap)
        .toStdString();
}

std::vector<CrowdedPair> CrowdedControls(QWidget &area, int least)
{
    QWidget *window = area.window();
    struct Control {
        const QWidget *widget;
        QRect at;
    };
    std::vector<Control> controls;
    for (QWidget *widget : area.findChildren<QWidget *>()) {
        if (!IsControl(*widget) || !widget->isVisibleTo(window) || widget->size().isEmpty()
            || InsideAControl(*widget, area))
            continue;
        controls.push_back({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
    }

    std::vector<CrowdedPair> crowded;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect &a = controls[i].at;
            const QRect &b = controls[j].at;
            const int across = Between(a.x(), a.width(), b.x(), b.width());
            const int down = Between(a.y(), a.height(), b.y(), b.height());
            // Apart in one direction by `least` pixels or more: not
            // neighbours, or neighbours far enough apart.
            if (across >= least || down >= least)
                continue;
            const bool leftFirst = a.x() <= b.x();
            const Control &first = leftFirst ? controls[i] : controls[j];
            const Control &second = leftFirst ? controls[j] : controls[i];
            crowded.push_back({NameOf(*first.widget), NameOf(*second.widget), first.at, second.at,
                               std::max(across, down)});
        }
    }
    return crowded;
}
