#include "support/UsualPattern.h"

#include <QFontMetrics>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kKinds = u"#AXN"_s;

// The letters a place of a code may hold.
QString LettersOf(QChar place)
{
    const QString digits = u"0123456789"_s;
    const QString capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    switch (place.unicode()) {
    case u'#':
        return digits;
    case u'A':
        return capitals;
    case u'X':
        return capitals + digits;
    case u'N':
        return digits + u"LMNPQRSTUV"_s;
    default:
        return QString(place);
    }
}

// Fills the places of the kinds from `kind` on, every choice of a letter
// for each, and keeps the widest text met.
void Try(QString text, const QString &kinds, qsizetype kind, const QFontMetrics &metrics, QString &widest)
{
    if (kind == kinds.size()) {
        if (widest.isNull() || metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
        return;
    }
    for (const QChar letter : LettersOf(kinds[kind]))
        Try(QString(text).replace(kinds[kind], letter), kinds, kind + 1, metrics, widest);
}

}  // namespace

QString WidestOf(const UsualPattern &usual, const QFontMetrics &metrics)
{
    if (!usual.code)
        return usual.pattern;
    QString kinds;
    for (const QChar kind : kKinds) {
        if (usual.pattern.contains(kind))
            kinds += kind;
    }
    QString widest;
    Try(usual.pattern, kinds, 0, metrics, widest);
    return widest;
}

bool Allows(const UsualPattern &usual, const QString &text)
{
    if (!usual.code)
        return text == usual.pattern;
    if (text.size() != usual.pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!LettersOf(usual.pattern[i]).contains(text[i]))
            return false;
    }
    return true;
}
