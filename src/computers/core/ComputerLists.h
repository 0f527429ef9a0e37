#pragma once

#include "computers/core/SchedaComputer.h"
#include "shared/core/CardPrintLayout.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The tables of the three list windows over Computer.pro (the finder and
// picker, the computers available now and those to order) and of the
// computer card print.
namespace ComputerLists {

using ListLines::ControlWrite;
using ListLines::CriterionField;
using ListLines::HandBack;

// The finder's criteria in the order of its Enter chain.
const QList<CriterionField> &Criteria();

// One stored field of a record of Computer.pro, trimmed, by its index.
QString Field(const QByteArray &record, int field);

// The line of one record: brand and model, each trimmed and joined by a
// space (30: a card with no brand starts with the space), "  Cod. " code
// (30), "  CPU: " processor (22), "  RAM: " memory (22), "  HD: " disk (21),
// then "  Prezzo: € " and the price as stored, from the 165th character on.
// Only the fields of the line are decoded, straight into the line, so long
// archives list quickly.
QString Line(const QByteArray &record);

// The filters of the two lists: Disponibile is "Sì", or "No". A card with
// anything else is in neither list.
bool AvailableNow(const QByteArray &record);
bool ToOrder(const QByteArray &record);

// The caller keys of the finder, in the order they are compared.
const QStringList &CallerKeys();

// The card loaded into the computer editor, as browsing loads it: every
// field into its control, then the 1-based record number into lblPosizione.
HandBack EditorLoad(const TSchedaComputer &card, qint64 number);

// What the finder hands back for the trimmed caller key: "computer" loads
// the card into the editor; "magazzino", "anagrafica" and "lavoro" copy some
// of its fields into the warehouse, customer and work sheet editors. Any
// other key hands nothing back.
std::optional<HandBack> PickerHandBack(const QString &key, const TSchedaComputer &card,
                                       qint64 number);

// The card print of the computer editor: its title and the 20 lines, from
// the editor's controls (textOf gives a control's text; the check box
// chkDisponibile gives "Sì" or "No").
inline const QString CardTitle = QStringLiteral("SCHEDA COMPUTER");
QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf);

}  // namespace ComputerLists
