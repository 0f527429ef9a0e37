#pragma once

#include "documents/core/SchedaDocumento.h"
#include "shared/core/ListLines.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The calculation of a quote, invoice or receipt ("Calcola", and the first
// step of every Save): the row amounts and the five totals from the texts
// the editor shows. It works on texts only, as the window holds them, reads
// numbers with the comma and writes them in the shortest form; it never
// looks at the process locale.
namespace DocumentCalculation {

// What the calculation reads of one row.
struct RowTexts {
    QString quant;       // txtQuantNN
    QString prezzo;      // txtPrezzoNN
    QString percSconto;  // txtPercScontoNN
    QString importo;     // txtImportoNN, as the label shows it now
    bool esente = false; // chkEsNN ticked

    bool operator==(const RowTexts &) const = default;
};

// The texts of the editor the calculation reads and writes.
struct Texts {
    std::array<RowTexts, kDocumentRows> rows;
    QString percIva;        // txtPercIva
    QString totImponibile;  // the five total labels
    QString totImposta;
    QString totIva;
    QString totEsente;
    QString totFattura;

    bool operator==(const Texts &) const = default;
};

struct Result {
    // The texts after the calculation: those it wrote, the others as given.
    Texts texts;
    // Every control it wrote with the text it left there, in the order of
    // the first writing: row defaults and amounts row by row, the taxable
    // total, the rate's default, the VAT, the total with VAT, the exempt
    // total, the document total.
    std::vector<ListLines::ControlWrite> written;
    // A text that did not read as a number, or a result too large for one,
    // stopped it: the five totals are "0,00", the rows before keep their new
    // amounts, the failing row the defaults already put in (its amount label
    // what it showed), the later rows what they showed.
    bool failed = false;
    QString failedControl;  // the control whose text did not read, or whose value was too large
    int failedRow = 0;      // its row, 1 to 30; 0 for the rate or a total

    // The text written into the control; nothing when it was not written.
    std::optional<QString> writtenTo(const QString &control) const;
};

// The texts of a window, each control's text asked by its name; a check box
// gives "Sì" when ticked.
Texts TextsOf(const std::function<QString(const QString &control)> &textOf);

// The five total labels, in the order they lie on the window.
const std::array<QString, 5> &TotalControls();

// The calculation, step by step:
//  1. Each row in turn. Quantity and price both blank: skipped, its amount
//     label keeps its text. Otherwise a blank quantity becomes "1" and a
//     blank price "0,00"; the discount d is 0 when blank; the amount is
//     a = price × quantity, then a − (a × d / 100), shown as its number
//     text rounded to 4 decimals with the money decimals completed.
//  2. Every row's amount label, the skipped ones too, read as a number
//     (blank counts 0).
//  3. The taxable total, the sum of the rows not exempt, shown rounded to 2
//     decimals.
//  4. A blank VAT rate becomes "0".
//  5. VAT = rate × taxable / 100 and the total with VAT, each from the
//     unrounded sum, shown rounded to 2 decimals.
//  6. The exempt total, as in 3.
//  7. The document total, total with VAT + exempt total, both unrounded.
// Each product, quotient, sum and difference is formed in extended precision
// and held as a double before the next step uses it (a percentage is the
// product held, then divided by 100); every amount is read back from the
// text it shows.
Result Calcola(const Texts &shown);

// Save's refusals after the calculation, before the archive is opened.
inline const QString kAmountTooLong = QStringLiteral(
    "Attenzione: un importo calcolato supera i 10 caratteri che l'archivio può contenere.\n\r\n\r"
    "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi.");
inline const QString kCalculationFailed = QStringLiteral(
    "Attenzione: non è stato possibile calcolare i totali della scheda.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggere le quantità, i prezzi e gli sconti delle "
    "righe.");

// The room of an amount or a total in the record.
inline constexpr int kAmountCapacity = 10;

// The warning that stops Save, nothing when the document may be stored:
// a row amount or a total longer than its room (cut, "19999999,98" would be
// stored ten times too small), then a calculation that failed (its "0,00"
// totals are no totals).
std::optional<QString> SaveRefusal(const Result &calculation);

}  // namespace DocumentCalculation
