#include "shared/ui/Pictures.h"

#include "shared/ui/FieldBehaviour.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

// Outside any namespace, as the resource's own initialiser is.
static void InitSharedPictures()
{
    Q_INIT_RESOURCE(dialogs);
}

QString Pictures::path(const QString &name)
{
    return u":/dialogs/"_s + name;
}

void Pictures::registerShared()
{
    static const bool registered = [] {
        InitSharedPictures();
        return true;
    }();
    Q_UNUSED(registered);
}

QIcon Pictures::icon(const QString &name)
{
    registerShared();
    return QIcon(path(name));
}

QPushButton *Pictures::button(const QString &name, const QString &picture, const QString &text, int size)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    FieldBehaviour::commitOnPress(button);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(size, size));
    if (!picture.isEmpty())
        button->setIcon(icon(picture));
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}
