#pragma once

#include <QByteArray>

// The record that the appender program writes as card i of the copy tagged
// tag: the tag and the number in front, then a filler that depends on both,
// so a record torn, shifted or padded matches no card.
inline QByteArray AppendedRecord(char tag, int i, qsizetype size)
{
    QByteArray record = QByteArray(1, tag) + QByteArray::number(i).rightJustified(8, '0') + ':';
    for (qsizetype j = record.size(); j < size; ++j)
        record.append(static_cast<char>('A' + (tag * 7 + i * 13 + j) % 26));
    record.truncate(size);
    return record;
}
