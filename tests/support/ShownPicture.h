#pragma once

#include "shared/ui/Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdlib>

// Whether two drawings are one picture. A picture drawn with letters may
// come out a shade apart from one draw to the next (the glyphs' first draw
// is not cached yet), so the two images are compared pixel by pixel with a
// little latitude: no two of the program's pictures are that close.
inline bool SamePicture(const QImage &first, const QImage &second)
{
    const QImage shown = first.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = second.convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull() || drawn.isNull() || shown.size() != drawn.size())
        return false;
    int apart = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            const int difference = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                                   + std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
            if (difference > 96)
                ++apart;
        }
    }
    return apart * 50 <= shown.width() * shown.height();
}

// Whether a button shows the program's picture `name` at its icon size.
inline bool ShowsPicture(const QAbstractButton &button, const QString &name)
{
    return SamePicture(button.icon().pixmap(button.iconSize()).toImage(),
                       Pictures::icon(name).pixmap(button.iconSize()).toImage());
}

// The name of the program's picture ("guida.svg") that `shown` is, drawn at
// its size; empty when it is none of them, such as a desktop theme's icon.
// The pictures an area adds are known once the area has registered them.
inline QString OwnPictureOf(const QPixmap &shown)
{
    Pictures::registerShared();
    const QString folder = Pictures::path(QString());
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        if (SamePicture(shown.toImage(), Pictures::icon(name).pixmap(shown.deviceIndependentSize().toSize()).toImage()))
            return name;
    }
    return {};
}
