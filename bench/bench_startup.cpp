// Start-up: from starting the process to the login window on screen, with
// every global window created, beside a bare Qt program that shows one empty
// window, all launched as child processes on the headless platform in the
// same run, taking turns so that they see the same machine. The "ratio"
// counter is the program's time over the bare program's; "ratio_text" is
// over a bare window holding one line of text, which also loads the fonts
// as every window with words must.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// Seconds from launching `program` until it has ended (it ends as soon as
// its first window is shown); a negative value when it failed.
double secondsToFirstWindow(const char *program, const char *argument = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The headless platform's notes on stderr are of no interest here.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *const argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StartupToLoginWindow(benchmark::State &state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double program = 0;
    double bare = 0;
    double bareText = 0;
    for (auto _ : state) {
        const double programRun = secondsToFirstWindow(TECNODESK_STARTUP_PROBE);
        const double bareRun = secondsToFirstWindow(TECNODESK_BARE_WINDOW);
        const double bareTextRun = secondsToFirstWindow(TECNODESK_BARE_WINDOW, "text");
        if (programRun < 0 || bareRun < 0 || bareTextRun < 0) {
            state.SkipWithError("a child program did not show its window");
            return;
        }
        state.SetIterationTime(programRun);
        program += programRun;
        bare += bareRun;
        bareText += bareTextRun;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_ms"] = program / runs * 1000;
    state.counters["bare_ms"] = bare / runs * 1000;
    state.counters["bare_text_ms"] = bareText / runs * 1000;
    state.counters["ratio"] = program / bare;
    state.counters["ratio_text"] = program / bareText;
}

} // namespace

BENCHMARK(StartupToLoginWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
