#pragma once

#include <QByteArray>

// The stored form of a text already in Windows-1252 in a field of `capacity`
// characters: its length byte, its bytes and zeros to the end of its room.
inline QByteArray StoredField(const QByteArray &text, int capacity)
{
    return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
}
