#pragma once

#include "contracts/core/SchedaContratto.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The tables of the two list windows over Contratti_Assistenza.pro: the
// contract finder TfrmTrovaContratti and the list of expired contracts
// awaiting renewal TfrmScadute.
//
// The functions that take a record take one whole record of
// TSchedaContratto::Size bytes, as the archive gives it; they decode only
// the fields they need, so that long archives list quickly.
namespace ContractLists {

using ListLines::CriterionField;
using ListLines::HandBack;
using ListLines::RecordTake;

// One stored field of a record, trimmed, by its index.
QString Field(const QByteArray &record, int field);

// The line of the expired list: the customer (28), "  Tel. " and the phone
// (15), "  Data stip. " and the date of signing (10), "  Data scad. " and
// the expiry date (10), "  Note: " and the whole notes.
QString ExpiredLine(const QByteArray &record);
// The finder's line: the same, with "  Ore rim. " and the hours left (10)
// before the notes.
QString FinderLine(const QByteArray &record);

// The finder's ten criteria in the order of their Enter chain, which closes
// on itself (Enter in txtNote goes back to txtData): the dates of signing
// and expiry, the customer, the tax code, the town, the price, the operating
// systems, the hardware, the software and the notes.
const QList<CriterionField> &Criteria();

// The expired list's filter: a current contract (Archivia, trimmed, exactly
// "No") whose expiry date is today or earlier. The expiry date is read only
// for current contracts; one that does not read (empty, or no date) leaves
// the record out as Unreadable, and the list goes on with the next record.
RecordTake Expired(const QByteArray &record, const QDate &today);

// The current contracts the expired list leaves out because their expiry
// date does not read, named in its warning: "Attenzione: non sono compresi
// nell'elenco i contratti in archivio con una data di scadenza non valida
// (posizioni: 4, 17)."
ListLines::SkippedRecords SkippedExpiries();

// The card loaded into the contract editor frmContratti, as browsing loads
// it: every field into its control in record order (the 25 text fields,
// chkArchivia, the six attachment labels), then the 1-based record number
// into lblPosizione.
HandBack EditorLoad(const TSchedaContratto &card, qint64 number);

// The finder's double click: with the trimmed key "contratti" the card is
// loaded into the editor; any other key hands nothing back.
inline const QString kCallerKey = QStringLiteral("contratti");
std::optional<HandBack> FinderHandBack(const QString &key, const QByteArray &record, qint64 number);
// The expired list has no key and always loads the editor.
HandBack ExpiredHandBack(const QByteArray &record, qint64 number);

// The print of the two lists, across the page.
inline const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString kFinderPrintTitle = QStringLiteral("Riepilogo Contratti di Assistenza");
inline const QString kExpiredPrintTitle =
    QStringLiteral("Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo");

}  // namespace ContractLists
