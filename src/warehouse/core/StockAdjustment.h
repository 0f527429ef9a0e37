#pragma once

#include <QString>

// The stock adjustment of a warehouse card, kept apart from its dialog: the
// stock shown, the quantity to add or subtract and the total, as texts.
namespace StockAdjustment {

// The two captions of the quantity: "+" adds, "-" subtracts. The total
// follows the caption the dialog shows, compared exactly once trimmed.
inline const QString kAdd = QStringLiteral("Quantità da aggiungere:");
inline const QString kSubtract = QStringLiteral("Quantità da sottrarre:");

struct Fields {
    QString giacenza;  // the stock as it stands
    QString aggiunta;  // the quantity
    QString totale;    // the total

    bool operator==(const Fields &) const = default;
};

struct Result {
    Fields fields;        // the new texts of the three edits
    bool failed = false;  // a text was not a number: the three became "0"
};

// "Calcola totale": an empty edit becomes "0"; the total is stock +
// quantity under kAdd, stock - quantity under kSubtract (it may fall below
// zero), and stays as it was under any other caption. A stock or quantity
// that is not a number makes all three "0", with no message.
Result Total(const QString &caption, const Fields &fields);

}  // namespace StockAdjustment
