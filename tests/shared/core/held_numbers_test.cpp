#include "shared/core/HeldNumbers.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include "support/ReadClockAt.h"
#include "support/TempProgramFolder.h"
#include "support/WrittenLongAgo.h"

#include <gtest/gtest.h>

using Numbering::FirstFree;
using Numbering::HeldNumbers;

namespace {

HeldNumbers Held(const QStringList &numbers)
{
    HeldNumbers held;
    for (const QString &number : numbers)
        held.add(number);
    return held;
}

// The count's number as the editors give it: start + count, and the year
// where the settings ask for it.
std::function<QString(qint64)> Counted(qint64 start, const QString &year = {})
{
    return [start, year](qint64 count) {
        const QString number = QString::number(start + count);
        return year.isEmpty() ? number : number + u'/' + year;
    };
}

// Cards of 64 bytes that hold their number at bytes 10 to 40.
constexpr qsizetype CardSize = 64;
constexpr FieldSlot Number{10, 30};

QByteArray NumberedCard(const QString &number)
{
    QByteArray record(CardSize, 'x');
    RecordField::store(record.data(), Number, number);
    return record;
}

}  // namespace

// A number is the whole number before the "/" and the year after it: a
// number without its year stands for that number of any year, a different
// year is a different number, and any other text holds only itself.
TEST(HeldNumbers, ANumberIsItsWholeNumberAndItsYear)
{
    struct Case {
        QStringList held;
        QString asked;
        bool holds;
    };
    const Case cases[] = {
        {{"10"}, "10", true},
        {{" 10 "}, "10", true},
        {{"010"}, "10", true},
        {{"10"}, "010", true},
        {{"0"}, "000", true},
        {{"10"}, "1", false},
        {{"10"}, "100", false},
        {{"10"}, "10/2026", true},         // typed without the year, counted with it
        {{"10/2026"}, "10", true},         // typed with the year, counted without it
        {{"10/2026"}, "10/2026", true},
        {{"10 / 2026"}, "10/2026", true},  // blanks around either part
        {{"10/2025"}, "10/2026", false},   // another year's number ten
        {{"10/2025", "10/2027"}, "10/2026", false},
        {{"10/2025", "10"}, "10/2026", true},
        {{"10/"}, "10/2026", true},        // nothing after the "/": no year
        {{"10 bis"}, "10", false},         // another text is not the number
        {{"A10"}, "10", false},
        {{"-10"}, "10", false},
        {{"10 bis"}, " 10 bis", true},
        {{"SCHEDA VUOTA"}, "SCHEDA VUOTA", true},
        {{""}, "", false},                 // a blank number holds nothing
        {{"   "}, "", false},
        {{}, "10", false},
        {{"9223372036854775807"}, "9223372036854775807/2026", true},  // the largest the count gives
        // Past any count: only the same text.
        {{"9223372036854775808"}, "9223372036854775808", true},
        {{"9223372036854775808"}, "9223372036854775808/2026", false},
        {{"9223372036854775808"}, "9223372036854775807", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.held.join(u'|') + " asked " + c.asked).toStdString());
        EXPECT_EQ(Held(c.held).holds(c.asked), c.holds);
    }
}

