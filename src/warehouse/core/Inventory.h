#pragma once

#include "warehouse/core/ItemLists.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The inventory by item type: the items whose type holds the filter typed in
// the inventory menu (every item when the filter is blank), one line each
// with cost, stock and value, and the total value of the goods in stock.
namespace Inventory {

inline const QString kAllItems = QStringLiteral("Tutti gli articoli in magazzino.");
inline const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente inventario?");

// What titTipologia shows for the filter: the trimmed filter, or
// "Tutti gli articoli in magazzino." for a blank one.
QString TypeTitle(const QString &filter);

// True when an item of this type belongs to the inventory of the filter: a
// filter blank after trimming takes every item; any other takes an item
// whose type is not empty and holds the filter as typed, blanks included,
// the letters a-z and A-Z taken as equal.
bool TypeMatches(const QString &type, const QString &filter);

// The line of one record: code (20), two blanks, make and model (35),
// "  Costo: " cost (12), "  Giac. " stock (10), "  Valore: " value.
QString Line(const QByteArray &record);

// The title of the printed inventory, from the text of titTipologia.
QString PrintTitle(const QString &typeTitle);
// The line printed after the list, from the text of lblTotale.
QString PrintedTotal(const QString &totalText);

// One inventory as it is filled from the archive, record after record.
class Fill {
public:
    explicit Fill(const QString &filter);

    // Takes the record numbered `position` (from 1) when its type passes the
    // filter: its line is added and its value goes into the total. A record
    // of the inventory whose value does not read is left out of the lines,
    // the count and the total, and its position is kept.
    ItemLists::RecordTake add(const QByteArray &record, qint64 position);
    // The same without keeping the line, for a list that builds the lines
    // itself (Line): the record counts and its value goes into the total.
    ItemLists::RecordTake take(const QByteArray &record, qint64 position);

    // The lines in archive order (the list sorts them).
    const QStringList &lines() const { return lines_; }
    const ItemLists::SkippedRecords &skipped() const { return skipped_; }

    // titTipologia.
    QString typeTitle() const { return TypeTitle(filter_); }
    // lblTotale: "€ " and the total as a money text, "€ 1250,50".
    QString totalText() const;
    // panInfo: "Il presente inventario contiene N articoli."
    QString countLine() const;

private:
    QString filter_;
    bool everyItem_;
    QStringList lines_;
    qsizetype count_ = 0;
    double total_ = 0;
    ItemLists::SkippedRecords skipped_;
};

}  // namespace Inventory
