#pragma once

#include "shared/ui/Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdlib>

// Whether a button shows the program's picture `name` at its icon size.
// A picture drawn with letters may come out a shade apart from one draw to
// the next (the glyphs' first draw is not cached yet), so the two images
// are compared pixel by pixel with a little latitude: no two of the
// program's pictures are that close.
inline bool ShowsPicture(const QAbstractButton &button, const QString &name)
{
    const QImage shown = button.icon().pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn =
        Pictures::icon(name).pixmap(button.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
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
