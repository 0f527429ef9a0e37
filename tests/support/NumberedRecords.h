#pragma once

#include <QByteArray>

// An archive of the cards numbered 1 to `count`, each made by `card(n)`,
// their records one after another.
template <class Card>
QByteArray NumberedRecords(int count, Card (*card)(int))
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += card(n).toRecord();
    return bytes;
}
