#include "shared/core/ShownCard.h"

#include "shared/core/ListLines.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <utility>

namespace RecordEditorRules {

void ShownCard::showStored(ShownRecord shown)
{
    m_stored = std::move(shown);
    m_givenNumber.reset();
}

void ShownCard::forget()
{
    m_stored.reset();
    m_givenNumber.reset();
}

void ShownCard::forgetStored()
{
    m_stored.reset();
}

void ShownCard::handedBack(const ListLines::HandBack &result)
{
    const auto position = std::find_if(result.writes.begin(), result.writes.end(),
                                       [](const ListLines::ControlWrite &write) {
                                           return write.control == QLatin1String("lblPosizione");
                                       });
    if (position == result.writes.end())
        return;  // fields of the card only (a customer, an item): the card stays the one shown
    if (result.source && !Trim(position->text).isEmpty())
        showStored(*result.source);
    else
        forget();
}

std::optional<QString> ShownCard::takeGivenNumber()
{
    return std::exchange(m_givenNumber, std::nullopt);
}

StoredState ShownCard::compare(const QString &archive, std::int64_t card, const QByteArray &stored) const
{
    if (!m_stored || m_stored->archive != archive || m_stored->card != card)
        return StoredState::Unknown;
    return m_stored->bytes == stored ? StoredState::AsShown : StoredState::Changed;
}

}  // namespace RecordEditorRules
