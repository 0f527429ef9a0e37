#include "shared/ui/WindowFont.h"

#include <QFontDatabase>

#include <algorithm>

QStringList InstalledFace(const QStringList &families)
{
    // Only the first installed face is named. Given a missing face, the font
    // engine would first ask the system for that face's own substitutes, a
    // costly query paid by every window that opens such a font; naming the
    // installed face opens it directly. With none installed the whole list
    // goes to Qt, which then substitutes as it can. The installed faces are
    // looked up in the font database's list: QFontDatabase::hasFamily asks
    // fontconfig to resolve each name as an alias first, about 0.2 ms a
    // name, paid by the login window at start-up.
    const QStringList available = QFontDatabase::families();
    const auto installed = std::find_if(families.begin(), families.end(), [&available](const QString &family) {
        return available.contains(family, Qt::CaseInsensitive);
    });
    return installed != families.end() ? QStringList{*installed} : families;
}

QFont WindowFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(InstalledFace(families));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont VerdanaFont(int pixelSize, bool bold)
{
    return WindowFont({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
                      pixelSize, bold);
}
