/*
 * Runs work on a few std::threads beside the calling thread and brings the first error back to it.
 * start reserves room in the list before each thread begins, so that every started thread is
 * joined. Each thread runs the seam's running hook, then its work. Any exception goes to keep,
 * which stores the first one under the mutex and calls the failed callback. join waits for every
 * thread and then rethrows that error. forEach shares an atomic counter among the threads, the
 * caller included, and a stop flag that a failure sets.
 */
#include "shared/core/ThreadGroup.h"

#include "shared/core/SeamSlot.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

SeamSlot<ThreadGroup::Seam> &seam()
{
    static SeamSlot<ThreadGroup::Seam> slot;
    return slot;
}

SeamSlot<int> &setProcessors()
{
    static SeamSlot<int> processors;
    return processors;
}

// A thread running `work`, or none when the system refuses one: the
// seam's refusal, std::thread's std::system_error, or no memory for the
// thread's state.
template <typename Work>
bool startThread(std::thread &thread, Work &&work)
{
    try {
        if (const auto starting = seam().get().starting)
            starting();
        thread = std::thread(std::forward<Work>(work));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace

int ThreadGroup::sizeFor(int work)
{
    const int set = setProcessors().get();
    const int processors = set > 0 ? set : int(std::thread::hardware_concurrency());
    // The count is clamped to the range 1 to Most: 10 runs on 8 processors give min 8, cut to
    // Most, 4; 0 runs, or 0 reported processors, give 1.
    return std::clamp(std::min(work, processors), 1, Most);
}

int ThreadGroup::SetProcessors(int processors)
{
    return setProcessors().set(processors);
}

ThreadGroup::ThreadGroup(std::function<void()> failed)
    : m_failed(std::move(failed)), m_running(seam().get().running)
{
}

ThreadGroup::~ThreadGroup()
{
    joinAll();
}

void ThreadGroup::joinAll()
{
    for (std::thread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

bool ThreadGroup::start(std::function<void(int place)> work)
{
    // Room first, so that a thread once started is always kept for joining.
    try {
        m_threads.reserve(m_threads.size() + 1);
    } catch (const std::exception &) {
        return false;
    }
    const int place = size();
    std::thread thread;
    // The place is read before push_back, so it equals the thread's index in m_threads; the work
    // is moved into the thread's lambda.
    const bool started = startThread(thread, [this, place, work = std::move(work)] {
        try {
            if (m_running)
                m_running();
            work(place);
        } catch (...) {
            keep(std::current_exception());
        }
    });
    if (started)
        m_threads.push_back(std::move(thread));
    return started;
}

void ThreadGroup::keep(std::exception_ptr error)
{
    {
        const std::lock_guard lock(m_mutex);
        // Only the first error is stored, but m_failed is still called for every failure.
        if (!m_error)
            m_error = std::move(error);
    }
    if (m_failed)
        m_failed();
}

void ThreadGroup::join()
{
    joinAll();
    // std::exchange clears the error, so a second join does not throw it again.
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

void ThreadGroup::forEach(int threads, int items, const std::function<void(int item)> &work)
{
    std::atomic<int> next = 0;
    std::atomic<bool> stop = false;
    // The place is ignored; next++ hands each item to exactly one thread, and stop is checked
    // before each item, so items already begun still finish.
    const auto take = [&](int) {
        for (int item = next++; item < items && !stop; item = next++)
            work(item);
    };
    ThreadGroup group([&] { stop = true; });
    // One thread fewer, since the caller works too: 4 threads and 10 items start 3 helpers, and 1
    // item starts none; a refused start ends the loop early.
    while (group.size() < std::min(threads, items) - 1 && group.start(take)) {
    }
    try {
        take(-1);
    } catch (...) {
        // The helpers stop taking items, and the group's destructor joins them as the exception
        // leaves.
        stop = true;
        throw;
    }
    group.join();
}

void ThreadGroup::detach(std::function<void()> work)
{
    std::thread thread;
    // work is passed as an lvalue, so the thread gets a copy and work can still run here when no
    // thread starts.
    if (startThread(thread, work))
        thread.detach();
    else
        work();
}

ThreadGroup::Seam ThreadGroup::SetSeam(Seam replacement)
{
    return seam().set(std::move(replacement));
}
