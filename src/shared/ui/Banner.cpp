#include "shared/ui/Banner.h"

#include "shared/ui/WindowFont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace Banner {

QFrame *WhiteBand(const QString &name, QHBoxLayout *&row)
{
    auto *band = new QFrame;
    band->setObjectName(name);
    band->setAutoFillBackground(true);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    band->setPalette(white);
    row = new QHBoxLayout(band);
    row->setContentsMargins(10, 4, 10, 4);
    return band;
}

QLabel *Title(const QString &text, const QColor &colour)
{
    auto *title = new QLabel(text);
    title->setObjectName(QStringLiteral("imgLogo"));
    title->setFont(VerdanaFont(24, true));
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, colour);
    title->setPalette(colours);
    return title;
}

}  // namespace Banner
