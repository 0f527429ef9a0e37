/*
 * Reads and writes one text field of an in-memory record through its slot. RecordBuffer checks a
 * field index against its layout's slots before handing the slot to load or store.
 */
#include "shared/core/RecordLayout.h"

#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <algorithm>
#include <cstring>

namespace RecordField {

QString load(const char *record, FieldSlot slot)
{
    const QByteArrayView bytes = storedBytes(record, slot);
    return Trim(Win1252::decode(bytes.data(), bytes.size()));
}

void store(char *record, FieldSlot slot, const QString &text)
{
    const QByteArray bytes = Win1252::encode(Trim(text));
    const auto length = std::min<qsizetype>(bytes.size(), slot.capacity);
    char *field = record + slot.offset;
    // The count is at most the capacity (1 to 255), so it fits one byte. For example, a 12-byte
    // text in a slot of capacity 10 keeps 10 bytes and stores 10.
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), length);
    std::memset(field + 1 + length, 0, slot.capacity - length);
}

}  // namespace RecordField

FieldSlot RecordBuffer::slotAt(std::size_t i) const
{
    // Throws rather than reaching past bytes_.
    if (i >= slots_.size())
        throw std::out_of_range("no such field in the record");
    return slots_[i];
}

QString RecordBuffer::field(std::size_t i) const
{
    return RecordField::load(bytes_.constData(), slotAt(i));
}

void RecordBuffer::setField(std::size_t i, const QString &text)
{
    RecordField::store(bytes_.data(), slotAt(i), text);
}
