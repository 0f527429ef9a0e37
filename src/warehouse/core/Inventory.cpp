/*
 * Builds the inventory by item type from archive records. TypeMatches and TypeTitle apply and name
 * the filter, and Line formats one record. Fill goes through the records one at a time, counting
 * the taken items, summing their values and keeping the positions of records whose value does not
 * read. A caller passes each record to add, or to take when it builds the lines itself, and then
 * reads lines, totalText and countLine. PrintTitle and PrintedTotal turn the texts on screen into
 * the printed ones.
 */
#include "warehouse/core/Inventory.h"

#include "shared/core/TextFunctions.h"

namespace Inventory {

namespace {

// Field numbers are looked up by name at compile time; Line reads them with Stored and Fill with
// Field.
constexpr int Codice = ItemField("Codice");
constexpr int Tipologia = ItemField("Tipologia");
constexpr int Marca = ItemField("Marca");
constexpr int Modello = ItemField("Modello");
constexpr int Costo = ItemField("Costo");
constexpr int Valore = ItemField("Valore");
constexpr int Giacenza = ItemField("Giacenza");

}  // namespace

QString TypeTitle(const QString &filter)
{
    const QString trimmed = Trim(filter);
    return trimmed.isEmpty() ? kAllItems : trimmed;
}

bool TypeMatches(const QString &type, const QString &filter)
{
    if (Trim(filter).isEmpty())
        return true;
    // A type that is blank after trimming never matches a filter that is not blank: type "  " with
    // filter "pc" gives false.
    return !Trim(type).isEmpty() && ListLines::Criteria::ContainsFolded(type, filter);
}

QString Line(const QByteArray &record)
{
    using ItemLists::Stored;
    ListLines::LineBuilder line(140);
    // When each padded field fills its width, the value starts after 106 characters:
    // 20+2+35+9+12+8+10+10.
    line.padded(Stored(record, Codice), 20)
        .caption(u"  ")
        .joined({Stored(record, Marca), Stored(record, Modello)}, u" ", 35)
        .caption(u"  Costo: ")
        .padded(Stored(record, Costo), 12)
        .caption(u"  Giac. ")
        .padded(Stored(record, Giacenza), 10)
        .caption(u"  Valore: ")
        .last(Stored(record, Valore));
    return line.text();
}

QString PrintTitle(const QString &typeTitle)
{
    return QStringLiteral("Inventario merce - Tipologia: ") + Trim(typeTitle);
}

QString PrintedTotal(const QString &totalText)
{
    return QStringLiteral("VALORE TOTALE: ") + Trim(totalText);
}

Fill::Fill(const QString &filter) : filter_(filter), everyItem_(Trim(filter).isEmpty()) {}

ItemLists::RecordTake Fill::take(const QByteArray &record, qint64 position)
{
    // The blank-filter case skips the type test. A record outside the filter is Left and changes
    // nothing, not even skipped_.
    if (!everyItem_ && !TypeMatches(ItemLists::Field(record, Tipologia), filter_))
        return ItemLists::RecordTake::Left;
    const std::optional<double> value = TextToNumber(ItemLists::Field(record, Valore));
    // An unreadable value keeps only its position, and count_ and total_ stay as they were.
    if (!value) {
        skipped_.add(position);
        return ItemLists::RecordTake::Unreadable;
    }
    ++count_;
    total_ += *value;
    return ItemLists::RecordTake::Taken;
}

ItemLists::RecordTake Fill::add(const QByteArray &record, qint64 position)
{
    const ItemLists::RecordTake taken = take(record, position);
    // Only a Taken record adds a line, so with add alone the number of lines equals count_.
    if (taken == ItemLists::RecordTake::Taken)
        lines_.append(Line(record));
    return taken;
}

QString Fill::totalText() const
{
    // The running total as number text, then normalised as an amount field
    // with no length cut: rounded to 4 decimals, at least two of them.
    NumberFieldRule amount;
    amount.kind = NumberFieldRule::Kind::Importo;
    // Both a blank and an unreadable total show as "0,00".
    amount.blank = amount.failure = QStringLiteral("0,00");
    return QStringLiteral("€ ") + FormattaImporto(NumberToText(total_), amount);
}

QString Fill::countLine() const
{
    // Example: three taken items give "Il presente inventario contiene 3 articoli."
    return QStringLiteral("Il presente inventario contiene %1 articoli.").arg(count_);
}

}  // namespace Inventory
