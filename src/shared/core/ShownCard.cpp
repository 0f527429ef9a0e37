/*
 * Holds two independent optional pieces of state: the stored record the window shows, and the
 * number New gave with the read it came from. showStored and forget drop the given number;
 * forgetStored keeps it. compare trusts the kept record only for the same archive and card.
 */
#include "shared/core/ShownCard.h"

#include "shared/core/ListLines.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <utility>

namespace RecordEditorRules {

void ShownCard::showStored(ShownRecord shown)
{
    m_stored = std::move(shown);
    m_given.reset();
}

void ShownCard::forget()
{
    m_stored.reset();
    m_given.reset();
}

void ShownCard::forgetStored()
{
    m_stored.reset();
}

void ShownCard::handedBack(const ListLines::HandBack &result)
{
    // Only a hand-back that writes the position label loads a card.
    const auto position = std::find_if(result.writes.begin(), result.writes.end(),
                                       [](const ListLines::ControlWrite &write) {
                                           return write.control == QLatin1String("lblPosizione");
                                       });
    if (position == result.writes.end())
        return;  // fields of the card only (a customer, an item): the card stays the one shown
    // A hand-back without a source record, or with a blank label, leaves the window knowing no
    // stored card.
    if (result.source && !Trim(position->text).isEmpty())
        showStored(*result.source);
    else
        forget();
}

void ShownCard::giveNumber(const QString &number, Numbering::HeldRead read)
{
    m_given = Given{number, std::move(read)};
}

std::optional<QString> ShownCard::givenNumber() const
{
    if (!m_given)
        return std::nullopt;
    return m_given->number;
}

std::optional<QString> ShownCard::takeGivenNumber()
{
    std::optional<QString> number = givenNumber();
    // The read goes with the number, so numberedFrom returns null afterwards.
    m_given.reset();
    return number;
}

StoredState ShownCard::compare(const QString &archive, std::int64_t card, const QByteArray &stored) const
{
    // With no record kept, or one of another card or archive, the answer is Unknown, which Save
    // treats like Changed.
    if (!m_stored || m_stored->archive != archive || m_stored->card != card)
        return StoredState::Unknown;
    return m_stored->bytes == stored ? StoredState::AsShown : StoredState::Changed;
}

}  // namespace RecordEditorRules
