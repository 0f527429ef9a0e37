#pragma once

#include "shared/core/RecordLayout.h"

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

// Where the appender's "held" mode writes a card's number, at the end of the
// record as a text field of 30 characters.
inline FieldSlot AppendedNumberSlot(qsizetype size)
{
    return {size - 31, 30};
}

// Card i of the copy tagged tag, numbered `number`.
inline QByteArray NumberedAppendedRecord(char tag, int i, const QString &number, qsizetype size)
{
    QByteArray record = AppendedRecord(tag, i, size);
    RecordField::store(record.data(), AppendedNumberSlot(size), number);
    return record;
}
