#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads working beside the calling thread on one task, as the export
// reads its archive and makes its file's rows. The rules are the same for
// every such task:
// - a thread the system will not start (the process's thread limit reached,
//   no memory for its stack) leaves the task to the threads already there,
//   the calling thread being always one of them;
// - an error on a thread, out of memory included, is kept and thrown again
//   on the calling thread once every thread has ended;
// - every thread started is joined, when the group ends included, so that
//   a thread never ends the program.
class ThreadGroup {
public:
    // The most threads a task works on at once.
    static constexpr int Most = 4;

    // How many threads to give `work` runs of work: one a run, as many as
    // the processor runs at once, no more than Most, at least one.
    static int sizeFor(int work);
    // Makes sizeFor count `processors` processors in place of the machine's
    // (0 counts the machine's again) and returns the count that was set:
    // tests of the threads see them run on any machine.
    static int SetProcessors(int processors);

    // `failed`, when given, is called on a thread whose work failed, once
    // its error is kept, so that threads waiting on it can stop waiting.
    explicit ThreadGroup(std::function<void()> failed = {});
    // Joins every thread still running.
    ~ThreadGroup();
    ThreadGroup(const ThreadGroup &) = delete;
    ThreadGroup &operator=(const ThreadGroup &) = delete;

    // Starts `work(place)` on a thread of its own, `place` counting the
    // group's threads from 0. False when no thread could be had: the work is
    // then not run, and the task goes on with the threads it has.
    bool start(std::function<void(int place)> work);
    // The threads started.
    int size() const { return int(m_threads.size()); }

    // Waits for every thread started, then throws the first error one of
    // them met.
    void join();

    // Runs `work(item)` for each item from 0 to items - 1 on up to `threads`
    // threads at once, the calling thread among them, each taking the next
    // item not yet taken; throws the first error met, once every thread has
    // ended. After an error no more items are taken.
    static void forEach(int threads, int items, const std::function<void(int item)> &work);

    // Runs `work` on a thread of its own that no one waits for, or here and
    // now when no thread can be had. `work` must not throw.
    static void detach(std::function<void()> work);

    // What tests put in the way of the threads, to see the task go on
    // without them: `starting` is called before each thread is started, and
    // refuses it by throwing (std::system_error, as std::thread does when
    // the system refuses); `running` is called on each thread started,
    // before its work, and throws the error a worker would meet. Both are
    // called from any thread.
    struct Seam {
        std::function<void()> starting;
        std::function<void()> running;
    };
    // Puts `seam` in place (an empty one takes the way out of the threads'
    // way) and returns the one that was in use.
    static Seam SetSeam(Seam seam);

private:
    void joinAll();
    void keep(std::exception_ptr error);

    std::function<void()> m_failed;
    std::function<void()> m_running;  // the seam's, as the group began
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::exception_ptr m_error;  // the first error met on a thread
};
