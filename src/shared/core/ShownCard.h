#pragma once

#include "shared/core/HeldNumbers.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace ListLines {
struct HandBack;
}

namespace RecordEditorRules {

// What the window last read or wrote at the stored card it shows: the
// archive (its full path), the card's 1-based number and the record's bytes
// as they were read or written. Browsing, Save, Delete and a list loading a
// card into its editor set it; a new card or a duplicate has none.
struct ShownRecord {
    QString archive;
    std::int64_t card = 0;
    QByteArray bytes;
};

// How the record stored at a card stands against what the window shows.
enum class StoredState {
    AsShown,  // byte for byte what the window last read or wrote there
    Changed,  // written since by someone else: another copy of the program, another window
    Unknown,  // the window read and wrote nothing at that card of that archive
};

// What a record editor's window knows of the card it shows, beyond its
// controls: the record it last read or wrote at the stored card shown, for
// Save and Delete to see whether another copy of the program changed the
// card since; and, for a new card of the editors that number their cards,
// the number New gave it, for Save to take again where it still stands,
// with New's read of the archive it worked the number out from.
class ShownCard {
public:
    // The window now shows the stored card `shown`, as it read or wrote it
    // (browsing loaded it, Save or Delete wrote it). A number New gave is
    // forgotten: the card is stored.
    void showStored(ShownRecord shown);
    // The window shows a card not stored, or one it cannot tell: a new
    // card, a duplicate. The number New gave is forgotten too.
    void forget();
    // The card on screen stays, as a card not stored; a number New gave it
    // stays as well (Next in an emptied archive empties the label).
    void forgetStored();

    // A list has written its hand-back into the window. One that writes
    // lblPosizione loads a card: with the record it came from
    // (HandBack::source) and a number in the label, the window then knows
    // that record, as if browsing had loaded it; otherwise it knows none.
    // One that writes fields only (a customer, an item) changes nothing.
    void handedBack(const ListLines::HandBack &result);

    // New gave the new card shown the number `number`, worked out from
    // `read`, the archive's cards and their numbers as New read them.
    void giveNumber(const QString &number, Numbering::HeldRead read);
    // The number New gave the new card shown, nothing after anything else.
    std::optional<QString> givenNumber() const;
    // New's read behind the number it gave, for as long as the number
    // lasts; nothing without one.
    const Numbering::HeldRead *numberedFrom() const { return m_given ? &m_given->read : nullptr; }
    // Whether `text` is exactly the number New gave: a number typed over it
    // is the user's own.
    bool holdsGivenNumber(const QString &text) const { return m_given && text == m_given->number; }
    // The number New gave, forgotten as it is taken (Save appending the
    // card), its read with it.
    std::optional<QString> takeGivenNumber();

    // Save and Delete of a stored card compare, under the archive's write
    // lock, the record stored now at `card` of `archive` with what the
    // window last read or wrote there. Only AsShown is written without a
    // question: where the window cannot tell, it asks as it does for a
    // changed card.
    StoredState compare(const QString &archive, std::int64_t card, const QByteArray &stored) const;

    // What the window last read or wrote at the stored card it shows.
    const std::optional<ShownRecord> &stored() const { return m_stored; }

private:
    std::optional<ShownRecord> m_stored;
    // The number New gave and its read go together.
    struct Given {
        QString number;
        Numbering::HeldRead read;
    };
    std::optional<Given> m_given;
};

}  // namespace RecordEditorRules
