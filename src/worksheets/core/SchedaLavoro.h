#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

// One work sheet: a repair job as the shop takes it in and carries it out,
// 39 text fields in record order. The work sheets of one calendar year are
// the records of the archive named after the year, "2024.lav" in the
// program folder, with no header; a sheet keeps its place in it for good.
//
// The issuer block (Ditta to Libero02) and the payment terms are the shop's
// own data as they stood when the sheet was saved. Garanzia and Saldato hold
// "Sì" or "No".
struct TSchedaLavoro {
    // The sheet: its number (a whole number as text), its date "dd/mm/yyyy",
    // the payment terms, the work status and the receipt or invoice issued.
    QString NumScheda;
    QString Data;
    QString Pagamento;
    QString Stato;
    QString Fattura;
    // The issuer: name, street, postcode, town, province, VAT number, tax
    // code and two free lines.
    QString Ditta;
    QString ViaDitta;
    QString CapDitta;
    QString CittaDitta;
    QString ProvDitta;
    QString IvaDitta;
    QString CodFiscDitta;
    QString Libero01;
    QString Libero02;
    // The customer: name, street, postcode, town, province, VAT number, tax
    // code, telephone and e-mail address.
    QString Cliente;
    QString ViaCliente;
    QString CapCliente;
    QString CittaCliente;
    QString ProvCliente;
    QString IvaCliente;
    QString CodFiscCliente;
    QString Recapito;
    QString Email;
    // The device: item code, make and model, operating system, processor,
    // memory, hard disk, accessories handed in.
    QString Codice;
    QString Marca;
    QString OS;
    QString Processore;
    QString RAM;
    QString Disco;
    QString Accessori;
    // The job: the fault, the data to save, the software to reinstall, the
    // power-on password, the work done, the hours, the parts replaced.
    QString Guasto;
    QString Dati;
    QString Software;
    QString Password;
    QString Intervento;
    QString Ore;
    QString Ricambi;
    // Under warranty, paid: "Sì" or "No".
    QString Garanzia;
    QString Saldato;

    static constexpr qsizetype Size = 2771;
    inline static const QString Extension = QStringLiteral(".lav");

    // The archive of a year: the program folder, the year and ".lav";
    // nothing for a year that is not four digits (YearBox).
    static std::optional<QString> ArchivePath(const QString &year);

    // A new sheet: every text empty, neither under warranty nor paid.
    static TSchedaLavoro blank();

    // Every field decoded and trimmed. A record that is not Size bytes long
    // throws ArchiveError and gives no sheet at all.
    static TSchedaLavoro fromRecord(const QByteArray &record);
    // The record of Size bytes: each field trimmed, in Windows-1252, cut to
    // its capacity, the rest of its room zeroed.
    QByteArray toRecord() const;

    bool operator==(const TSchedaLavoro &) const = default;
};

// The fields in record order with their capacities: the one description of
// the record, from which its layout and its conversions follow.
inline constexpr std::array<CardField<TSchedaLavoro>, 39> WorkSheetFields = {{
    {"NumScheda", 30, &TSchedaLavoro::NumScheda},
    {"Data", 20, &TSchedaLavoro::Data},
    {"Pagamento", 50, &TSchedaLavoro::Pagamento},
    {"Stato", 50, &TSchedaLavoro::Stato},
    {"Fattura", 50, &TSchedaLavoro::Fattura},
    {"Ditta", 50, &TSchedaLavoro::Ditta},
    {"ViaDitta", 50, &TSchedaLavoro::ViaDitta},
    {"CapDitta", 12, &TSchedaLavoro::CapDitta},
    {"CittaDitta", 50, &TSchedaLavoro::CittaDitta},
    {"ProvDitta", 2, &TSchedaLavoro::ProvDitta},
    {"IvaDitta", 30, &TSchedaLavoro::IvaDitta},
    {"CodFiscDitta", 30, &TSchedaLavoro::CodFiscDitta},
    {"Libero01", 50, &TSchedaLavoro::Libero01},
    {"Libero02", 50, &TSchedaLavoro::Libero02},
    {"Cliente", 50, &TSchedaLavoro::Cliente},
    {"ViaCliente", 50, &TSchedaLavoro::ViaCliente},
    {"CapCliente", 12, &TSchedaLavoro::CapCliente},
    {"CittaCliente", 50, &TSchedaLavoro::CittaCliente},
    {"ProvCliente", 2, &TSchedaLavoro::ProvCliente},
    {"IvaCliente", 30, &TSchedaLavoro::IvaCliente},
    {"CodFiscCliente", 30, &TSchedaLavoro::CodFiscCliente},
    {"Recapito", 50, &TSchedaLavoro::Recapito},
    {"Email", 50, &TSchedaLavoro::Email},
    {"Codice", 30, &TSchedaLavoro::Codice},
    {"Marca", 50, &TSchedaLavoro::Marca},
    {"OS", 50, &TSchedaLavoro::OS},
    {"Processore", 50, &TSchedaLavoro::Processore},
    {"RAM", 50, &TSchedaLavoro::RAM},
    {"Disco", 50, &TSchedaLavoro::Disco},
    {"Accessori", 250, &TSchedaLavoro::Accessori},
    {"Guasto", 250, &TSchedaLavoro::Guasto},
    {"Dati", 250, &TSchedaLavoro::Dati},
    {"Software", 250, &TSchedaLavoro::Software},
    {"Password", 50, &TSchedaLavoro::Password},
    {"Intervento", 250, &TSchedaLavoro::Intervento},
    {"Ore", 50, &TSchedaLavoro::Ore},
    {"Ricambi", 250, &TSchedaLavoro::Ricambi},
    {"Garanzia", 2, &TSchedaLavoro::Garanzia},
    {"Saldato", 2, &TSchedaLavoro::Saldato},
}};

