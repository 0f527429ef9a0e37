#include "shared/ui/RecordEditor.h"

#include "shared/ui/Backdrop.h"

#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>

// The light gradient of an editor: from white at the top to a light steel
// blue at the bottom. The card and its scroll area let it through; the
// card's sections keep their grey, and the command column stands white
// around its commands.

namespace {

const QColor kTop(Qt::white);
const QColor kBottom(0xB0, 0xC4, 0xDE);  // light steel blue

void Fill(QWidget &widget, const QColor &colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, colour);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

}  // namespace

void RecordEditor::showOnLightGradient()
{
    Backdrop::VerticalGradient(*this, kTop, kBottom);
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("panScheda"))) {
        scroll->viewport()->setAutoFillBackground(false);
        if (QWidget *card = scroll->widget()) {
            card->setAutoFillBackground(false);
            for (QGroupBox *section : card->findChildren<QGroupBox *>())
                Fill(*section, palette().color(QPalette::Window));
        }
    }
    if (auto *commands = findChild<QWidget *>(QStringLiteral("panComandi"))) {
        Fill(*commands, Qt::white);
        if (QLayout *layout = commands->layout())
            layout->setContentsMargins(8, 8, 8, 8);
    }
}
