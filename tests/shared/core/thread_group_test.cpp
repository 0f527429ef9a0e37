#include "shared/core/ThreadGroup.h"

#include "support/Processors.h"
#include "support/ThreadTrouble.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A task is given one thread a run of work, no more than the processors
// and than Most, and always one; processors set count in place of the
// machine's until 0 sets the machine's back.
TEST(ThreadGroupTest, ATaskIsGivenAThreadARunUpToTheProcessorsAndMost)
{
    struct Case {
        int processors;
        int work;
        int threads;
    };
    const Case cases[] = {
        {1, 100, 1}, {2, 100, 2}, {3, 2, 2}, {64, 3, 3}, {64, 100, ThreadGroup::Most}, {8, 0, 1},
    };
    for (const Case &c : cases) {
        const Processors processors(c.processors);
        EXPECT_EQ(ThreadGroup::sizeFor(c.work), c.threads) << c.processors << " processors, " << c.work << " runs";
    }
    const int machine = std::clamp(int(std::thread::hardware_concurrency()), 1, ThreadGroup::Most);
    {
        const Processors processors(1);
        {
            const Processors none(0);
            EXPECT_EQ(ThreadGroup::sizeFor(100), machine) << "0 counts the machine's";
        }
        EXPECT_EQ(ThreadGroup::sizeFor(100), 1) << "the count set before is back";
    }
    EXPECT_EQ(ThreadGroup::sizeFor(100), machine) << "the machine's again";
}

// Every item is worked once, whichever threads could be had.
TEST(ThreadGroupTest, EveryItemIsWorkedOnceWithTheThreadsThereAre)
{
    const std::pair<const char *, std::function<bool(int)>> cases[] = {
        {"every start allowed", [](int) { return false; }},
        {"the first start refused", [](int start) { return start == 1; }},
        {"the second start refused", [](int start) { return start == 2; }},
        {"every start refused", [](int) { return true; }},
    };
    for (const auto &[what, refused] : cases) {
        SCOPED_TRACE(what);
        constexpr int kItems = 1000;
        std::vector<std::atomic<int>> worked(kItems);
        const ThreadTrouble trouble(refused);
        ThreadGroup::forEach(ThreadGroup::Most, kItems, [&](int item) { ++worked[std::size_t(item)]; });
        for (int item = 0; item < kItems; ++item)
            ASSERT_EQ(worked[std::size_t(item)], 1) << "item " << item;
        EXPECT_EQ(trouble.refusals() > 0, refused(1) || refused(2)) << "the refusal was met";
    }
}

// An error on any thread reaches the calling thread, once all have ended;
// the calling thread's own error too.
TEST(ThreadGroupTest, AnErrorOnAThreadIsThrownOnTheCallingThread)
{
    struct Case {
        const char *what;
        int throwingThread;  // 0: the calling thread's first item throws
        std::exception_ptr error;
        const std::type_info &thrown;
    };
    const Case cases[] = {
        {"out of memory on a thread", 1, std::make_exception_ptr(std::bad_alloc()), typeid(std::bad_alloc)},
        {"another error on a thread", 1, std::make_exception_ptr(std::runtime_error("x")), typeid(std::runtime_error)},
        {"an error on the calling thread", 0, std::make_exception_ptr(std::logic_error("x")), typeid(std::logic_error)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ThreadTrouble trouble({}, c.throwingThread, c.throwingThread > 0 ? c.error : nullptr);
        const auto caller = std::this_thread::get_id();
        std::atomic<int> running = 0;
        std::atomic<bool> callerTook = false;
        try {
            ThreadGroup::forEach(ThreadGroup::Most, 100, [&](int) {
                // The calling thread takes its first item only once it has
                // started the others, which may meanwhile take every item
                // where threads start slowly (a busy machine,
                // ThreadSanitizer): they wait for its first, so that its
                // error is met.
                if (std::this_thread::get_id() == caller)
                    callerTook = true;
                while (c.throwingThread == 0 && !callerTook)
                    std::this_thread::yield();
                ++running;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (c.throwingThread == 0 && std::this_thread::get_id() == caller)
                    std::rethrow_exception(c.error);
                --running;
            });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception &error) {
            EXPECT_EQ(typeid(error), c.thrown);
        }
        EXPECT_EQ(running, c.throwingThread == 0 ? 1 : 0) << "every thread had ended";
    }
}

// A group that ends while its threads run, its own thread failing, waits
// for them: a thread is never left running past its group.
TEST(ThreadGroupTest, AGroupEndingOnAnErrorWaitsForItsThreads)
{
    std::atomic<bool> done = false;
    try {
        ThreadGroup group;
        group.start([&](int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
        });
        throw std::runtime_error("the calling thread failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(done);
}

// Work for a thread no one waits for is done here when no thread can be had.
TEST(ThreadGroupTest, DetachedWorkIsDoneHereWithoutAThread)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "allowed");
        const ThreadTrouble trouble([refused](int) { return refused; });
        std::atomic<bool> done = false;
        std::atomic<bool> here = false;
        const auto caller = std::this_thread::get_id();
        ThreadGroup::detach([&] {
            here = std::this_thread::get_id() == caller;
            done = true;
        });
        if (refused) {
            EXPECT_TRUE(done && here) << "done before detach returned";
        }
        for (int wait = 0; !done && wait < 1000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(done);
        EXPECT_EQ(here, refused);
    }
}

}  // namespace
