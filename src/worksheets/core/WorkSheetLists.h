#pragma once

#include "worksheets/core/SchedaLavoro.h"
#include "shared/core/ListLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The tables of the two list windows over the year's work sheets, the
// archive open in the work sheet editor: the finder TfrmTrovaLavoro and the
// list of unpaid sheets TfrmSospeseLav. Both show one line per sheet and load
// the chosen sheet back into the editor.
//
// The functions that take a record take one whole record of
// TSchedaLavoro::Size bytes, as the archive gives it; the line and the
// filter decode only the fields they need, so long archives list quickly.
namespace WorkSheetLists {

using ListLines::ControlWrite;
using ListLines::CriterionField;
using ListLines::HandBack;

// One stored field of a record, trimmed, by its index.
QString Field(const QByteArray &record, int field);

// The line of one sheet: "Scheda n. " + number + " del " + date, padded or
// cut to 22 characters as one column (so the year of the date is cut:
// "Scheda n. 12 del 05/03"); "  Cliente: " customer (26); "  Tel. "
// telephone (12); "  P.I. " VAT number (11); two blanks and the work done
// (40); "  Stato: " and the status, never cut.
QString Line(const QByteArray &record);

// The finder's ten criteria in the order of their Enter chain, a ring from
// txtRicambi back to txtStato.
const QList<CriterionField> &Criteria();

// The unpaid list's filter: the trimmed Saldato is "No". A sheet holding
// anything else there is not listed.
bool Unpaid(const QByteArray &record);

// The sheet loaded into the work sheet editor frmLavoro, as browsing loads
// it: every field into its control (the two check boxes by "Sì" and "No"),
// then the 1-based record number into lblPosizione.
HandBack EditorLoad(const TSchedaLavoro &sheet, qint64 number);

// The key the work sheet editor writes into its finder, with a capital L.
inline const QString FinderKey = QStringLiteral("Lavoro");

// The finder's double click: the sheet is loaded into the editor when the
// trimmed key is "Lavoro" exactly; any other key hands nothing back. (The
// unpaid list has no key and always loads the editor.)
std::optional<HandBack> FinderHandBack(const QString &key, const TSchedaLavoro &sheet, qint64 number);

// The captions and prints of the two windows; both print in landscape.
inline const QString FinderCaption = QStringLiteral(" Trova Schede di Lavoro in archivio");
inline const QString FinderPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString FinderPrintTitle = QStringLiteral("Riepilogo Schede di Lavoro");
inline const QString UnpaidCaption = QStringLiteral("Riepilogo Schede di Lavoro non saldate");
inline const QString UnpaidPrintQuestion = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString UnpaidPrintTitle = QStringLiteral("Riepilogo Schede di Lavoro non saldate");

}  // namespace WorkSheetLists
