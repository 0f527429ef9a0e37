#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The 30 rows of a document, on six pages of five: each row a quantity, a
// code, a description, a price, a discount, an exempt box and its amount
// label. These are the rules of their keys, kept apart from the widgets; the
// exit rules of the number fields are those of NumberRuleFor for the
// document editors, and every field is cut to its capacity at key-up.
namespace DocumentRows {

inline constexpr int kRowsPerPage = 5;
inline constexpr int kPages = 6;

// The text fields of a row in the order Return walks them; Return in the
// discount moves to the exempt box, and the chain never leaves the row.
struct RowFieldRule {
    QString stem;     // "txtQuant": txtQuant01 ... txtQuant30
    int capacity;     // of its record field: the cut at key-up and exit
    bool numeric;     // digits and comma only; every key empties the amounts
    QString next;     // the stem Return moves to in the same row
};
const std::array<RowFieldRule, 5> &RowFieldRules();

// A control of a row: its rule and its row, 1 to 30. Nothing for any other
// control.
struct RowField {
    const RowFieldRule *rule;
    int row;
};
std::optional<RowField> RowFieldOf(const QString &control);

// What a key-down in a row field or in the VAT rate txtPercIva does.
struct KeyDown {
    enum class Action {
        Window,      // Tab and Shift+Tab: the window moves the focus, nothing else happens
        Pass,        // the field gets the key
        MoveToNext,  // Return: the focus goes to `next`, the key goes nowhere
        Discard,     // the key is cancelled
    };
    // The labels emptied first, whatever the key: in a quantity, price or
    // discount the row's amount and the five totals, in the VAT rate the
    // five totals; nothing in a code or a description.
    QStringList emptied;
    Action action = Action::Pass;
    QString next;
    // A text that is not blank and longer than the capacity (pasted) is
    // emptied before a key other than Return and the editing keys.
    bool emptyField = false;

    bool operator==(const KeyDown &) const = default;
};

// `key` is the Qt key code, `typed` the text the key produces, `fieldText`
// the text of the field before the key. Numeric fields pass Backspace,
// Delete, Left and Right, the digits and the comma (more than once too), and
// cancel every other key. Any other control: the key passes, nothing is
// emptied.
KeyDown KeyDownIn(const QString &control, int key, const QString &typed, const QString &fieldText);

// The page that holds a row, 1 to 6.
int PageOf(int row);
// The page's panel: "grpPage01" ... "grpPage06".
QString PageControl(int page);
// The quantity of the page's first row, where the page arrows put the focus.
QString FirstQuantityOf(int page);

}  // namespace DocumentRows
