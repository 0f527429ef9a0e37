#pragma once

#include "contracts/core/SchedaContratto.h"
#include "shared/core/ListLines.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/ShopDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The rules of the contract editor TfrmContratti that need no window: the
// hours left ("Calcola"), the checks Save runs and their order, the period
// notice, the dates Save completes, what New and Duplicate write, and the
// two contract defaults of the settings file.
//
// The functions read the window through textOf, which gives a control's
// text by its name (a check box as "Sì" or "No"), and answer with the texts
// to write into controls, in order.
namespace ContractRules {

using TextOf = std::function<QString(const QString &control)>;
using ListLines::ControlWrite;

// --- hours left ("Calcola", and the first step of Save) -------------------

inline const QString kHoursNotANumber =
    QStringLiteral("Attenzione: il monte ore e le ore lavorate devono essere indicati con un numero.");

struct HoursLeft {
    // What to write, in order: "0" into each hours field that is empty after
    // trimming, then (when both hours read as numbers) the hours left into
    // txtRimanenti.
    QList<ControlWrite> writes;
    // The hours field that does not read as a number (txtOre before
    // txtLavorate): the warning kHoursNotANumber and the focus go there, and
    // the hours left are not written. Empty when the hours were counted.
    QString failed;

    bool counted() const { return failed.isEmpty(); }
};

// Hours left = hours bought - hours used, in double precision, written in
// the shortest form with the decimal comma (20 - 5 gives "15", 10 - 2,5
// gives "7,5", 3 - 5 gives "-2").
HoursLeft CountHours(const TextOf &textOf);

// --- Save ----------------------------------------------------------------

using RecordEditorRules::kDateInvalid;

// One check Save runs before it opens the archive: when the control's text
// fails it, the warning box and the focus on the control.
struct SaveCheck {
    QString control;
    QString warning;
    // The test of the control's text as it stands (untrimmed).
    std::function<bool(const QString &text)> accepts;
};

// The seven checks in the order they run: the place, the customer, the
// provider, the date of signing (filled, then a date the program reads), the
// expiry date (filled, then a date). The dates are read against the year of
// the program's clock.
const QList<SaveCheck> &SaveChecks();

// The first check the window fails; nothing when it passes them all.
std::optional<SaveCheck> FirstFailedCheck(const TextOf &textOf);

// The plain notice Save shows, and then stores nothing, when the date of
// signing is later than the expiry date; nothing when the period holds
// (equal dates too) or when either date does not read. The notice quotes
// both dates trimmed, as typed.
std::optional<QString> PeriodNotice(const QString &data, const QString &scadenza);

// The date as Save stores it and the field then shows it: a day and month
// without a year ("5/3", which the program reads as a day of the current
// year) gets the year it was read with, "5/3/2026"; any other text stays
// exactly as typed, so the archive, the export and the document keep what
// the user wrote.
QString CompletedDate(const QString &text);

// What Save decides before it opens the archive, from the window's texts.
struct SavePlan {
    enum class Kind {
        Refused,  // the warning box with `message`, the focus on `focus`
        Notice,   // the plain notice `message`; the focus stays
        Store,    // store the window's card (after the writes)
    };
    Kind kind = Kind::Store;
    QString message;
    QString focus;
    // Written into the window first, whatever the outcome: the hours of
    // "Calcola"; for Store also the completed dates.
    QList<ControlWrite> writes;
};

// "Calcola", the seven checks, the period, then the dates completed. A
// window that writes `writes` and then stores its controls stores the card
// Save means.
SavePlan PlanSave(const TextOf &textOf);

// The card the window shows: each field from its control, in record order.
// The check box reads "Sì" or "No".
TSchedaContratto CardOf(const TextOf &textOf);

// --- New and Duplicate ----------------------------------------------------

// What New writes: txtData today's date, txtScadenza and the customer, the
// covered items, the terms, the notes and the controller empty, the hours
// "0", the price "0,00", chkArchivia cleared ("No"), the six attachment
// labels and lblPosizione empty. The place and the provider keep their text.
QList<ControlWrite> NewCard();
inline const QString kNewCardFocus = QStringLiteral("txtScadenza");

// What Duplicate writes to prepare the renewal of the card shown: the two
// dates empty, the hours used "0", the hours left the trimmed hours bought,
// "Cessato" cleared (a renewal is current, and the expired list must find
// it), the attachments and lblPosizione empty. Everything else stays.
QList<ControlWrite> DuplicateCard(const TextOf &textOf);
inline const QString kDuplicateFocus = QStringLiteral("txtData");

// --- the contract defaults in the settings file ----------------------------

// The provider ("Nome Ditta", txtDitta) and the place where contracts are
// signed ("Luogo Stipula", txtLuogo), in the section "Contratti Assistenza".
const ShopDefaultsTable &Defaults();

}  // namespace ContractRules
