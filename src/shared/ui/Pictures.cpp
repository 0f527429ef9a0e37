#include "shared/ui/Pictures.h"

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
