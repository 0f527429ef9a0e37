#pragma once

#include "documents/core/DocumentKind.h"
#include "shared/core/IniFile.h"
#include "shared/core/RecordEditorRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The rules of the document editor's life that need no window: the number
// New proposes, the checks Save runs, and what a new document keeps and
// empties.
namespace DocumentEditorRules {

// --- New ---------------------------------------------------------------------

// The hidden labels lblInizio and lblSolare, as New reads them from the
// kind's numbering section ("Numerazione Preventivi"), before the archive is
// opened: a missing key is the empty text, and a blank start becomes "1".
struct NumberingLabels {
    QString inizio;  // lblInizio
    QString solare;  // lblSolare

    bool operator==(const NumberingLabels &) const = default;
};

NumberingLabels ReadNumbering(const IniFile &settings, TTipoDocumento kind);

// The number the count gives, which New proposes unless a card of the year
// holds it (Numbering::FirstFree): n = the whole number of lblInizio + the records
// of the open archive, followed by "/" and the open archive's year only when
// the trimmed lblSolare is exactly "Sì". The year is the archive's, not
// today's: a document of 2014 numbered on a day of 2015 belongs to 2014's
// series. Nothing when lblInizio holds no whole number (or n would not fit
// one): New then ends in the archive error box, the window already cleared.
std::optional<QString> NewNumber(const NumberingLabels &labels, std::int64_t records,
                                 const QString &archiveYear);

// --- Save --------------------------------------------------------------------

inline const QString kCustomerRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
using RecordEditorRules::kDateInvalid;

// A check Save runs after the calculation, before the archive opens: when
// the control's text fails it, the warning box and the focus on the control.
struct DocumentSaveCheck {
    QString control;
    QString warning;
    // The test of the control's text; empty: its trimmed text is not empty.
    std::function<bool(const QString &text)> accepts;
};

// In order: the customer, the number, the date, and the date as a date the
// program reads ("dd/mm/yyyy", blanks around it allowed).
std::vector<DocumentSaveCheck> SaveChecks(TTipoDocumento kind);

struct Refusal {
    QString control;
    QString warning;

    bool operator==(const Refusal &) const = default;
};

// The first check the texts fail, nothing when they pass them all.
std::optional<Refusal> FirstRefusal(TTipoDocumento kind,
                                    const std::function<QString(const QString &control)> &textOf);

// --- a new document ----------------------------------------------------------

// What clearing the window for a new document does to the controls of the
// record: the texts it empties (the totals too: they show nothing, not
// "0,00", until the next calculation) in the order it empties them, then
// the boxes it clears; it keeps the issuer, payment, bank, IBAN and VAT
// rate, the controls of Issuer::DocumentDefaults. It also empties lblPosizione,
// shows the first row page and puts the focus on txtCliente.
struct NewDocumentClearing {
    QStringList emptied;
    QStringList unticked;
    QStringList kept;
};
const NewDocumentClearing &NewDocument();

inline const QString kNewDocumentFocus = QStringLiteral("txtCliente");

}  // namespace DocumentEditorRules
