#pragma once

#include "documents/core/DocumentKind.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The tables of the list windows over a year of documents, the same for
// quotes, invoices and receipts but for the words of the kind: the finder
// (TfrmTrovaPreventivi ...), the list of open documents (TfrmSospesePre ...)
// and the quote picker of the invoice and receipt editors
// (TfrmImportaPreventivi).
//
// The functions that take a record take one whole record of
// TSchedaDocumento::Size bytes, as the archive gives it; the line and the
// filter decode only the fields they need, so a long year lists quickly.
namespace DocumentLists {

using ListLines::ControlWrite;
using ListLines::CriterionField;
using ListLines::HandBack;

// One stored field of a record, trimmed, by its index (DocumentField).
QString Field(const QByteArray &record, int field);

// The line of one document: the kind's prefix ("Prev. n. "), then number,
// " del " and date, each trimmed, as one column padded or cut to 25 (the
// prefix stands outside it); "  Cliente: " customer (35); "  P.I. " VAT
// number (11); "  Rif. " references (40); "  TOTALE: " and the total, never
// cut. The finder, the open list and their double click build it alike.
QString Line(TTipoDocumento kind, const QByteArray &record);

// The finder's ten criteria in the order of their Enter chain, a ring from
// txtNote back to txtNumFatt; the first is labelled with the kind's number
// label ("PREVENTIVO N.").
QList<CriterionField> Criteria(TTipoDocumento kind);

// The open list's filter: the trimmed Saldata is the kind's open value,
// exactly ("Sì" for a pending quote, "No" for an unpaid invoice or
// receipt). A document holding anything else there is never listed.
bool IsOpen(TTipoDocumento kind, const QByteArray &record);

// The document loaded into the kind's editor (frmPreventivi ...), as
// browsing loads it: every field into its control (the flags tick for "Sì",
// clear for "No" and leave their box for anything else), then the 1-based
// record number into lblPosizione, so that the editor's next Save rewrites
// that record. Nothing else of the editor is written: its row page, its
// year and caption stay, and no calculation runs.
HandBack EditorLoad(TTipoDocumento kind, const TSchedaDocumento &document, qint64 number);

// The finder's double click: the document is loaded into the editor when
// the trimmed key is the kind's caller key exactly ("preventivi"); any
// other key hands nothing back. (The open list has no key and always
// loads.)
std::optional<HandBack> FinderHandBack(TTipoDocumento kind, const QString &key,
                                       const TSchedaDocumento &document, qint64 number);

inline const QString FinderPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString OpenListPrintQuestion = QStringLiteral("Si vuole stampare il presente elenco?");

// --- the quote picker ----------------------------------------------------------

namespace QuotePicker {

inline const QString WindowClass = QStringLiteral("TfrmImportaPreventivi");
inline const QString Caption = QStringLiteral(" Importa dati da preventivo in archivio");
inline const QString Title = QStringLiteral("Importa dati da archivio annuale preventivi.");
inline const QString Info01 =
    QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo.");
inline const QString Info02 = QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo.");

// The controls of an invoice or receipt editor that an imported quote
// fills, in record order: every field of the document but its number, its
// date and its status (txtNumFatt, txtData, chkSaldata), which keep what the
// editor shows, as does lblPosizione.
const QStringList &WrittenControls();

// The callers in the order their keys are compared: "fatture" writes into
// frmFatture, "ricevute" into frmRicevute.
struct Caller {
    QString key;
    QString window;
};
const QList<Caller> &Callers();

// What the picker's double click writes for the quote: its fields, trimmed,
// into WrittenControls of the caller whose key equals the trimmed key
// exactly; nothing for any other key. Nothing is stored: the invoice or
// receipt keeps the quote's values only when its editor saves.
std::optional<HandBack> Import(const QString &key, const TSchedaDocumento &quote);

}  // namespace QuotePicker

}  // namespace DocumentLists
