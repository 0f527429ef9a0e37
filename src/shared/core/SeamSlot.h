#pragma once

#include <mutex>
#include <utility>

// A piece of the system's behaviour that tests put something of their own
// in place of (a sync that fails, a timer that cannot be made, a thread
// that will not start). Read and replaced from any thread: a reader gets a
// copy of its own, so a replacement never pulls it from under a caller.
template <typename T>
class SeamSlot {
public:
    T get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    // Puts `value` in place and returns the one that was in use.
    T set(T value)
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
