#pragma once

#include "warehouse/core/SchedaArticolo.h"
#include "shared/core/CardPrintLayout.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The tables of the list windows over Magazzino.pro (the finder, which the
// item picker shares, and the list of items at or below their minimum
// stock) and of the warehouse card print.
//
// The functions that take a record take one whole record of
// TSchedaArticolo::Size bytes, as the archive gives it; they decode only the
// fields they need, so that long archives list quickly.
namespace ItemLists {

using ListLines::ControlWrite;
using ListLines::CriterionField;
using ListLines::HandBack;

// One stored field of a record, trimmed, by its index.
QString Field(const QByteArray &record, int field);
// The same field as the archive holds it, for the list lines to decode
// straight into the line.
ListLines::StoredField Stored(const QByteArray &record, int field);

// The finder's ten criteria in the order of their Enter chain.
const QList<CriterionField> &Criteria();

// The finder's line, which the item picker shows too: code (30), two blanks,
// make and model (40), "  Prezzo: " price with VAT (15), "  Giacenza: "
// stock.
QString FinderLine(const QByteArray &record);
// The item code a finder line shows: its first column, trimmed. The column
// is as wide as the code's field, so the code is whole.
QString FinderLineCode(const QString &line);
// The under-stock list's line: code (30), two blanks, make and model (40),
// "  Costo: " unit cost (15), "  Giacenza: " stock.
QString UnderStockLine(const QByteArray &record);

// The make and model column: the trimmed make, one blank, the trimmed model,
// the join itself not trimmed again (a card with no make begins with the
// blank).
QString MakeAndModel(const QString &make, const QString &model);

using ListLines::RecordTake;

// The under-stock filter: stock at or below the minimum stock, compared as
// numbers (9 is below 10), a negative stock included.
RecordTake UnderStock(const QByteArray &record);

// The items a list leaves out because a number in them does not read.
class SkippedRecords : public ListLines::SkippedRecords {
public:
    SkippedRecords();
};

// The card loaded into the warehouse editor: every field into its control,
// the attachments and the folder into their hidden labels, then the 1-based
// record number into lblPosizione.
HandBack EditorLoad(const TSchedaArticolo &card, qint64 number);

// The finder's double click: with the trimmed key "magazzino" the card is
// loaded into the editor; any other key hands nothing back. (The under-stock
// list has no key and always loads the editor.)
std::optional<HandBack> FinderHandBack(const QString &key, const TSchedaArticolo &card, qint64 number);

// The print of the two lists.
inline const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString kFinderPrintTitle = QStringLiteral("Articoli in magazzino");
inline const QString kUnderStockPrintTitle = QStringLiteral("Materiali in esaurimento");

// The card print of the warehouse editor: its title and the 19 lines, from
// the editor's controls (textOf gives a control's text). The minimum stock,
// the attachments and the card number are not printed.
inline const QString CardTitle = QStringLiteral("SCHEDA ARTICOLO");
QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf);

}  // namespace ItemLists
