#pragma once

#include "shared/core/Clock.h"

// Fixes the program's clock while it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime &moment) : m_moment(moment)
    {
        Clock::setSource([this] { return m_moment; });
    }
    FixedClock(const QDate &date, const QTime &time = QTime(12, 0)) : FixedClock(QDateTime(date, time)) {}
    ~FixedClock() { Clock::setSource({}); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};
