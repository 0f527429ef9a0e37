#include "warehouse/core/Inventory.h"

#include "shared/core/TextFunctions.h"

namespace Inventory {

namespace {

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
    return !Trim(type).isEmpty() && ListLines::Criteria::ContainsFolded(type, filter);
}

QString Line(const QByteArray &record)
{
    using ItemLists::Field;
    ListLines::LineBuilder line(140);
    line.padded(Field(record, Codice), 20)
        .caption(u"  ")
        .padded(ItemLists::MakeAndModel(Field(record, Marca), Field(record, Modello)), 35)
        .caption(u"  Costo: ")
        .padded(Field(record, Costo), 12)
        .caption(u"  Giac. ")
        .padded(Field(record, Giacenza), 10)
        .caption(u"  Valore: ")
        .last(Field(record, Valore));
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

Fill::Fill(const QString &filter) : filter_(filter) {}

ItemLists::RecordTake Fill::add(const QByteArray &record, qint64 position)
{
    if (!TypeMatches(ItemLists::Field(record, Tipologia), filter_))
        return ItemLists::RecordTake::Left;
    const std::optional<double> value = TextToNumber(ItemLists::Field(record, Valore));
    if (!value) {
        skipped_.add(position);
        return ItemLists::RecordTake::Unreadable;
    }
    lines_.append(Line(record));
    total_ += *value;
    return ItemLists::RecordTake::Taken;
}

QString Fill::totalText() const
{
    // The running total as number text, then normalised as an amount field
    // with no length cut: rounded to 4 decimals, at least two of them.
    NumberFieldRule amount;
    amount.kind = NumberFieldRule::Kind::Importo;
    amount.blank = amount.failure = QStringLiteral("0,00");
    return QStringLiteral("€ ") + FormattaImporto(NumberToText(total_), amount);
}

QString Fill::countLine() const
{
    return QStringLiteral("Il presente inventario contiene %1 articoli.").arg(lines_.size());
}

}  // namespace Inventory
