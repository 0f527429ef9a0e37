#include "warehouse/core/ItemPicker.h"

#include "warehouse/core/ItemCalculations.h"
#include "warehouse/core/ItemLists.h"
#include "shared/core/CallerKeys.h"
#include "shared/core/TextFunctions.h"

#include <vector>

namespace ItemPicker {

namespace {

constexpr int kRows = 30;

struct KeyedRow {
    QString key;
    RowTarget target;
};

// The 90 keys with their rows, in the order they are compared.
const std::vector<KeyedRow> &KeyTable()
{
    static const std::vector<KeyedRow> table = [] {
        const std::pair<const char *, const char *> kinds[] = {
            {"fat_art_", "frmFatture"}, {"ric_art_", "frmRicevute"}, {"pre_art_", "frmPreventivi"}};
        std::vector<KeyedRow> rows;
        for (const auto &[prefix, window] : kinds) {
            for (int row = 0; row < kRows; ++row) {
                rows.push_back({CallerKeys::RowControl(QString::fromLatin1(prefix), row),
                                {QString::fromLatin1(window),
                                 CallerKeys::RowControl(QStringLiteral("txtCodice"), row),
                                 CallerKeys::RowControl(QStringLiteral("txtDesc"), row),
                                 CallerKeys::RowControl(QStringLiteral("txtPrezzo"), row)}});
            }
        }
        return rows;
    }();
    return table;
}

constexpr int Giacenza = ItemField("Giacenza");
constexpr int Valore = ItemField("Valore");

// A text the field holds whole; cut to its capacity it would be another number.
bool Fits(const QString &text, int field)
{
    return text.size() <= ItemLayout.capacity(std::size_t(field));
}

}  // namespace

QString ChangedItemWarning(const QString &code, const std::optional<QString> &storedStock, Import import)
{
    const QString card = QStringLiteral("Attenzione: la scheda dell'articolo ") + Trim(code);
    const QString notDone =
        QStringLiteral("L'articolo non è stato importato")
        + (import == Import::Unloading ? QStringLiteral(" e la giacenza non è stata aggiornata") : QString());
    if (!storedStock) {
        return card
               + QStringLiteral(" non si trova più nell'archivio di magazzino: è stata rimossa da un'altra "
                                "postazione dopo la selezione.\n\r\n\r")
               + notDone + QStringLiteral("; l'elenco mostra ora gli articoli presenti in archivio.");
    }
    const QString stock = Trim(*storedStock);
    return card
           + QStringLiteral(" è stata modificata da un'altra postazione dopo la selezione; la giacenza in "
                            "magazzino è ora ")
           + (stock.isEmpty() ? QStringLiteral("0") : stock) + QStringLiteral(".\n\r\n\r") + notDone
           + QStringLiteral(": selezionare di nuovo l'articolo dall'elenco aggiornato prima di premere il "
                            "pulsante di importazione.");
}

const QStringList &CallerKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const KeyedRow &row : KeyTable())
            list.append(row.key);
        return list;
    }();
    return keys;
}

std::optional<RowTarget> TargetFor(const QString &key)
{
    const QString trimmed = Trim(key);
    for (const KeyedRow &row : KeyTable()) {
        if (row.key == trimmed)
            return row.target;
    }
    return std::nullopt;
}

std::optional<ListLines::HandBack> RowHandBack(const QString &key, const TSchedaArticolo &item)
{
    const std::optional<RowTarget> target = TargetFor(key);
    if (!target)
        return std::nullopt;
    return ListLines::HandBack{target->window,
                               {{target->codeControl, Trim(item.Codice)},
                                {target->descControl, Trim(item.Descrizione)},
                                {target->priceControl, Trim(item.Prezzo)}}};
}

QList<ListLines::ControlWrite> SelectionArea(const TSchedaArticolo &item, qint64 number)
{
    return {{QStringLiteral("lblCodice"), Trim(item.Codice)},
            {QStringLiteral("lblDescrizione"), Trim(item.Descrizione)},
            {QStringLiteral("lblGiacenza"), Trim(item.Giacenza)},
            {QStringLiteral("lblCosto"), Trim(item.Costo)},
            {QStringLiteral("lblValore"), Trim(item.Valore)},
            {QStringLiteral("lblPosizione"), QString::number(number)}};
}

Unload UnloadStock(const QByteArray &storedNow, const QString &clickedLine, const QString &quantity)
{
    using Outcome = Unload::Outcome;
    RecordBuffer record(ItemLayout, storedNow);
    TSchedaArticolo item = TSchedaArticolo::fromRecord(storedNow);
    if (!ListLines::SameLine(ItemLists::FinderLine(storedNow), clickedLine))
        return {Outcome::LineChanged, {}, item};

    const std::optional<double> unloaded = TextToNumber(quantity);
    const std::optional<double> stock = TextToNumber(item.Giacenza);
    if (!unloaded || !stock)
        return {Outcome::NotANumber, {}, {}};
    if (*stock < *unloaded)
        return {Outcome::AboveStock, {}, {}};

    const QString newStock = NumberToText(*stock - *unloaded);
    const std::optional<QString> newValue = ItemCalculations::StockValue(item.Costo, newStock);
    if (!newValue || !Fits(newStock, Giacenza) || !Fits(*newValue, Valore))
        return {Outcome::NotANumber, {}, {}};

    record.setField(std::size_t(Giacenza), newStock);
    record.setField(std::size_t(Valore), *newValue);
    item.Giacenza = newStock;
    item.Valore = *newValue;
    return {Outcome::Unloaded, record.bytes(), item};
}

}  // namespace ItemPicker
