#pragma once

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

// Upper case for the letters a to z only; accented letters stay as they are.
QString UpperAZ(const QString &text);

// The first n characters; the whole text when n is at least its length.
QString LeftStr(const QString &text, std::uint16_t n);
// The last n characters; the whole text when n exceeds its length.
QString RightStr(const QString &text, std::uint16_t n);
// n characters from the 1-based position p (0 counts as 1); empty past the end.
QString MidStr(const QString &text, std::uint16_t p, std::uint16_t n);

// x rounded half up to k decimals (k <= 0: whole units); a negative x is
// rounded as -Rounder(-x, k).
double Rounder(double x, std::int32_t k);

// Text to number: leading spaces, an optional sign, digits, an optional comma
// and digits, an optional exponent, trailing spaces. Nothing when the text
// does not convert or overflows.
std::optional<double> TextToNumber(const QString &text);
// Number to text: up to 15 significant digits, comma, no thousands separator.
QString NumberToText(double value);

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

QString FormattaImporto(const QString &text, const NumberFieldRule &rule);
QString FormattaDecimale(const QString &text, const NumberFieldRule &rule);
QString FormattaIntero(const QString &text, const NumberFieldRule &rule);
// Applies the rule of its kind.
QString Formatta(const QString &text, const NumberFieldRule &rule);

// The number fields of every window, by window class and field name
// ("TfrmComputer", "txtPrezzo"; the numbered rows as "txtPrezzo01" ...).
// Nothing for a field that follows no number rule.
std::optional<NumberFieldRule> NumberRuleFor(const QString &windowClass, const QString &field);

// True when every character is a decimal digit 0-9, and for the empty text.
bool IsStrANumber(const QString &text);

// True when the text is a date the program accepts in "dd/mm/yyyy".
bool IsDate(const QString &text);
