#pragma once

#include "shared/core/ThreadGroup.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <functional>
#include <system_error>

// While it lives, the program's threads meet the trouble a full process
// meets: the thread starts that `refused` names (counting every start from
// 1) are refused as the system refuses them, with std::system_error
// (EAGAIN); and, when `error` is given, the `throwingThread`-th thread that
// runs (counting from 1) meets it before its work, as a worker meets an
// out-of-memory error.
class ThreadTrouble {
public:
    explicit ThreadTrouble(std::function<bool(int start)> refused, int throwingThread = 0,
                           std::exception_ptr error = {})
        : m_refused(std::move(refused)), m_throwingThread(throwingThread), m_error(std::move(error)),
          m_previous(ThreadGroup::SetSeam({[this] { starting(); }, [this] { running(); }}))
    {
    }
    ~ThreadTrouble() { ThreadGroup::SetSeam(m_previous); }
    ThreadTrouble(const ThreadTrouble &) = delete;
    ThreadTrouble &operator=(const ThreadTrouble &) = delete;

    // The starts asked for, those refused, and whether the error was met.
    int starts() const { return m_starts; }
    int refusals() const { return m_refusals; }
    bool thrown() const { return m_thrown; }

private:
    void starting()
    {
        if (const int start = ++m_starts; m_refused && m_refused(start)) {
            ++m_refusals;
            throw std::system_error(EAGAIN, std::generic_category(), "thread refused");
        }
    }
    void running()
    {
        if (m_error && ++m_running == m_throwingThread) {
            m_thrown = true;
            std::rethrow_exception(m_error);
        }
    }

    std::function<bool(int)> m_refused;
    int m_throwingThread;
    std::exception_ptr m_error;
    std::atomic<int> m_starts = 0;
    std::atomic<int> m_refusals = 0;
    std::atomic<int> m_running = 0;
    std::atomic<bool> m_thrown = false;
    ThreadGroup::Seam m_previous;
};
