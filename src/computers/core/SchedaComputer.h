#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>

// One card of the computer price list, Computer.pro: 37 text fields in
// record order, numbers and the price stored as text too. Disponibile holds
// "Sì" (available now) or "No" (to be ordered).
struct TSchedaComputer {
    QString Tipologia;
    QString Codice;
    QString Prezzo;
    QString Marca;
    QString Modello;
    QString Anno;
    QString OS;
    QString Software;
    QString Processore;
    QString RAM;
    QString Disco;
    QString Madre;
    QString Lettori;
    QString Audio;
    QString Video;
    QString Rete;
    QString Modem;
    QString Alimentatore;
    QString Memoria;
    QString Schede;
    QString USB;
    QString HDMI;
    QString FireWire;
    QString Thunderbolt;
    QString Porte;
    QString Accessori;
    QString Monitor;
    QString Tastiera;
    QString Mouse;
    QString Note;
    QString Disponibile;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;

    static constexpr qsizetype Size = 3954;
    inline static const QString FileName = QStringLiteral("Computer.pro");

    // The card a new entry starts with: every text empty but the price
    // "0,00" and the four port counts "0", and not available ("No").
    static TSchedaComputer blank();

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no card at all.
    static TSchedaComputer fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaComputer &) const = default;
};

// The fields in record order with their capacities: the one description of
// the record, from which its layout and its conversions follow.
inline constexpr std::array<CardField<TSchedaComputer>, 37> ComputerFields = {{
    {"Tipologia", 50, &TSchedaComputer::Tipologia},
    {"Codice", 30, &TSchedaComputer::Codice},
    {"Prezzo", 15, &TSchedaComputer::Prezzo},
    {"Marca", 50, &TSchedaComputer::Marca},
    {"Modello", 50, &TSchedaComputer::Modello},
    {"Anno", 30, &TSchedaComputer::Anno},
    {"OS", 50, &TSchedaComputer::OS},
    {"Software", 250, &TSchedaComputer::Software},
    {"Processore", 50, &TSchedaComputer::Processore},
    {"RAM", 50, &TSchedaComputer::RAM},
    {"Disco", 50, &TSchedaComputer::Disco},
    {"Madre", 50, &TSchedaComputer::Madre},
    {"Lettori", 50, &TSchedaComputer::Lettori},
    {"Audio", 50, &TSchedaComputer::Audio},
    {"Video", 50, &TSchedaComputer::Video},
    {"Rete", 50, &TSchedaComputer::Rete},
    {"Modem", 50, &TSchedaComputer::Modem},
    {"Alimentatore", 50, &TSchedaComputer::Alimentatore},
    {"Memoria", 120, &TSchedaComputer::Memoria},
    {"Schede", 250, &TSchedaComputer::Schede},
    {"USB", 30, &TSchedaComputer::USB},
    {"HDMI", 30, &TSchedaComputer::HDMI},
    {"FireWire", 30, &TSchedaComputer::FireWire},
    {"Thunderbolt", 30, &TSchedaComputer::Thunderbolt},
    {"Porte", 250, &TSchedaComputer::Porte},
    {"Accessori", 250, &TSchedaComputer::Accessori},
    {"Monitor", 50, &TSchedaComputer::Monitor},
    {"Tastiera", 50, &TSchedaComputer::Tastiera},
    {"Mouse", 50, &TSchedaComputer::Mouse},
    {"Note", 250, &TSchedaComputer::Note},
    {"Disponibile", 2, &TSchedaComputer::Disponibile},
    {"File01", 250, &TSchedaComputer::File01},
    {"File02", 250, &TSchedaComputer::File02},
    {"File03", 250, &TSchedaComputer::File03},
    {"Desc01", 250, &TSchedaComputer::Desc01},
    {"Desc02", 250, &TSchedaComputer::Desc02},
    {"Desc03", 250, &TSchedaComputer::Desc03},
}};

inline constexpr auto ComputerLayout = LayoutOf(ComputerFields);

// The index of the named field in ComputerFields, found while compiling.
consteval int ComputerField(std::string_view name)
{
    return FieldIndexOf(ComputerFields, name);
}

static_assert(ComputerLayout.size() == TSchedaComputer::Size);
static_assert(ComputerLayout.offset(30) == 2445, "Disponibile");
static_assert(ComputerLayout.offset(36) == 3703, "Desc03");
