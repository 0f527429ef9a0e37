/*
 * Keeps the replaceable time source in a function-local static and formats dates and times by
 * hand. now() falls back to the system clock while the source is empty.
 */
#include "shared/core/Clock.h"

namespace {

std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
    return fn;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QDateTime Clock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

// Written digit by digit: date and time texts never depend on the locale.
QString Clock::dateText(const QDate &date)
{
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/')
        + QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QString Clock::timeText(const QTime &time)
{
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':')
        + twoDigits(time.second());
}

void Clock::setSource(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}
