#pragma once

#include "shared/core/RecordFile.h"

#include <atomic>
#include <cerrno>

#include <signal.h>
#include <sys/resource.h>
#include <time.h>

// While it lives, the timer of every lock wait is refused at the step given,
// as the system refuses it: making it with EAGAIN (the process has used up
// its pending signals), arming it with EINVAL.
class RefusedLockTimer {
public:
    explicit RefusedLockTimer(RecordFile::TimerStep step)
        : m_previous(RecordFile::setTimerGate([this, step](RecordFile::TimerStep each) {
              if (each != step)
                  return 0;
              ++m_refusals;
              return step == RecordFile::TimerStep::Create ? EAGAIN : EINVAL;
          }))
    {
    }
    ~RefusedLockTimer() { RecordFile::setTimerGate(m_previous); }
    RefusedLockTimer(const RefusedLockTimer &) = delete;
    RefusedLockTimer &operator=(const RefusedLockTimer &) = delete;

    // How many times the step was refused.
    int refusals() const { return m_refusals; }

private:
    std::atomic<int> m_refusals = 0;
    RecordFile::TimerGate m_previous;
};

// While it lives, the process may have no signal pending (RLIMIT_SIGPENDING
// 0), so the system itself refuses to make a timer that sends one.
class NoPendingSignals {
public:
    NoPendingSignals()
    {
        if (::getrlimit(RLIMIT_SIGPENDING, &m_previous) != 0)
            return;
        rlimit none = m_previous;
        none.rlim_cur = 0;
        m_lowered = ::setrlimit(RLIMIT_SIGPENDING, &none) == 0;
    }
    ~NoPendingSignals()
    {
        if (m_lowered)
            ::setrlimit(RLIMIT_SIGPENDING, &m_previous);
    }
    NoPendingSignals(const NoPendingSignals &) = delete;
    NoPendingSignals &operator=(const NoPendingSignals &) = delete;

    // Whether the system now refuses a timer that sends a signal.
    bool refusesTimers() const
    {
        if (!m_lowered)
            return false;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGRTMIN + 4;
        timer_t timer{};
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
            return errno == EAGAIN;
        ::timer_delete(timer);
        return false;
    }

private:
    rlimit m_previous{};
    bool m_lowered = false;
};
