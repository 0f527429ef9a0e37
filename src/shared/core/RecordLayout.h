#pragma once

#include "shared/core/ArchiveError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

// An archive record is a plain sequence of text fields with no gaps: each
// field is one length byte followed by room for exactly N single-byte
// characters (Windows-1252). A layout lists the capacities N in order and
// gives every field's offset and the record size; it is built at compile
// time so that each record type pins its size with a static_assert.

// Where one field lies in a record.
struct FieldSlot {
    qsizetype offset = 0;  // of the length byte
    int capacity = 0;      // room for text bytes after the length byte
};

template <std::size_t N>
class RecordLayout {
public:
    // A capacity outside 1..255 cannot be told by one length byte: it stops
    // the compilation when the layout is a constant.
    constexpr explicit RecordLayout(const std::array<int, N> &capacities)
    {
        qsizetype offset = 0;
        for (std::size_t i = 0; i < N; ++i) {
            if (capacities[i] < 1 || capacities[i] > 255)
                throw std::invalid_argument("a field holds 1 to 255 characters");
            slots_[i] = FieldSlot{offset, capacities[i]};
            offset += 1 + capacities[i];
        }
        size_ = offset;
    }

    static constexpr std::size_t fieldCount() { return N; }
    constexpr qsizetype size() const { return size_; }
    constexpr FieldSlot slot(std::size_t i) const { return slots_.at(i); }
    constexpr qsizetype offset(std::size_t i) const { return slots_.at(i).offset; }
    constexpr int capacity(std::size_t i) const { return slots_.at(i).capacity; }
    constexpr std::span<const FieldSlot> fieldSlots() const { return slots_; }

private:
    std::array<FieldSlot, N> slots_{};
    qsizetype size_ = 0;
};

// Reading and storing one field of a record held in memory. The caller
// hands a record that holds the whole slot.
namespace RecordField {

// The text bytes as stored, untrimmed: the length byte's count, but never
// more than the capacity. The bytes after the text are not looked at.
// Inline: lists and exports take every field of every card through it.
inline QByteArrayView storedBytes(const char *record, FieldSlot slot)
{
    const char *field = record + slot.offset;
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), slot.capacity);
    return QByteArrayView(field + 1, length);
}

// The stored bytes decoded from Windows-1252 and trimmed.
QString load(const char *record, FieldSlot slot);

// The text trimmed, encoded in Windows-1252 (a character the code page
// lacks becomes '?'), cut to the capacity, its length byte set, and the rest
// of the capacity zeroed, so that no byte of an older card survives.
void store(char *record, FieldSlot slot, const QString &text);

}  // namespace RecordField

// One record in memory: exactly the layout's size in bytes, with access to
// its fields by their 0-based index in the layout.
//
// The buffer refers to the layout, which must outlive it: layouts are
// constants of their record types, and a temporary layout is refused.
class RecordBuffer {
public:
    // A record of zero bytes: every field empty.
    template <std::size_t N>
    explicit RecordBuffer(const RecordLayout<N> &layout)
        : slots_(layout.fieldSlots()), bytes_(layout.size(), '\0')
    {
    }

    // The bytes of a stored record; anything but the layout's size is an
    // ArchiveError, never a read beyond the bytes.
    template <std::size_t N>
    RecordBuffer(const RecordLayout<N> &layout, const QByteArray &bytes)
        : slots_(layout.fieldSlots()), bytes_(bytes)
    {
        if (bytes_.size() != layout.size())
            throw ArchiveError(QStringLiteral("Record of %1 bytes, %2 expected")
                                   .arg(bytes_.size())
                                   .arg(layout.size()));
    }

    template <std::size_t N>
    explicit RecordBuffer(const RecordLayout<N> &&) = delete;
    template <std::size_t N>
    RecordBuffer(const RecordLayout<N> &&, const QByteArray &) = delete;

    std::size_t fieldCount() const { return slots_.size(); }
    QString field(std::size_t i) const;
    void setField(std::size_t i, const QString &text);

    const QByteArray &bytes() const { return bytes_; }

private:
    FieldSlot slotAt(std::size_t i) const;

    std::span<const FieldSlot> slots_;
    QByteArray bytes_;
};

// The yes/no fields hold the text "Sì" or "No".
namespace YesNo {

inline const QString Si = QStringLiteral("Sì");
inline const QString No = QStringLiteral("No");

inline QString text(bool yes) { return yes ? Si : No; }

}  // namespace YesNo

// A card whose fields are all texts, one member per field, described by a
// table of (name, capacity, member) in record order. The layout, the
// decoding and the encoding all follow from that one table.
template <class Card>
struct CardField {
    const char *name;
    int capacity;
    QString Card::*member;
};

// The 0-based index of the field of that name; a name the table lacks stops
// the compilation.
template <class Card, std::size_t N>
consteval int FieldIndexOf(const std::array<CardField<Card>, N> &fields, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(fields[i].name) == name)
            return int(i);
    }
    throw std::invalid_argument("no field of that name in the card");
}

template <class Card, std::size_t N>
constexpr RecordLayout<N> LayoutOf(const std::array<CardField<Card>, N> &fields)
{
    std::array<int, N> capacities{};
    for (std::size_t i = 0; i < N; ++i)
        capacities[i] = fields[i].capacity;
    return RecordLayout<N>(capacities);
}

// The whole record decoded into a new card: a record of the wrong size
// throws before any field is taken, so a caller that fills its window from
// the result never shows half a card.
template <class Card, std::size_t N>
Card DecodeCard(const std::array<CardField<Card>, N> &fields, const RecordLayout<N> &layout,
                const QByteArray &record)
{
    const RecordBuffer buffer(layout, record);
    Card card;
    for (std::size_t i = 0; i < N; ++i)
        card.*(fields[i].member) = buffer.field(i);
    return card;
}

template <class Card, std::size_t N>
QByteArray EncodeCard(const std::array<CardField<Card>, N> &fields, const RecordLayout<N> &layout,
                      const Card &card)
{
    RecordBuffer buffer(layout);
    for (std::size_t i = 0; i < N; ++i)
        buffer.setField(i, card.*(fields[i].member));
    return buffer.bytes();
}
