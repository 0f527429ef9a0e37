#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// One card of the warehouse, Magazzino.pro: an item the shop keeps, buys and
// sells, 28 text fields in record order. The amounts (Costo, Valore, Prezzo
// without VAT, Prezzo_con_Iva), the VAT rate and the stock and minimum stock
// are number texts with the comma. Cartella and CartellaDesc are carried
// from load to save and never edited.
struct TSchedaArticolo {
    QString Codice;
    QString Tipologia;
    QString Marca;
    QString Modello;
    QString Accessori;
    QString Descrizione;
    QString Fornitore;
    QString Recapiti;
    QString Data;
    QString Costo;
    QString Valore;
    QString Documento;
    QString Ordine;
    QString Prezzo;
    QString PercIva;
    QString Prezzo_con_Iva;
    QString Collocazione;
    QString Giacenza;
    QString Sottoscorta;
    QString Note;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;
    QString Cartella;
    QString CartellaDesc;

    static constexpr qsizetype Size = 4950;
    inline static const QString FileName = QStringLiteral("Magazzino.pro");

    inline static const QString BlankCode = QStringLiteral("SCHEDA VUOTA");
    inline static const QString BlankNote = QStringLiteral("Scheda disponibile per registrare nuovi dati.");

    // The card a new entry starts with: the four amounts "0,00", the VAT
    // rate, the stock and the minimum stock "0", every other field empty.
    static TSchedaArticolo blank();
    // The card Delete leaves in the archive in place of an item: the values
    // of a new card with the code "SCHEDA VUOTA" and the note saying the
    // card is free; attachments and folder empty.
    static TSchedaArticolo blankCard();

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no card at all.
    static TSchedaArticolo fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaArticolo &) const = default;
};

// The fields in record order with their capacities: the one description of
// the record, from which its layout and its conversions follow.
inline constexpr std::array<CardField<TSchedaArticolo>, 28> ItemFields = {{
    {"Codice", 30, &TSchedaArticolo::Codice},
    {"Tipologia", 250, &TSchedaArticolo::Tipologia},
    {"Marca", 250, &TSchedaArticolo::Marca},
    {"Modello", 250, &TSchedaArticolo::Modello},
    {"Accessori", 250, &TSchedaArticolo::Accessori},
    {"Descrizione", 250, &TSchedaArticolo::Descrizione},
    {"Fornitore", 250, &TSchedaArticolo::Fornitore},
    {"Recapiti", 250, &TSchedaArticolo::Recapiti},
    {"Data", 50, &TSchedaArticolo::Data},
    {"Costo", 15, &TSchedaArticolo::Costo},
    {"Valore", 15, &TSchedaArticolo::Valore},
    {"Documento", 250, &TSchedaArticolo::Documento},
    {"Ordine", 250, &TSchedaArticolo::Ordine},
    {"Prezzo", 15, &TSchedaArticolo::Prezzo},
    {"PercIva", 2, &TSchedaArticolo::PercIva},
    {"Prezzo_con_Iva", 15, &TSchedaArticolo::Prezzo_con_Iva},
    {"Collocazione", 250, &TSchedaArticolo::Collocazione},
    {"Giacenza", 15, &TSchedaArticolo::Giacenza},
    {"Sottoscorta", 15, &TSchedaArticolo::Sottoscorta},
    {"Note", 250, &TSchedaArticolo::Note},
    {"File01", 250, &TSchedaArticolo::File01},
    {"File02", 250, &TSchedaArticolo::File02},
    {"File03", 250, &TSchedaArticolo::File03},
    {"Desc01", 250, &TSchedaArticolo::Desc01},
    {"Desc02", 250, &TSchedaArticolo::Desc02},
    {"Desc03", 250, &TSchedaArticolo::Desc03},
    {"Cartella", 250, &TSchedaArticolo::Cartella},
    {"CartellaDesc", 250, &TSchedaArticolo::CartellaDesc},
}};

inline constexpr auto ItemLayout = LayoutOf(ItemFields);

// The index of the named field in ItemFields, found while compiling.
consteval int ItemField(std::string_view name)
{
    return FieldIndexOf(ItemFields, name);
}

static_assert(ItemLayout.size() == TSchedaArticolo::Size);
static_assert(ItemLayout.offset(ItemField("Tipologia")) == 31);
static_assert(ItemLayout.offset(ItemField("Data")) == 1788);
static_assert(ItemLayout.offset(ItemField("Costo")) == 1839);
static_assert(ItemLayout.offset(ItemField("Valore")) == 1855);
static_assert(ItemLayout.offset(ItemField("Documento")) == 1871);
static_assert(ItemLayout.offset(ItemField("Prezzo")) == 2373);
static_assert(ItemLayout.offset(ItemField("PercIva")) == 2389);
static_assert(ItemLayout.offset(ItemField("Prezzo_con_Iva")) == 2392);
static_assert(ItemLayout.offset(ItemField("Collocazione")) == 2408);
static_assert(ItemLayout.offset(ItemField("Giacenza")) == 2659);
static_assert(ItemLayout.offset(ItemField("Sottoscorta")) == 2675);
static_assert(ItemLayout.offset(ItemField("Note")) == 2691);
static_assert(ItemLayout.offset(ItemField("File01")) == 2942);
static_assert(ItemLayout.offset(ItemField("Desc01")) == 3695);
static_assert(ItemLayout.offset(ItemField("Cartella")) == 4448);
static_assert(ItemLayout.offset(ItemField("CartellaDesc")) == 4699);

// The controls of the warehouse editor that show the fields, in record
// order: the text fields "txt" + name, then the hidden labels "lbl" + name
// of the three attachments and of the folder.
const QStringList &ItemEditorControls();