// The count's number unless a card holds it; then the first after it no
// card holds, across gaps, with the year the count gives.
TEST(HeldNumbers, TheFirstFreeNumberFromTheCount)
{
    struct Case {
        const char *what;
        QStringList held;
        qint64 records;
        std::function<QString(qint64)> numberAt;
        QString expected;
    };
    const Case cases[] = {
        {"an empty archive", {}, 0, Counted(1), "1"},
        {"nothing held in the way", {"1", "2", "3"}, 3, Counted(1), "4"},
        {"a start above 1", {"101", "102"}, 2, Counted(101), "103"},
        {"a typed number the count reached", {"1", "2", "10", "4", "5", "6", "7", "8", "9"}, 9, Counted(1), "11"},
        {"a run of typed numbers", {"1", "5", "6", "7"}, 4, Counted(1), "8"},
        {"a gap after the typed number", {"1", "5", "9"}, 3, Counted(2), "6"},
        {"a typed number not yet reached", {"1", "2", "20"}, 3, Counted(1), "4"},
        {"the year", {"1/2026", "2/2026", "3/2026"}, 2, Counted(1, "2026"), "4/2026"},
        {"typed without the year", {"1/2026", "2/2026", "3"}, 2, Counted(1, "2026"), "4/2026"},
        {"another year's number", {"1/2026", "2/2026", "3/2025"}, 2, Counted(1, "2026"), "3/2026"},
        {"other texts and blanks", {"", "SCHEDA VUOTA", "3 bis"}, 3, Counted(0), "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstFree(Held(c.held), c.records, c.numberAt), c.expected);
    }
}

// The count's own number is asked first, and one that cannot be made
// (a start that is no whole number) is the caller's failure, not skipped.
TEST(HeldNumbers, TheCountsNumberIsAskedFirstAndItsFailureGoesThrough)
{
    std::vector<qint64> asked;
    const QString number = FirstFree(Held({"7", "8"}), 6, [&](qint64 count) {
        asked.push_back(count);
        return QString::number(1 + count);
    });
    EXPECT_EQ(number, "9");
    EXPECT_EQ(asked, (std::vector<qint64>{6, 7, 8}));

    const auto refused = [](qint64) -> QString { throw ArchiveError(QStringLiteral("no whole number")); };
    EXPECT_THROW(FirstFree(Held({}), 0, refused), ArchiveError);
}

// The numbers of an archive larger than one block read: every card's number
// field is read, trimmed, blank cards hold nothing, and nothing is read
// past the count given.
TEST(HeldNumbers, ReadsTheNumberFieldOfEveryCardCounted)
{
    constexpr int Cards = 2500;
    QByteArray bytes;
    for (int n = 1; n <= Cards; ++n)
        bytes += NumberedCard(QString::number(2 * n));  // the even numbers up to 5000
    bytes += QByteArray(CardSize, '\0');                // a card that holds no number
    bytes += NumberedCard(QStringLiteral("7"));         // after the count given: not read
    TempProgramFolder folder;
    folder.write("2026.fat", bytes);

    RecordFile file(folder.file("2026.fat"), CardSize);
    HeldNumbers held;
    {
        const RecordFile::ReadLock lock(file);
        held = Numbering::ReadHeld(file, Cards + 1, Number);
    }
    file.close();
    EXPECT_EQ(held.size(), Cards);
    for (int n = 1; n <= 2 * Cards; ++n)
        ASSERT_EQ(held.holds(QString::number(n)), n % 2 == 0) << n;
    EXPECT_FALSE(held.holds(QString::number(2 * Cards + 2)));
}

// Save takes New's numbers again without reading the year only where
// nothing has written the archive since New read it: any write of another
// copy, a card appended or rewritten or the archive put back, and any
// other archive, makes it read the numbers again.
TEST(HeldNumbers, AnEarlierReadServesOnlyWhileTheArchiveStandsAsItWasRead)
{
    const auto card = [](const char *number) { return NumberedCard(QString::fromLatin1(number)); };
    const QByteArray cards = card("1") + card("2") + card("3");
    const struct {
        const char *what;
        std::function<void(const TempProgramFolder &folder)> meanwhile;
        const char *read;     // the archive read again
        bool earlierServes;
        const char *nowHeld;  // a number only the archive as it stands now holds
    } cases[] = {
        {"nothing written", [](const TempProgramFolder &) {}, "2014.fat", true, nullptr},
        {"a card appended",
         [&](const TempProgramFolder &folder) {
             RecordFile other(folder.file("2014.fat"), CardSize);
             other.append(card("5"));
             other.close();
         },
         "2014.fat", false, "5"},
        {"a card rewritten",
         [&](const TempProgramFolder &folder) {
             RecordFile other(folder.file("2014.fat"), CardSize);
             other.update(1, [&](const QByteArray &) { return card("4"); });
             other.close();
         },
         "2014.fat", false, "4"},
        {"the archive put back with other numbers, as long, its times kept",
         [&](const TempProgramFolder &folder) {
             folder.write("copia.fat", card("1") + card("2") + card("6"));
             ASSERT_TRUE(WrittenLongAgo(folder.file("copia.fat")));
             ASSERT_TRUE(QFile::remove(folder.file("2014.fat")));
             ASSERT_TRUE(QFile::rename(folder.file("copia.fat"), folder.file("2014.fat")));
         },
         "2014.fat", false, "6"},
        {"another year's archive",
         [&](const TempProgramFolder &folder) { folder.write("2015.fat", card("8") + cards.mid(CardSize)); },
         "2015.fat", false, "8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        folder.write("2014.fat", cards);
        ASSERT_TRUE(WrittenLongAgo(folder.file("2014.fat")));
        Numbering::HeldRead earlier;
        {
            // A second after the archive's last change, past any clock's
            // step: only the writes meanwhile tell.
            const qint64 lastChange = LastChangeOf(folder.file("2014.fat"));
            const ReadClockAt later([lastChange] { return lastChange + 1'000'000'000; });
            RecordFile file(folder.file("2014.fat"), CardSize);
            const RecordFile::ReadLock lock(file);
            earlier = Numbering::ReadHeldWithStamp(file, Number);
        }
        EXPECT_EQ(earlier.archive, folder.file("2014.fat"));
        EXPECT_EQ(earlier.records, 3);
        EXPECT_TRUE(earlier.held.holds(u"3"));
        // A number only the earlier read holds tells its numbers from the
        // archive's.
        earlier.held.add(u"99");
        c.meanwhile(folder);

        RecordFile file(folder.file(c.read), CardSize);
        HeldNumbers held;
        {
            const RecordFile::ReadLock lock(file);
            held = Numbering::HeldSince(&earlier, file, file.size(), Number);
        }
        EXPECT_EQ(held.holds(u"99"), c.earlierServes);
        if (c.nowHeld) {
            EXPECT_TRUE(held.holds(QString::fromLatin1(c.nowHeld)));
        }
        // Without an earlier read the numbers are always read.
        {
            const RecordFile::ReadLock lock(file);
            EXPECT_FALSE(Numbering::HeldSince(nullptr, file, file.size(), Number).holds(u"99"));
        }
        file.close();
    }
}

// A write within one step of the clock after the archive's last change may
// leave its stamp as it was: an earlier read with the archive's stamp,
// path and count of cards serves only where it was made more than one step
// after the later of the archive's times: the disk's unit and the kernel's
// tick, 2.01 s where both carry whole seconds only (FAT), 20 ms where both
// are whole hundredths (exFAT), 10 ms where either carries finer parts.
TEST(HeldNumbers, AnEarlierReadServesOnlyWhenMadePastTheClocksStep)
{
    constexpr qint64 Ms = 1'000'000;
    constexpr qint64 Whole = 1'700'000'000'000'000'000;  // November 2023, to the second
    constexpr qint64 Fine = Whole + 123'456'789;
    constexpr qint64 Hundredths = Whole + 120 * Ms;
    const struct {
        const char *what;
        qint64 modified;
        qint64 changed;
        qint64 readAt;
        bool serves;
    } cases[] = {
        {"fine times, read 5 ms after", Fine, Fine, Fine + 5 * Ms, false},
        {"fine times, read one step after", Fine, Fine, Fine + 10 * Ms, false},
        {"fine times, read 11 ms after", Fine, Fine, Fine + 11 * Ms, true},
        {"fine times, read before the last change (another clock)", Fine, Fine, Fine - 1000 * Ms, false},
        {"whole seconds, read a second after", Whole, Whole, Whole + 1000 * Ms, false},
        {"whole seconds, read one step after", Whole, Whole, Whole + 2000 * Ms, false},
        {"whole seconds, read 2 s and less than a tick after", Whole, Whole, Whole + 2005 * Ms, false},
        {"whole seconds, read 2.1 s after", Whole, Whole, Whole + 2100 * Ms, true},
        {"whole hundredths, read 15 ms after", Hundredths, Hundredths, Hundredths + 15 * Ms, false},
        {"whole hundredths, read 21 ms after", Hundredths, Hundredths, Hundredths + 21 * Ms, true},
        {"whole hundredths and a finer change, read 11 ms after", Hundredths, Fine, Fine + 11 * Ms, true},
        {"the write to the second, the change finer, read 20 ms after", Whole, Fine, Fine + 20 * Ms, true},
        {"the change later than the write: counted from the change", Fine - 5000 * Ms, Fine, Fine + 5 * Ms, false},
        {"the write later than the change: counted from the write", Fine, Fine - 5000 * Ms, Fine + 5 * Ms, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const RecordFile::Stamp stamp{1, 2, 3 * CardSize, c.modified, c.changed};
        const Numbering::HeldRead earlier{QStringLiteral("/negozio/2014.fat"), stamp, 3, {}, c.readAt};
        EXPECT_EQ(Numbering::StillHeld(earlier, earlier.archive, 3, stamp), c.serves);
        // What the stamp, the path and the count tell is not overruled.
        RecordFile::Stamp written = stamp;
        written.length += CardSize;
        EXPECT_FALSE(Numbering::StillHeld(earlier, earlier.archive, 3, written));
        EXPECT_FALSE(Numbering::StillHeld(earlier, earlier.archive, 4, stamp));
        EXPECT_FALSE(Numbering::StillHeld(earlier, QStringLiteral("/negozio/2015.fat"), 3, stamp));
    }
}
