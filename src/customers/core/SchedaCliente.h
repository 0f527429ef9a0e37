#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>

// One card of the customer registry, Clienti.pro: 34 text fields in record
// order. The two marks Ricontatta and Pubblicita hold "Sì" or "No"; the
// customer's computer (Codice to Disco) is a copy held in the card.
struct TSchedaCliente {
    QString CodCliente;
    QString Cliente;
    QString Recapito;
    QString Via;
    QString Cap;
    QString Citta;
    QString Prov;
    QString Zona;
    QString TelCasa;
    QString TelUff;
    QString TelCel;
    QString Fax;
    QString Email;
    QString CodFisc;
    QString Carta;
    QString ScadeCarta;
    QString PartitaIva;
    QString Iban;
    QString Codice;
    QString Marca;
    QString OS;
    QString Processore;
    QString RAM;
    QString Disco;
    QString Questioni;
    QString Note;
    QString Ricontatta;
    QString Pubblicita;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;

    static constexpr qsizetype Size = 3002;
    inline static const QString FileName = QStringLiteral("Clienti.pro");

    // The card Delete leaves in the archive in place of a customer: the code
    // "SCHEDA VUOTA", the note saying the card is free (kBlankCardKey and
    // kBlankCardNote), both marks "No", every other field empty.
    static TSchedaCliente blankCard();

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no card at all.
    static TSchedaCliente fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaCliente &) const = default;
};

// The fields in record order with their capacities: the one description of
// the record, from which its layout and its conversions follow.
inline constexpr std::array<CardField<TSchedaCliente>, 34> CustomerFields = {{
    {"CodCliente", 30, &TSchedaCliente::CodCliente},
    {"Cliente", 50, &TSchedaCliente::Cliente},
    {"Recapito", 50, &TSchedaCliente::Recapito},
    {"Via", 120, &TSchedaCliente::Via},
    {"Cap", 12, &TSchedaCliente::Cap},
    {"Citta", 50, &TSchedaCliente::Citta},
    {"Prov", 2, &TSchedaCliente::Prov},
    {"Zona", 50, &TSchedaCliente::Zona},
    {"TelCasa", 30, &TSchedaCliente::TelCasa},
    {"TelUff", 30, &TSchedaCliente::TelUff},
    {"TelCel", 30, &TSchedaCliente::TelCel},
    {"Fax", 30, &TSchedaCliente::Fax},
    {"Email", 50, &TSchedaCliente::Email},
    {"CodFisc", 16, &TSchedaCliente::CodFisc},
    {"Carta", 30, &TSchedaCliente::Carta},
    {"ScadeCarta", 30, &TSchedaCliente::ScadeCarta},
    {"PartitaIva", 11, &TSchedaCliente::PartitaIva},
    {"Iban", 27, &TSchedaCliente::Iban},
    {"Codice", 30, &TSchedaCliente::Codice},
    {"Marca", 50, &TSchedaCliente::Marca},
    {"OS", 50, &TSchedaCliente::OS},
    {"Processore", 50, &TSchedaCliente::Processore},
    {"RAM", 50, &TSchedaCliente::RAM},
    {"Disco", 50, &TSchedaCliente::Disco},
    {"Questioni", 250, &TSchedaCliente::Questioni},
    {"Note", 250, &TSchedaCliente::Note},
    {"Ricontatta", 20, &TSchedaCliente::Ricontatta},
    {"Pubblicita", 20, &TSchedaCliente::Pubblicita},
    {"File01", 250, &TSchedaCliente::File01},
    {"File02", 250, &TSchedaCliente::File02},
    {"File03", 250, &TSchedaCliente::File03},
    {"Desc01", 250, &TSchedaCliente::Desc01},
    {"Desc02", 250, &TSchedaCliente::Desc02},
    {"Desc03", 250, &TSchedaCliente::Desc03},
}};

inline constexpr auto CustomerLayout = LayoutOf(CustomerFields);

// The index of the named field in CustomerFields, found while compiling.
consteval int CustomerField(std::string_view name)
{
    return FieldIndexOf(CustomerFields, name);
}

static_assert(CustomerLayout.size() == TSchedaCliente::Size);
static_assert(CustomerLayout.offset(CustomerField("Cliente")) == 31, "Cliente");
static_assert(CustomerLayout.offset(CustomerField("Prov")) == 318, "Prov");
static_assert(CustomerLayout.offset(CustomerField("Email")) == 496, "Email");
static_assert(CustomerLayout.offset(CustomerField("Iban")) == 638, "Iban");
static_assert(CustomerLayout.offset(CustomerField("Codice")) == 666, "Codice");
static_assert(CustomerLayout.offset(CustomerField("Questioni")) == 952, "Questioni");
static_assert(CustomerLayout.offset(CustomerField("Ricontatta")) == 1454, "Ricontatta");
static_assert(CustomerLayout.offset(CustomerField("Pubblicita")) == 1475, "Pubblicita");
static_assert(CustomerLayout.offset(CustomerField("File01")) == 1496, "File01");
static_assert(CustomerLayout.offset(CustomerField("Desc03")) == 2751, "Desc03");