inline constexpr auto WorkSheetLayout = LayoutOf(WorkSheetFields);

// The index of the named field in WorkSheetFields, found while compiling.
consteval int WorkSheetField(std::string_view name)
{
    return FieldIndexOf(WorkSheetFields, name);
}

static_assert(WorkSheetLayout.size() == TSchedaLavoro::Size);
static_assert(WorkSheetLayout.offset(WorkSheetField("NumScheda")) == 0);
static_assert(WorkSheetLayout.offset(WorkSheetField("Data")) == 31);
static_assert(WorkSheetLayout.offset(WorkSheetField("Pagamento")) == 52);
static_assert(WorkSheetLayout.offset(WorkSheetField("Stato")) == 103);
static_assert(WorkSheetLayout.offset(WorkSheetField("Fattura")) == 154);
static_assert(WorkSheetLayout.offset(WorkSheetField("Ditta")) == 205);
static_assert(WorkSheetLayout.offset(WorkSheetField("ViaDitta")) == 256);
static_assert(WorkSheetLayout.offset(WorkSheetField("CapDitta")) == 307);
static_assert(WorkSheetLayout.offset(WorkSheetField("CittaDitta")) == 320);
static_assert(WorkSheetLayout.offset(WorkSheetField("ProvDitta")) == 371);
static_assert(WorkSheetLayout.offset(WorkSheetField("IvaDitta")) == 374);
static_assert(WorkSheetLayout.offset(WorkSheetField("CodFiscDitta")) == 405);
static_assert(WorkSheetLayout.offset(WorkSheetField("Libero01")) == 436);
static_assert(WorkSheetLayout.offset(WorkSheetField("Libero02")) == 487);
static_assert(WorkSheetLayout.offset(WorkSheetField("Cliente")) == 538);
static_assert(WorkSheetLayout.offset(WorkSheetField("ViaCliente")) == 589);
static_assert(WorkSheetLayout.offset(WorkSheetField("CapCliente")) == 640);
static_assert(WorkSheetLayout.offset(WorkSheetField("CittaCliente")) == 653);
static_assert(WorkSheetLayout.offset(WorkSheetField("ProvCliente")) == 704);
static_assert(WorkSheetLayout.offset(WorkSheetField("IvaCliente")) == 707);
static_assert(WorkSheetLayout.offset(WorkSheetField("CodFiscCliente")) == 738);
static_assert(WorkSheetLayout.offset(WorkSheetField("Recapito")) == 769);
static_assert(WorkSheetLayout.offset(WorkSheetField("Email")) == 820);
static_assert(WorkSheetLayout.offset(WorkSheetField("Codice")) == 871);
static_assert(WorkSheetLayout.offset(WorkSheetField("Marca")) == 902);
static_assert(WorkSheetLayout.offset(WorkSheetField("OS")) == 953);
static_assert(WorkSheetLayout.offset(WorkSheetField("Processore")) == 1004);
static_assert(WorkSheetLayout.offset(WorkSheetField("RAM")) == 1055);
static_assert(WorkSheetLayout.offset(WorkSheetField("Disco")) == 1106);
static_assert(WorkSheetLayout.offset(WorkSheetField("Accessori")) == 1157);
static_assert(WorkSheetLayout.offset(WorkSheetField("Guasto")) == 1408);
static_assert(WorkSheetLayout.offset(WorkSheetField("Dati")) == 1659);
static_assert(WorkSheetLayout.offset(WorkSheetField("Software")) == 1910);
static_assert(WorkSheetLayout.offset(WorkSheetField("Password")) == 2161);
static_assert(WorkSheetLayout.offset(WorkSheetField("Intervento")) == 2212);
static_assert(WorkSheetLayout.offset(WorkSheetField("Ore")) == 2463);
static_assert(WorkSheetLayout.offset(WorkSheetField("Ricambi")) == 2514);
static_assert(WorkSheetLayout.offset(WorkSheetField("Garanzia")) == 2765);
static_assert(WorkSheetLayout.offset(WorkSheetField("Saldato")) == 2768);

// What a stored flag does to its check box: "Sì" ticks it, "No" clears it,
// and any other text (a damaged or hand-made record) leaves it as it is.
std::optional<bool> FlagTicks(const QString &stored);

// The controls of the work sheet editor that show the fields, in record
// order: the text fields "txt" + name, then the check boxes chkGaranzia and
// chkSaldato.
const QStringList &WorkSheetEditorControls();
