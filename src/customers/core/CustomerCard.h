#pragma once

#include "shared/core/CardPrintLayout.h"

#include <QList>
#include <QString>

#include <functional>

// The printed card of the customer editor: its title and its 20 lines, each
// value the trimmed text of the editor's controls (textOf gives a control's
// text by name), so a card is printed as it is on screen, saved or not. The
// address, the credit card and the hardware are built from their parts even
// when the parts are empty; the two marks and the attachments are not
// printed.
namespace CustomerCard {

inline const QString CardTitle = QStringLiteral("SCHEDA CLIENTE");
QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf);

}  // namespace CustomerCard
