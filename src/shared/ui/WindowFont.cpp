#include "shared/ui/WindowFont.h"

#include <QFontDatabase>

#include <algorithm>

QStringList InstalledFace(const QStringList &families)
{
    // Only the first installed face is named. Given a missing face, the font
    // engine would first ask the system for that face's own substitutes, a
    // costly query paid by every window that opens such a font; naming the
    // installed face opens it directly. With none installed the whole list
    // goes to Qt, which then substitutes as it can.
    const auto installed = std::find_if(families.begin(), families.end(),
                                        [](const QString &family) { return QFontDatabase::hasFamily(family); });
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
