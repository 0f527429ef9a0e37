#include "shared/core/HeldNumbers.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/SeamSlot.h"

#include <algorithm>
#include <optional>

#include <time.h>

namespace Numbering {

namespace {

// Without the characters up to U+0020 at both ends, as Trim.
QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

// A number read as a whole number and a year ("12/2026": 12 and "2026");
// nothing for any other text, and for a whole number past the largest the
// count can give.
struct WholeNumber {
    qint64 value = 0;
    QStringView year;
};

std::optional<WholeNumber> ReadWholeNumber(QStringView trimmed)
{
    const qsizetype slash = trimmed.indexOf(u'/');
    const QStringView whole = Trimmed(slash < 0 ? trimmed : trimmed.first(slash));
    if (whole.isEmpty())
        return std::nullopt;
    WholeNumber number;
    for (const QChar c : whole) {
        if (c < u'0' || c > u'9' || __builtin_mul_overflow(number.value, 10, &number.value)
            || __builtin_add_overflow(number.value, c.unicode() - u'0', &number.value))
            return std::nullopt;
    }
    if (slash >= 0)
        number.year = Trimmed(trimmed.sliced(slash + 1));
    return number;
}

// The numbers held with the year, found by a look along the few years held.
template <class Years>
auto YearIn(Years &years, QStringView year) -> decltype(&*years.begin())
{
    for (auto &dated : years) {
        if (dated.year == year)
            return &dated;
    }
    return nullptr;
}

SeamSlot<ReadClock> &readClock()
{
    static SeamSlot<ReadClock> clock;
    return clock;
}

// The moment of a read, on the clock in use: the system's real-time
// clock, which dates the files' writes, unless a test put its own.
qint64 ReadMoment()
{
    if (const ReadClock clock = readClock().get())
        return clock();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Enough cards for one read to be quick to ask, few enough that a large
// year is never held in memory all at once: a few megabytes of documents.
constexpr qint64 CardsPerRead = 1024;

// The unit a disk keeps a file's time in, as far as the time shows it: 2 s
// where it is to the second (FAT keeps 2 s), 10 ms where it is to the
// hundredth (exFAT), none where it has finer parts.
std::chrono::nanoseconds UnitShownBy(qint64 time)
{
    constexpr qint64 Second = 1'000'000'000;
    constexpr qint64 Hundredth = 10'000'000;
    if (time % Second == 0)
        return std::chrono::seconds(2);
    if (time % Hundredth == 0)
        return std::chrono::milliseconds(10);
    return {};
}

}  // namespace

void HeldNumbers::add(QStringView number)
{
    const QStringView trimmed = Trimmed(number);
    if (trimmed.isEmpty())
        return;
    const std::optional<WholeNumber> whole = ReadWholeNumber(trimmed);
    if (!whole) {
        m_others.insert(trimmed.toString());
        return;
    }
    m_numbers.insert(whole->value);
    if (whole->year.isEmpty())
        m_withoutYear.insert(whole->value);
    else if (auto *dated = YearIn(m_byYear, whole->year))
        dated->numbers.insert(whole->value);
    else
        m_byYear.push_back({whole->year.toString(), {whole->value}});
}

bool HeldNumbers::holds(QStringView number) const
{
    const QStringView trimmed = Trimmed(number);
    const std::optional<WholeNumber> whole = ReadWholeNumber(trimmed);
    if (!whole)
        return !trimmed.isEmpty() && m_others.contains(trimmed.toString());
    // Asked without a year, held without one, or held with that same year.
    if (whole->year.isEmpty() || m_withoutYear.contains(whole->value))
        return m_numbers.contains(whole->value);
    const auto *dated = YearIn(m_byYear, whole->year);
    return dated && dated->numbers.contains(whole->value);
}

HeldNumbers ReadHeld(RecordFile &file, qint64 records, FieldSlot slot)
{
    HeldNumbers held;
    held.reserve(records);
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

HeldRead ReadHeldWithStamp(RecordFile &file, std::optional<FieldSlot> slot)
{
    HeldRead read{file.path(), file.stamp(), file.size(), {}, 0};
    if (slot)
        read.held = ReadHeld(file, read.records, *slot);
    // Any moment under the lock is the read's, as no copy can write while
    // it is held; the last is taken, the furthest from the archive's last
    // change.
    read.readAt = ReadMoment();
    return read;
}

std::chrono::nanoseconds ClockStep(const RecordFile::Stamp &stamp)
{
    // The disk keeps both times in one unit, so the finer of the two shows
    // the most it can be; the tick comes on top of it.
    constexpr std::chrono::milliseconds Tick(10);
    return std::min(UnitShownBy(stamp.modified), UnitShownBy(stamp.changed)) + Tick;
}

bool StillHeld(const HeldRead &earlier, const QString &path, qint64 records, const RecordFile::Stamp &now)
{
    // Every write, in any copy of the program, moves the archive's length
    // or times on, and another file at the path (the archive put back,
    // another year's) has another inode; but the times move in the steps
    // of the clock, so a write within one step of the last change may leave
    // the stamp as it was. A read made more than a step after that change
    // sees the clock moved on already: any write after it leaves times of
    // its own.
    if (earlier.archive != path || earlier.records != records || earlier.stamp != now)
        return false;
    const qint64 lastChange = std::max(now.modified, now.changed);
    return earlier.readAt - lastChange > ClockStep(now).count();
}

HeldNumbers HeldSince(const HeldRead *earlier, RecordFile &file, qint64 records, FieldSlot slot)
{
    if (earlier && StillHeld(*earlier, file.path(), records, file.stamp()))
        return earlier->held;
    return ReadHeld(file, records, slot);
}

ReadClock SetReadClock(ReadClock clock)
{
    return readClock().set(std::move(clock));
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
