#include "shared/core/LockWait.h"

#include "shared/core/SeamSlot.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kDeadlineRepeat{10};
// How often a wait without a timer tries the lock again.
constexpr milliseconds kRetryStep{5};

// The signal that ends a wait for the lock at its deadline. Its handler does
// nothing and is installed without SA_RESTART, so the waiting fcntl returns
// EINTR.
int lockDeadlineSignal()
{
    static const int number = [] {
        const int signal = SIGRTMIN + 4;
        struct sigaction action {};
        action.sa_handler = +[](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return number;
}

SeamSlot<LockWait::TimerGate> &timerGate()
{
    static SeamSlot<LockWait::TimerGate> gate;
    return gate;
}

// The error the tests' gate refuses the step with; 0 lets the system take it.
int refusedByGate(LockWait::TimerStep step)
{
    const LockWait::TimerGate gate = timerGate().get();
    return gate ? gate(step) : 0;
}

// Makes this thread's timer that sends it `signal` once `left` has passed,
// and again every few milliseconds after it. False, with no timer left
// behind, when it cannot be made or armed.
bool startDeadlineTimer(timer_t &timer, std::chrono::nanoseconds left, int signal)
{
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event._sigev_un._tid = ::gettid();
    if (refusedByGate(LockWait::TimerStep::Create) != 0 || ::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return false;
    itimerspec when{};
    when.it_value.tv_sec = time_t(left.count() / 1'000'000'000);
    when.it_value.tv_nsec = long(left.count() % 1'000'000'000);
    when.it_interval.tv_nsec = long(std::chrono::nanoseconds(kDeadlineRepeat).count());
    if (refusedByGate(LockWait::TimerStep::Arm) == 0 && ::timer_settime(timer, 0, &when, nullptr) == 0)
        return true;
    ::timer_delete(timer);
    return false;
}

// The wait of a thread that has no timer to end a blocking one: the lock is
// tried again every few milliseconds, and once more at the deadline. Gives
// what waitForLock gives.
int retryUntil(int fd, flock &lock, std::chrono::steady_clock::time_point deadline)
{
    using std::chrono::steady_clock;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return 0;
        const int error = errno;
        if (error != EAGAIN && error != EACCES && error != EINTR)
            return error;
        const auto now = steady_clock::now();
        if (now >= deadline)
            return ETIMEDOUT;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(kRetryStep, deadline - now));
    }
}

// Waits with F_OFD_SETLKW, in the kernel's queue, so a copy that only
// reads now and then cannot keep a write waiting for its turn, until the
// deadline. A timer sends this thread the deadline signal when the deadline
// comes, and again every few milliseconds after it in case the first came
// before the wait began; without a timer the lock is tried again and again
// until the deadline. Gives 0 once the lock is taken, ETIMEDOUT at the
// deadline, or the error of the wait.
int waitForLock(int fd, flock &lock, std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    const auto left = duration_cast<nanoseconds>(deadline - steady_clock::now());
    if (left <= nanoseconds::zero())
        return ETIMEDOUT;
    const int signal = lockDeadlineSignal();
    sigset_t deadlineOnly;
    sigemptyset(&deadlineOnly);
    sigaddset(&deadlineOnly, signal);
    sigset_t previous;
    ::pthread_sigmask(SIG_UNBLOCK, &deadlineOnly, &previous);

    timer_t timer{};
    int result = 0;
    if (!startDeadlineTimer(timer, left, signal)) {
        result = retryUntil(fd, lock, deadline);
    } else {
        for (;;) {
            if (::fcntl(fd, F_OFD_SETLKW, &lock) == 0)
                break;
            if (errno != EINTR) {
                result = errno;
                break;
            }
            if (steady_clock::now() >= deadline) {
                result = ETIMEDOUT;
                break;
            }
        }
        ::timer_delete(timer);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return result;
}

}  // namespace

namespace LockWait {

flock WholeFile(short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end of the file, however long it grows
    lock.l_pid = 0;  // required for open-file-description locks
    return lock;
}

int Take(int fd, short type, std::chrono::steady_clock::time_point deadline)
{
    flock lock = WholeFile(type);
    int error = 0;
    do {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return 0;
        error = errno;
    } while (error == EINTR);
    if (error == EAGAIN || error == EACCES)
        error = waitForLock(fd, lock, deadline);
    return error;
}

TimerGate SetTimerGate(TimerGate gate)
{
    return timerGate().set(std::move(gate));
}

}  // namespace LockWait
