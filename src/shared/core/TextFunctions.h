#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

// The text, number and money-text functions every window shares. Numbers,
// amounts and dates live as text in the fields and in the archives, with the
// comma as decimal separator and no thousands separator. None of these
// functions looks at the process locale.

// Every character up to U+0020 (spaces and control characters) removed from
// both ends.
QString Trim(const QString &text);
// The same, as a view into the text: nothing is copied.
QStringView TrimView(QStringView text);

// Upper case for the letters a to z only; accented letters stay as they are.
QString UpperAZ(const QString &text);

// The first n characters; the whole text when n is at least its length.
QString LeftStr(const QString &text, std::uint16_t n);
// The last n characters; the whole text when n exceeds its length.
QString RightStr(const QString &text, std::uint16_t n);
// n characters from the 1-based position p (0 counts as 1); empty past the end.
QString MidStr(const QString &text, std::uint16_t p, std::uint16_t n);

// x rounded half up to k decimals (k <= 0: whole units); a negative x is
// rounded as -Rounder(-x, k). Rounds the double as it lies: 2.675 is held a
// little below 2.675, so Rounder(2.675, 2) is 2.67.
double Rounder(double x, std::int32_t k);

// Text to number: leading spaces (U+0020 only), an optional sign, digits, an
// optional comma and digits (at least one digit or the comma: "," is 0), an
// optional exponent (E or e, an optional sign, digits), trailing spaces.
// Nothing when the text does not convert or overflows; an underflow is 0.
std::optional<double> TextToNumber(const QString &text);
// Number to text: rounded to 15 significant digits, trailing zeros dropped,
// comma only when a fraction remains, no thousands separator. From 1E15 up
// and below 0,00001 the scientific form: mantissa, "E", exponent with a minus
// sign only when negative ("1E15", "1,5E-6").
QString NumberToText(double value);

// The decimal completion of a money text: a number text without a comma gets
// ",00", one ending in a comma and a single digit gets "0"; two to four
// decimals stay. A text in scientific form is left as it is, since a comma
// after its exponent would make it no number at all.
QString CompleteMoneyDecimals(const QString &numberText);

// How a number field normalises its text when it loses the focus.
struct NumberFieldRule {
    enum class Kind { Importo, Decimale, Intero };
    Kind kind = Kind::Importo;
    int length = 0;              // the cut length; 0 for none
    bool cutAfter = false;       // cut the result instead of the typed text
    QString blank;               // the value of a blank field
    bool blankUnchanged = false; // a blank field keeps its text as it is
    QString failure;             // the value of a text that does not convert
};

// Money amounts: cut, blank value, rounded to 4 decimals, decimals completed.
QString FormattaImporto(const QString &text, const NumberFieldRule &rule);
// Quantities, discounts, VAT rates: cut, rounded to 4 decimals, nothing
// appended. A blank text stays as it is when the blank value is empty.
QString FormattaDecimale(const QString &text, const NumberFieldRule &rule);
// Whole numbers: cut, rounded half up to units (2,5 gives 3).
QString FormattaIntero(const QString &text, const NumberFieldRule &rule);
// Applies the rule of its kind.
QString Formatta(const QString &text, const NumberFieldRule &rule);

// The number fields of every window, by window class and field name
// ("TfrmComputer", "txtPrezzo"; the numbered rows as "txtPrezzo01" ...).
// Nothing for a field that follows no number rule.
std::optional<NumberFieldRule> NumberRuleFor(const QString &windowClass, const QString &field);

// True when every character is a decimal digit 0-9, and for the empty text.
bool IsStrANumber(const QString &text);

// The date a text names in the short form "dd/mm/yyyy", as the program reads
// it: spaces before each number, at most four significant digits a number,
// "/" right after a number, "d/m" for a day of the current year, a year of one
// or two digits placed from currentYear - 50 to currentYear + 49, one more
// "/" after the year, trailing spaces. Nothing when the text names no
// existing date of the years 1 to 9999.
std::optional<QDate> TextToDate(const QString &text, int currentYear);

// True when the text is a date the program accepts in "dd/mm/yyyy".
bool IsDate(const QString &text, int currentYear);
// The same, against the year of today's date on the program's clock.
bool IsDate(const QString &text);
