#pragma once

#include <QString>

class QFontMetrics;

// What a field may hold, place by place, at its longest, as a test writes it
// out. In a code, "#" stands for any digit, "A" for any capital, "X" for a
// capital or a digit, "N" for a digit or one of the letters a tax code holds
// in place of a digit (L M N P Q R S T U V); any other character stands for
// itself: "IT##A##########XXXXXXXXXXXX" is an Italian IBAN. Words are a text
// as it stands ("Reggio nell'Emilia").
struct UsualPattern {
    QString pattern;
    bool code = true;
};

inline UsualPattern Code(const char *pattern)
{
    return {QString::fromLatin1(pattern), true};
}

inline UsualPattern Words(const char *text)
{
    return {QString::fromUtf8(text), false};
}

// The widest text the pattern allows in the font of `metrics`, found by
// trying every letter of each kind of place with every letter of the
// others, each kind's places all holding one letter.
QString WidestOf(const UsualPattern &usual, const QFontMetrics &metrics);

// Whether the pattern allows `text`.
bool Allows(const UsualPattern &usual, const QString &text);
