#pragma once

#include "shared/core/IniFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The rules of the work sheet editor TfrmLavoro, apart from its widgets: the
// card's fields with their labels and input rules, the number New proposes,
// the checks Save runs, and the issuer defaults it shares with the document
// editors through the settings file.
namespace WorkSheetRules {

// --- the card ---------------------------------------------------------------

// How a field of the card takes its text.
enum class Input {
    Plain,     // any text, cut to its length
    Centred,   // the sheet number: any text, shown centred
    Digits,    // the VAT numbers: digits only
    TaxCode,   // the tax codes: trimmed and upper-cased on key-up
    Email,     // trimmed on key-up
    Province,  // a combo of the province codes, any text typed; trimmed and
               // upper-cased on key-up and on leaving
    Status,    // a combo of StatusChoices(), any text typed
    CheckBox,  // a check box captioned with the label
};

// The four panels of the card.
enum class Panel { Ditta, Cliente, NumScheda, Riparazione };

struct EditorEntry {
    QString control;  // "txtDitta"
    QString label;    // "Ditta emittente:"; a check box's caption
    int length;       // the length cut; 0 for the check boxes
    Input input;
    Panel panel;
};

// The 37 text fields in the order of their Enter chain, which is a ring
// (from txtRicambi back to txtDitta), then the two check boxes.
const std::array<EditorEntry, 39> &EditorEntries();

// "panDitta", "panCliente", "panNumScheda", "panRiparazione".
QString PanelName(Panel panel);

// The choices of the status combo.
const QStringList &StatusChoices();

// The field a new card puts the focus on; New itself moves it on to the
// number it proposes.
inline const QString FirstField = QStringLiteral("txtCliente");
inline const QString NumberField = QStringLiteral("txtNumScheda");
// The hidden labels: the numbering start New read, and the year's archive.
inline const QString StartLabel = QStringLiteral("lblInizio");
inline const QString FileLabel = QStringLiteral("lblFile");

// --- New --------------------------------------------------------------------

// The settings section of the work sheet numbering; its key "Inizio"
// (Numbering::StartKey) holds the first number of a year's sheets.
inline const QString NumberingSection = QStringLiteral("Numerazione Schede Lavoro");

// What New puts into lblInizio: the start as stored, "1" when it is missing
// or blank.
QString StartText(const IniFile &settings);

// The number the count gives a new sheet, which New proposes unless a sheet
// of the year holds it (Numbering::FirstFree): the whole number of the start
// plus the records already in the year's archive, as plain decimal text. No year is ever
// appended to a work sheet number. A start that is not a whole number (only
// a settings file edited by hand holds one) throws ArchiveError, which New
// reports as it reports a failure of the archive.
QString NewNumber(const QString &start, qint64 records);

// --- Save -------------------------------------------------------------------

// One test Save runs before it opens the archive: the control tested (it
// gets the focus when the test fails), the warning shown, and the test of
// the control's text.
struct SaveRule {
    QString control;
    QString warning;
    std::function<bool(const QString &text)> accepts;
};

// The four tests in the order they run: the number, the date, the date
// being one that exists (tested on the text as typed, spaces and all), the
// customer.
const QList<SaveRule> &SaveRules();

// The first rule the card fails, textOf giving a control's text; nothing
// when the card may be stored.
std::optional<SaveRule> FirstFailedRule(const std::function<QString(const QString &control)> &textOf);

}  // namespace WorkSheetRules
