#pragma once

#include <chrono>
#include <functional>

#include <fcntl.h>

// Waiting for a lock that another copy of the program holds over a file (an
// archive, the settings file): the open-file-description lock over the
// whole file, asked in the kernel's queue (F_OFD_SETLKW), so a copy that
// only reads now and then cannot keep a write waiting for its turn, until a
// deadline. At the deadline a timer interrupts the wait with the signal
// SIGRTMIN + 4 sent to the waiting thread, whose handler does nothing. When
// that timer cannot be made or armed (the process has used up its pending
// signals), the lock is tried again every few milliseconds until the same
// deadline instead.
namespace LockWait {

// The lock of the type given (F_RDLCK, F_WRLCK, F_UNLCK) over the whole
// file, however long it grows.
flock WholeFile(short type);

// Takes the lock of the type given over the whole open file, waiting for
// other holders to let theirs go until `deadline`. 0 once it is taken,
// ETIMEDOUT at the deadline, or the error of the failure.
int Take(int fd, short type, std::chrono::steady_clock::time_point deadline);

// The two steps that set up the timer of a wait: making it (timer_create)
// and arming it (timer_settime). Tests put a gate of their own before them
// (tests/support/RefusedLockTimer.h): it gives the error number a step is
// refused with, as the system would refuse it, or 0 to let the system take
// the step. An empty gate lets every step through.
enum class TimerStep { Create, Arm };
using TimerGate = std::function<int(TimerStep step)>;
// Puts `gate` in place and returns the one that was in use.
TimerGate SetTimerGate(TimerGate gate);

}  // namespace LockWait
