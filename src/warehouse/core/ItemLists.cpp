#include "warehouse/core/ItemLists.h"

#include "shared/core/TextFunctions.h"

#include <QStringList>

namespace ItemLists {

namespace {

constexpr int Codice = ItemField("Codice");
constexpr int Marca = ItemField("Marca");
constexpr int Modello = ItemField("Modello");
constexpr int Costo = ItemField("Costo");
constexpr int Prezzo_con_Iva = ItemField("Prezzo_con_Iva");
constexpr int Giacenza = ItemField("Giacenza");
constexpr int Sottoscorta = ItemField("Sottoscorta");

// The code column of both lines: the whole code field.
constexpr int kCodeColumn = 30;
static_assert(ItemLayout.capacity(std::size_t(Codice)) == kCodeColumn);

// Code, two blanks, make and model, then the caption and the padded field
// that tell the two lines apart, and the stock.
QString ItemLine(const QByteArray &record, QStringView caption, int field)
{
    ListLines::LineBuilder line(160);
    line.padded(Stored(record, Codice), kCodeColumn)
        .caption(u"  ")
        .joined({Stored(record, Marca), Stored(record, Modello)}, u" ", 40)
        .caption(caption)
        .padded(Stored(record, field), 15)
        .caption(u"  Giacenza: ")
        .last(Stored(record, Giacenza));
    return line.text();
}

}  // namespace

ListLines::StoredField Stored(const QByteArray &record, int field)
{
    return {RecordField::storedBytes(record.constData(), ItemLayout.slot(std::size_t(field)))};
}

QString Field(const QByteArray &record, int field)
{
    return RecordField::load(record.constData(), ItemLayout.slot(std::size_t(field)));
}

const QList<CriterionField> &Criteria()
{
    static const QList<CriterionField> criteria = [] {
        const std::pair<int, const char *> table[] = {
            {ItemField("Codice"), "Codice articolo:"},
            {ItemField("Tipologia"), "Tipologia:"},
            {ItemField("Marca"), "Marca:"},
            {ItemField("Modello"), "Modello:"},
            {ItemField("Descrizione"), "Descrizione:"},
            {ItemField("Accessori"), "Accessori:"},
            {ItemField("Fornitore"), "Fornitore:"},
            {ItemField("Documento"), "Estremi documento di acquisto:"},
            {ItemField("Collocazione"), "Collocazione in magazzino:"},
            {ItemField("Note"), "Note:"},
        };
        QList<CriterionField> list;
        for (const auto &[field, label] : table)
            list.append({ItemEditorControls()[field], QString::fromUtf8(label), field});
        return list;
    }();
    return criteria;
}

QString MakeAndModel(const QString &make, const QString &model)
{
    return Trim(make) + QLatin1Char(' ') + Trim(model);
}

QString FinderLine(const QByteArray &record)
{
    return ItemLine(record, u"  Prezzo: ", Prezzo_con_Iva);
}

QString FinderLineCode(const QString &line)
{
    return Trim(line.left(kCodeColumn));
}

QString UnderStockLine(const QByteArray &record)
{
    return ItemLine(record, u"  Costo: ", Costo);
}

RecordTake UnderStock(const QByteArray &record)
{
    const std::optional<double> stock = TextToNumber(Field(record, Giacenza));
    const std::optional<double> minimum = TextToNumber(Field(record, Sottoscorta));
    if (!stock || !minimum)
        return RecordTake::Unreadable;
    return *stock <= *minimum ? RecordTake::Taken : RecordTake::Left;
}

SkippedRecords::SkippedRecords()
    : ListLines::SkippedRecords(QStringLiteral("gli articoli in archivio con valori non validi"))
{
}

HandBack EditorLoad(const TSchedaArticolo &card, qint64 number)
{
    return ListLines::CardLoad(QStringLiteral("frmMagazzino"), ItemFields, ItemEditorControls(), card, number);
}

std::optional<HandBack> FinderHandBack(const QString &key, const TSchedaArticolo &card, qint64 number)
{
    if (Trim(key) != u"magazzino")
        return std::nullopt;
    return EditorLoad(card, number);
}

QList<CardLine> CardLines(const std::function<QString(const QString &control)> &textOf)
{
    const std::pair<const char *, const char *> table[] = {
        {"Codice articolo:", "txtCodice"},
        {"Tipologia:", "txtTipologia"},
        {"Marca:", "txtMarca"},
        {"Modello:", "txtModello"},
        {"Descrizione:", "txtDescrizione"},
        {"Accessori:", "txtAccessori"},
        {"Fornitore:", "txtFornitore"},
        {"Recapiti:", "txtRecapiti"},
        {"Data acquisto:", "txtData"},
        {"Documento acquisto:", "txtDocumento"},
        {"Modalità ordine merce:", "txtOrdine"},
        {"Giacenza:", "txtGiacenza"},
        {"Costo:", "txtCosto"},
        {"Valore (costo x giacenza):", "txtValore"},
        {"Prezzo senza IVA:", "txtPrezzo"},
        {"Perc. IVA:", "txtPercIva"},
        {"Prezzo con IVA:", "txtPrezzo_con_Iva"},
        {"Collocazione in magazzino:", "txtCollocazione"},
        {"Note:", "txtNote"},
    };
    QList<CardLine> lines;
    for (const auto &[label, control] : table)
        lines.append({QString::fromUtf8(label), Trim(textOf(QString::fromLatin1(control)))});
    return lines;
}

}  // namespace ItemLists
