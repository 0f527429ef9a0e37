/*
 * Checks that a FixedClock, while in scope, makes Clock report its date and time, with the date as
 * day/month/year and each time part as two digits, and that once it goes out of scope Clock
 * follows the system clock again.
 */
#include "shared/core/Clock.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

TEST(Clock, DateAndTimeTexts)
{
    const struct {
        QDate date;
        QTime time;
        const char *dateText;
        const char *timeText;
    } cases[] = {
        {QDate(2026, 3, 5), QTime(9, 7, 3), "05/03/2026", "09:07:03"},
        {QDate(1999, 12, 31), QTime(23, 59, 59), "31/12/1999", "23:59:59"},
        {QDate(2024, 2, 29), QTime(0, 0, 0), "29/02/2024", "00:00:00"},
    };
    for (const auto &c : cases) {
        FixedClock clock(c.date, c.time);
        EXPECT_EQ(Clock::today(), c.date);
        EXPECT_EQ(Clock::todayText(), QLatin1StringView(c.dateText));
        EXPECT_EQ(Clock::timeText(), QLatin1StringView(c.timeText));
    }
}

TEST(Clock, SystemClockComesBack)
{
    {
        FixedClock clock(QDate(2001, 1, 1));
        EXPECT_EQ(Clock::today(), QDate(2001, 1, 1));
    }
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = Clock::now();
    // Up to two seconds may pass between reading the system time and Clock::now, so a slow machine
    // does not fail the test.
    EXPECT_LE(before.secsTo(now), 2);
    EXPECT_GE(before.secsTo(now), 0);
}

}  // namespace
