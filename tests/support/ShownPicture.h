#pragma once

#include "shared/ui/Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <tuple>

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

// Every picture compiled into the program that is registered so far: the
// shared ones (":/dialogs/guida.svg") and those of the areas whose windows
// have been made (":/app/esci.svg"); none of Qt's own resources, such as
// the icons of its styles.
inline QStringList ProgramPictures()
{
    Pictures::registerShared();
    QStringList pictures;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QLatin1String(":/qt-project.org/")))
            pictures << path;
    }
    return pictures;
}

// The program's picture that `shown` is, drawn at its size: its name as
// Pictures names it ("guida.svg") when it lies with the shared pictures,
// else its resource path (":/app/esci.svg"); empty when it is none of them,
// such as a desktop theme's icon.
inline QString OwnPictureOf(const QPixmap &shown)
{
    const QSize size = shown.deviceIndependentSize().toSize();
    // Each picture is drawn once at each size asked.
    static std::map<std::tuple<QString, int, int>, QImage> drawn;
    for (const QString &path : ProgramPictures()) {
        auto [at, added] = drawn.try_emplace({path, size.width(), size.height()});
        if (added)
            at->second = QIcon(path).pixmap(size).toImage();
        if (SamePicture(shown.toImage(), at->second))
            return QFileInfo(path).path() == QLatin1String(":/dialogs") ? QFileInfo(path).fileName() : path;
    }
    return {};
}

// The buttons and labels of `window`, shown in it, whose icon or picture is
// none of the program's own, such as a desktop theme's icon, by name.
inline QStringList ForeignPicturesIn(const QWidget &window)
{
    QStringList foreign;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QPixmap shown;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->icon().isNull())
            shown = button->icon().pixmap(button->iconSize());
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown = label->pixmap();
        if (!shown.isNull() && OwnPictureOf(shown).isEmpty())
            foreign << widget->objectName();
    }
    return foreign;
}
