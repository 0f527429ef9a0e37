#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

// One service contract, a card of Contratti_Assistenza.pro: 32 text fields in
// record order. The dates are "dd/mm/yyyy" as typed; the hours bought, used
// and left are number texts ("0" by default, the hours left negative when
// more were used than bought); the price is money text with the comma.
// Archivia holds "Sì" for a contract that has ceased (renewed or closed) and
// "No" while it is current; the three attachments are paths with their
// descriptions.
struct TSchedaContratto {
    QString Data;
    QString Luogo;
    QString Scadenza;
    QString Ditta;
    QString Cliente;
    QString CodFisc;
    QString PartitaIva;
    QString Citta;
    QString Prov;
    QString Cap;
    QString Via;
    QString Recapito;
    QString Email;
    QString Hardware;
    QString Software;
    QString Sistemi;
    QString Antivirus;
    QString Ore;
    QString Lavorate;
    QString Rimanenti;
    QString Corrispettivo;
    QString Pagamento;
    QString Foro;
    QString Note;
    QString Titolare;
    QString Archivia;
    QString File01;
    QString File02;
    QString File03;
    QString Desc01;
    QString Desc02;
    QString Desc03;

    static constexpr qsizetype Size = 3953;
    inline static const QString FileName = QStringLiteral("Contratti_Assistenza.pro");

    // The card Delete leaves in the archive in place of a contract: the
    // customer "SCHEDA VUOTA" and the note saying the card is free
    // (kBlankCardKey and kBlankCardNote), hours "0", price "0,00", ceased
    // ("Sì", so the expired list never shows it), every other field empty.
    static TSchedaContratto blankCard();

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no card at all.
    static TSchedaContratto fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaContratto &) const = default;
};

// The fields in record order with their capacities: the one description of
// the record, from which its layout and its conversions follow.
inline constexpr std::array<CardField<TSchedaContratto>, 32> ContractFields = {{
    {"Data", 20, &TSchedaContratto::Data},
    {"Luogo", 50, &TSchedaContratto::Luogo},
    {"Scadenza", 20, &TSchedaContratto::Scadenza},
    {"Ditta", 250, &TSchedaContratto::Ditta},
    {"Cliente", 50, &TSchedaContratto::Cliente},
    {"CodFisc", 16, &TSchedaContratto::CodFisc},
    {"PartitaIva", 11, &TSchedaContratto::PartitaIva},
    {"Citta", 50, &TSchedaContratto::Citta},
    {"Prov", 2, &TSchedaContratto::Prov},
    {"Cap", 12, &TSchedaContratto::Cap},
    {"Via", 120, &TSchedaContratto::Via},
    {"Recapito", 50, &TSchedaContratto::Recapito},
    {"Email", 50, &TSchedaContratto::Email},
    {"Hardware", 250, &TSchedaContratto::Hardware},
    {"Software", 250, &TSchedaContratto::Software},
    {"Sistemi", 250, &TSchedaContratto::Sistemi},
    {"Antivirus", 250, &TSchedaContratto::Antivirus},
    {"Ore", 11, &TSchedaContratto::Ore},
    {"Lavorate", 11, &TSchedaContratto::Lavorate},
    {"Rimanenti", 11, &TSchedaContratto::Rimanenti},
    {"Corrispettivo", 15, &TSchedaContratto::Corrispettivo},
    {"Pagamento", 250, &TSchedaContratto::Pagamento},
    {"Foro", 50, &TSchedaContratto::Foro},
    {"Note", 250, &TSchedaContratto::Note},
    {"Titolare", 120, &TSchedaContratto::Titolare},
    {"Archivia", 2, &TSchedaContratto::Archivia},
    {"File01", 250, &TSchedaContratto::File01},
    {"File02", 250, &TSchedaContratto::File02},
    {"File03", 250, &TSchedaContratto::File03},
    {"Desc01", 250, &TSchedaContratto::Desc01},
    {"Desc02", 250, &TSchedaContratto::Desc02},
    {"Desc03", 250, &TSchedaContratto::Desc03},
}};

inline constexpr auto ContractLayout = LayoutOf(ContractFields);

// The index of the named field in ContractFields, found while compiling.
consteval int ContractField(std::string_view name)
{
    return FieldIndexOf(ContractFields, name);
}

static_assert(ContractLayout.size() == TSchedaContratto::Size);
static_assert(ContractLayout.offset(ContractField("Data")) == 0);
static_assert(ContractLayout.offset(ContractField("Luogo")) == 21);
static_assert(ContractLayout.offset(ContractField("Scadenza")) == 72);
static_assert(ContractLayout.offset(ContractField("Ditta")) == 93);
static_assert(ContractLayout.offset(ContractField("Cliente")) == 344);
static_assert(ContractLayout.offset(ContractField("CodFisc")) == 395);
static_assert(ContractLayout.offset(ContractField("PartitaIva")) == 412);
static_assert(ContractLayout.offset(ContractField("Citta")) == 424);
static_assert(ContractLayout.offset(ContractField("Prov")) == 475);
static_assert(ContractLayout.offset(ContractField("Cap")) == 478);
static_assert(ContractLayout.offset(ContractField("Via")) == 491);
static_assert(ContractLayout.offset(ContractField("Recapito")) == 612);
static_assert(ContractLayout.offset(ContractField("Email")) == 663);
static_assert(ContractLayout.offset(ContractField("Hardware")) == 714);
static_assert(ContractLayout.offset(ContractField("Software")) == 965);
static_assert(ContractLayout.offset(ContractField("Sistemi")) == 1216);
static_assert(ContractLayout.offset(ContractField("Antivirus")) == 1467);
static_assert(ContractLayout.offset(ContractField("Ore")) == 1718);
static_assert(ContractLayout.offset(ContractField("Lavorate")) == 1730);
static_assert(ContractLayout.offset(ContractField("Rimanenti")) == 1742);
static_assert(ContractLayout.offset(ContractField("Corrispettivo")) == 1754);
static_assert(ContractLayout.offset(ContractField("Pagamento")) == 1770);
static_assert(ContractLayout.offset(ContractField("Foro")) == 2021);
static_assert(ContractLayout.offset(ContractField("Note")) == 2072);
static_assert(ContractLayout.offset(ContractField("Titolare")) == 2323);
static_assert(ContractLayout.offset(ContractField("Archivia")) == 2444);
static_assert(ContractLayout.offset(ContractField("File01")) == 2447);
static_assert(ContractLayout.offset(ContractField("File02")) == 2698);
static_assert(ContractLayout.offset(ContractField("File03")) == 2949);
static_assert(ContractLayout.offset(ContractField("Desc01")) == 3200);
static_assert(ContractLayout.offset(ContractField("Desc02")) == 3451);
static_assert(ContractLayout.offset(ContractField("Desc03")) == 3702);

// The first 25 fields are the editor's text fields; Archivia is its check
// box "Cessato"; the six attachment fields are hidden labels.
inline constexpr int ContractTextFields = ContractField("Archivia");

// The controls of the contract editor that show the fields, in record order:
// the 25 text fields "txt" + name (txtData ... txtTitolare), the check box
// chkArchivia, then the hidden labels lblFile01 to lblFile03 and lblDesc01 to
// lblDesc03.
const QStringList &ContractEditorControls();

// The six hidden labels of the attachments, lblFile01 ... lblDesc03.
const QStringList &ContractAttachmentLabels();
