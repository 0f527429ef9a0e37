#include "shared/core/HeldNumbers.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"

#include <algorithm>
#include <optional>

namespace Numbering {

namespace {

// A number read as a whole number and a year ("12/2026": "12" and "2026"),
// the digits without leading zeros; nothing for any other text.
struct WholeNumber {
    QString digits;
    QString year;
};

std::optional<WholeNumber> ReadWholeNumber(const QString &trimmed)
{
    const qsizetype slash = trimmed.indexOf(u'/');
    const QString whole = Trim(trimmed.left(slash < 0 ? trimmed.size() : slash));
    if (whole.isEmpty() || !IsStrANumber(whole))
        return std::nullopt;
    qsizetype zeros = 0;
    while (zeros < whole.size() - 1 && whole.at(zeros) == u'0')
        ++zeros;
    return WholeNumber{whole.mid(zeros), slash < 0 ? QString() : Trim(trimmed.mid(slash + 1))};
}

// Enough cards for one read to be quick to ask, few enough that a large
// year is never held in memory all at once: a few megabytes of documents.
constexpr qint64 CardsPerRead = 1024;

}  // namespace

void HeldNumbers::add(const QString &number)
{
    const QString trimmed = Trim(number);
    if (trimmed.isEmpty())
        return;
    if (const std::optional<WholeNumber> whole = ReadWholeNumber(trimmed))
        m_years[whole->digits].insert(whole->year);
    else
        m_others.insert(trimmed);
}

bool HeldNumbers::holds(const QString &number) const
{
    const QString trimmed = Trim(number);
    const std::optional<WholeNumber> whole = ReadWholeNumber(trimmed);
    if (!whole)
        return m_others.contains(trimmed);
    const auto years = m_years.constFind(whole->digits);
    if (years == m_years.cend())
        return false;
    // Held without a year, asked without one, or held with that same year.
    return years->contains(QString()) || whole->year.isEmpty() || years->contains(whole->year);
}

HeldNumbers ReadHeld(RecordFile &file, qint64 records, FieldSlot slot)
{
    HeldNumbers held;
    const qsizetype size = file.recordSize();
    file.seek(0);
    for (qint64 first = 0; first < records; first += CardsPerRead) {
        const qint64 count = std::min(CardsPerRead, records - first);
        const QByteArray cards = file.read(count);
        for (qsizetype card = 0; card < count; ++card)
            held.add(RecordField::load(cards.constData() + card * size, slot));
    }
    return held;
}

QString FirstFree(const HeldNumbers &held, qint64 records, const std::function<QString(qint64 records)> &numberAt)
{
    // Each held number stands in the way of one count at most, so one of
    // the first size() + 1 is free.
    for (qint64 count = records; count <= records + held.size(); ++count) {
        QString number = numberAt(count);
        if (!held.holds(number))
            return number;
    }
    throw ArchiveError(QStringLiteral("No free number after the count of %1 cards").arg(records));
}

}  // namespace Numbering
