#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <functional>

// Today's date and the time of day, as the program shows and prints them.
// Everything that stamps a date or a time asks here, so that tests can fix
// the moment (tests/support/FixedClock).
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static QTime time() { return now().time(); }

    // "dd/mm/yyyy", the program's short date format.
    static QString dateText(const QDate &date);
    // "hh:mm:ss" on the 24-hour clock, the long time format of an Italian
    // system.
    static QString timeText(const QTime &time);
    static QString todayText() { return dateText(today()); }
    static QString timeText() { return timeText(time()); }

    // Replaces the system clock; an empty function restores it.
    static void setSource(std::function<QDateTime()> source);
};
