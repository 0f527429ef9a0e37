#pragma once

#include "warehouse/core/SchedaArticolo.h"

#include <QString>

#include <optional>

// The calculations of a warehouse card, kept apart from its window: the
// price with VAT from the price and the rate ("Calcola"), the price without
// VAT from the price with VAT and the rate ("Scorpora"), the stock value from
// the unit cost and the stock ("Calcola valore"), and the values Save works
// out before it stores a card.
//
// Each takes the texts of its fields as they stand and gives back their new
// texts; a window writes them into its controls and shows the warning, if
// any. Numbers are read and written with the comma, never through the
// process locale; only a computed result is rounded, to 2 decimals, and
// given the decimals of a money text (12,2 becomes 12,20, 15 becomes 15,00).
namespace ItemCalculations {

inline const QString kCalcolaWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
inline const QString kScorporaWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il pulsante "
    "Scorpora.");
inline const QString kCostWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il costo e la giacenza prima di salvare la scheda.");
// Save's warning for a stock or minimum stock that is not a number: the
// editor's box for a failed archive block.
inline const QString kArchiveWarning = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
inline const QString kCodeRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");

// The price fields of the card: txtPrezzo (without VAT), txtPercIva and
// txtPrezzo_con_Iva.
struct PriceFields {
    QString prezzo;
    QString percIva;
    QString prezzoConIva;

    bool operator==(const PriceFields &) const = default;
};

struct PriceResult {
    PriceFields fields;  // the new texts of the three fields
    bool failed = false;
    QString warning;     // on failure: the warning box, then the focus to txtPrezzo_con_Iva
};

// "Calcola": an empty price becomes "0,00", an empty rate "0", an empty
// price with VAT "0,00"; the price with VAT is price + price × rate / 100.
// All three texts must read as numbers, the price with VAT too although it
// is not used; otherwise the warning, and the three fields become "0,00",
// "0" and "0,00".
PriceResult Calcola(const PriceFields &fields);

// "Scorpora": an empty rate becomes "0", an empty price with VAT "0,00"; the
// price is price with VAT × 100 / (100 + rate), and the rate is written back
// as the number it reads ("07" becomes "7"). On failure its own warning and
// the same three resets as Calcola.
PriceResult Scorpora(const PriceFields &fields);

// The fields of the stock value: txtCosto, txtGiacenza and txtValore of the
// card, or the labels lblCosto, lblGiacenza and lblValore of the item picker.
struct StockValueFields {
    QString costo;
    QString giacenza;
    QString valore;

    bool operator==(const StockValueFields &) const = default;
};

struct StockValueResult {
    StockValueFields fields;
    bool failed = false;  // silent: the fields became "0,00", "0" and "0,00"
};

// "Calcola valore": an empty cost becomes "0,00", an empty stock "0", an
// empty value "0,00"; the value is cost × stock. A cost or stock that is not
// a number resets the three fields, with no message.
StockValueResult CalcolaValore(const StockValueFields &fields);

// The value cost × stock as a money text rounded to 2 decimals, an empty
// cost or stock counting as 0; nothing when either does not read as a number.
std::optional<QString> StockValue(const QString &cost, const QString &stock);

// Why Save stores nothing: the field that gets the focus and the text of the
// warning box.
struct SaveRefusal {
    QString control;
    QString warning;

    bool operator==(const SaveRefusal &) const = default;
};

struct SaveValues {
    // Set when a value does not read as a number: no field changes and
    // nothing is stored.
    std::optional<SaveRefusal> refusal;
    // Otherwise the card to store and show: empty number fields given their
    // start values, the stock and minimum stock rounded to whole numbers, the
    // price with VAT worked out again from the price and the rate, and the
    // value from the cost and the stock.
    TSchedaArticolo card;
};

// What Save works out from the card as typed, every value before any is
// changed. Checked in this order: stock and minimum stock (the archive
// warning), price, rate and price with VAT (Calcola's warning), cost (the
// cost warning). The code is checked before, by the editor (kCodeRequired).
// A negative stock rounds symmetrically: -2,5 gives -3.
SaveValues WorkOutSave(const TSchedaArticolo &typed);

}  // namespace ItemCalculations
