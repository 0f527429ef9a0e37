#pragma once

#include "shared/core/RecordFile.h"
#include "shared/core/RecordLayout.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// The numbers the cards of a yearly archive already hold, and the number a
// new document or work sheet takes from them.
//
// New numbers a card from the count of cards (the start plus the records of
// the year, with "/" and the year where the settings ask for it). A number
// the user typed is stored as typed, so a shop that starts with the program
// in mid-year and types its next number by hand leaves cards whose number
// the count will reach later: the count's number is then skipped for the
// first one after it that no card holds, so that no two documents of a year
// share a number.
namespace Numbering {

// The numbers held, compared as a shop reads them: a number is the whole
// number before a "/" (leading zeros and blanks around it do not count) and
// the year after it. "10", "010" and " 10 " are one number; "10/2026" is
// that number too, since a number without its year stands for the number of
// the year it was issued in, while "10/2025" and "10/2026" are two. Any
// other text ("10 bis", "A10", "SCHEDA VUOTA") holds only itself, trimmed,
// so it never stands in the count's way; a blank number holds nothing.
class HeldNumbers {
public:
    void add(QStringView number);
    bool holds(QStringView number) const;
    // How many different numbers are held.
    qsizetype size() const { return m_numbers.size() + m_others.size(); }
    // Room for the numbers of that many cards, before they are added.
    void reserve(qsizetype cards) { m_numbers.reserve(cards); }

private:
    // Every whole number held, with or without a year; those held without
    // one; those held with a year, by the year. A whole number too large
    // for the count ever to reach is held as another text.
    QSet<qint64> m_numbers;
    QSet<qint64> m_withoutYear;
    struct Dated {
        QString year;
        QSet<qint64> numbers;
    };
    std::vector<Dated> m_byYear;  // few: most archives hold one year
    QSet<QString> m_others;
};

// The numbers in the field `slot` of the first `records` cards of `file`,
// read from the first card on in a few block reads, not one per card. The
// caller holds the archive's lock (a ReadLock, or inside append's make) so
// that they are the numbers of one moment. The current record moves past
// them. A read that fails throws ArchiveError.
HeldNumbers ReadHeld(RecordFile &file, qint64 records, FieldSlot slot);

// The numbers the cards of an archive held when they were read under its
// lock, with what tells that read from any later write: the archive's full
// path and stamp, taken under the same lock, the count of its cards, and
// the moment of the read. New keeps it beside the number it gives, so that
// Save, which takes the number again under the write lock, need not read
// the whole year again where no write since can have gone unseen
// (HeldSince).
struct HeldRead {
    QString archive;
    RecordFile::Stamp stamp;
    qint64 records = 0;
    HeldNumbers held;
    // The moment of the read, taken under its lock once the numbers are
    // read: nanoseconds since the epoch on the system's real-time clock,
    // the clock the archive's times are taken from (ReadClock).
    qint64 readAt = 0;
};

// The archive's path, stamp and count of cards, the moment, and the
// numbers its cards hold in the field `slot` (ReadHeld), under the lock the
// caller holds; no numbers where there is no such field.
HeldRead ReadHeldWithStamp(RecordFile &file, std::optional<FieldSlot> slot);

// The step of the clock the archive's times move by, going by the times
// of `stamp`: the unit its disk keeps them in, and the tick on top of it.
// The kernel dates a write by its coarse clock, which lags the real time
// by a tick of at most 10 ms, and the disk then cuts the time down to its
// unit: 2 s where both times carry whole seconds only (FAT), 10 ms where
// both are whole hundredths (exFAT), nothing where either carries finer
// parts. So the step is 2.01 s, 20 ms or 10 ms: a write made more than a
// step after a time is dated later than it, and two writes within one step
// may leave the same times.
std::chrono::nanoseconds ClockStep(const RecordFile::Stamp &stamp);

// Whether `earlier` still holds the numbers of the archive at `path`, with
// `records` cards and the stamp `now`: it read this very archive at the
// same path, with the same stamp and count of cards, and it was made more
// than one step of the clock (ClockStep) after the archive's last change,
// the later of the stamp's times. The stamp alone does not tell a write
// made within one step of the archive's last change, which may leave its
// times as they were; a write after a read made later than that moves them
// on. While the read's lock was held no copy could write, so the moment
// taken under it is the read's.
bool StillHeld(const HeldRead &earlier, const QString &path, qint64 records, const RecordFile::Stamp &now);

// The numbers the first `records` cards of `file` hold in `slot`, under the
// lock the caller holds (the write lock, inside append's make): those
// `earlier` read where they are still held (StillHeld); otherwise they are
// read again (ReadHeld).
HeldNumbers HeldSince(const HeldRead *earlier, RecordFile &file, qint64 records, FieldSlot slot);

// The clock a read's moment is taken from: nanoseconds since the epoch.
// The system's real-time clock (CLOCK_REALTIME) unless tests put one of
// their own in its place; an empty function brings the system's back.
// Puts `clock` in place and returns the one that was in use.
using ReadClock = std::function<qint64()>;
ReadClock SetReadClock(ReadClock clock);

// The number a new card takes when the archive holds `records` cards:
// numberAt(records), the count's number, unless a card holds it; then the
// first of numberAt(records + 1), numberAt(records + 2), ... that no card
// holds. numberAt gives a different number for each count.
QString FirstFree(const HeldNumbers &held, qint64 records, const std::function<QString(qint64 records)> &numberAt);

}  // namespace Numbering
