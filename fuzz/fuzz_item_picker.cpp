// Gives the item picker of the document rows arbitrary caller keys, and
// arbitrary stored records and quantities to unload. A key names a row
// exactly when, trimmed, it is one of the 90 keys, and then the row of its
// own number in the window of its kind; an unload rewrites the stock and the
// value of a whole record and not one byte more.

#include "FuzzInput.h"

#include "shared/core/TextFunctions.h"
#include "warehouse/core/ItemCalculations.h"
#include "warehouse/core/ItemLists.h"
#include "warehouse/core/ItemPicker.h"

namespace {

using namespace ItemPicker;

void CheckKey(const QString &key, const TSchedaArticolo &item)
{
    const std::optional<RowTarget> target = TargetFor(key);
    const qsizetype index = CallerKeys().indexOf(Trim(key));
    Require(target.has_value() == (index >= 0));
    const std::optional<ListLines::HandBack> handBack = RowHandBack(key, item);
    Require(handBack.has_value() == target.has_value());
    if (!target)
        return;

    static const QString windows[] = {QStringLiteral("frmFatture"), QStringLiteral("frmRicevute"),
                                      QStringLiteral("frmPreventivi")};
    const QString row = QStringLiteral("%1").arg(index % 30 + 1, 2, 10, QLatin1Char('0'));
    Require(Trim(key).endsWith(row));
    Require(target->window == windows[index / 30]);
    Require(target->codeControl == QStringLiteral("txtCodice") + row);
    Require(target->descControl == QStringLiteral("txtDesc") + row);
    Require(target->priceControl == QStringLiteral("txtPrezzo") + row);

    Require(handBack->window == target->window);
    Require(handBack->writes == (QList<ListLines::ControlWrite>{{target->codeControl, Trim(item.Codice)},
                                                                {target->descControl, Trim(item.Descrizione)},
                                                                {target->priceControl, Trim(item.Prezzo)}}));
}

// The bytes outside the stock and value fields.
QByteArray Untouched(const QByteArray &record)
{
    QByteArray rest = record;
    for (int field : {ItemField("Giacenza"), ItemField("Valore")}) {
        const FieldSlot slot = ItemLayout.slot(std::size_t(field));
        rest.replace(slot.offset, 1 + slot.capacity, QByteArray(1 + slot.capacity, '\0'));
    }
    return rest;
}

void CheckUnload(const QByteArray &stored, const QString &clicked, const QString &quantity)
{
    using Outcome = Unload::Outcome;
    const Unload unload = UnloadStock(stored, clicked, quantity);
    const TSchedaArticolo before = TSchedaArticolo::fromRecord(stored);
    if (!ListLines::SameLine(ItemLists::FinderLine(stored), clicked)) {
        Require(unload.outcome == Outcome::LineChanged);
        return;
    }
    Require(unload.outcome != Outcome::LineChanged);
    if (unload.outcome != Outcome::Unloaded) {
        Require(unload.record.isEmpty());
        return;
    }

    Require(unload.record.size() == TSchedaArticolo::Size);
    Require(Untouched(unload.record) == Untouched(stored));
    Require(TSchedaArticolo::fromRecord(unload.record) == unload.item);
    const std::optional<double> stock = TextToNumber(unload.item.Giacenza);
    const std::optional<double> was = TextToNumber(before.Giacenza);
    const std::optional<double> taken = TextToNumber(quantity);
    Require(stock && was && taken && *taken <= *was && *stock >= 0);
    Require(unload.item.Valore == ItemCalculations::StockValue(before.Costo, unload.item.Giacenza));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const ExactBytes record(RecordFrom(input, TSchedaArticolo::Size));
    const TSchedaArticolo item = TSchedaArticolo::fromRecord(record.bytes());

    // The keys as given, and each of the 90 keys with the text around it.
    const QString &known = CallerKeys()[size > 0 ? data[0] % CallerKeys().size() : 0];
    for (const QString &text : InputTexts(data, size)) {
        for (const QString &key : {text, known + text, text + known, known.left(text.size() % 11) + text})
            CheckKey(key, item);
    }

    // A record of any other size is refused without a read past its bytes.
    if (input.size() != TSchedaArticolo::Size) {
        try {
            UnloadStock(ExactBytes(input).bytes(), QString(), QString());
            std::abort();
        } catch (const ArchiveError &) {
        }
    }

    // The quantity, the stock and the unit cost are the input's first three
    // lines, stored over a record made of the rest; the clicked line is the
    // record's own line, or the input.
    const QList<QString> lines = Pieces(QString::fromLatin1(input), 4);
    RecordBuffer stored(ItemLayout, RecordFrom(lines[3].toLatin1(), TSchedaArticolo::Size));
    if (!lines[1].isEmpty())
        stored.setField(std::size_t(ItemField("Giacenza")), lines[1]);
    if (!lines[2].isEmpty())
        stored.setField(std::size_t(ItemField("Costo")), lines[2]);
    const ExactBytes storedNow(stored.bytes());
    CheckUnload(storedNow.bytes(), ItemLists::FinderLine(storedNow.bytes()), lines[0]);
    CheckUnload(storedNow.bytes(), lines[3], lines[0]);
    return 0;
}
