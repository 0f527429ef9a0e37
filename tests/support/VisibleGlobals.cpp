#include "VisibleGlobals.h"

#include "shared/ui/Forms.h"

QStringList VisibleGlobals()
{
    QStringList visible;
    for (GlobalWindow *window : Forms::globals()) {
        if (window->isVisible())
            visible << window->objectName();
    }
    return visible;
}
