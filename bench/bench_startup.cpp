// Start-up: from launching the program to its login window on screen, with
// every global window created, measured beside its floor, a bare Qt program
// showing one window with a label, in one run:
//
//   Floor                                   bench/bare_window
//   Tecnodesk                               the shipped executable, as users start it
//   Tecnodesk/Window400Controls             the program with one more global window of
//                                           400 controls: start-up must not grow
//   Tecnodesk/Window400ControlsBuiltAtOnce  the same window putting its controls up at
//                                           creation: what the deferral saves, and proof
//                                           that the measure sees a window's controls
//
// Each is a child process on the headless platform, timed from launch to its
// end; a small library preloaded into every child (first_window_watch) ends
// it when its first window is painted and tells which window that was, so
// the programs carry nothing for the benchmark. Every benchmark runs seven
// repetitions of its own, interleaved at random with the others', so a floor
// is never measured right after the program it floors and a change of load
// on the machine falls on all of them alike. At the end the medians are
// compared: each program's median over the floor's median, for the time from
// launch to window and, as a check on a busy machine, for the processor
// time the program used.
//
// Run from a Release build: build/<dir>/bench/bench_startup

#include "MedianRatios.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Launch {
    double seconds = -1;     // from launch to end; negative when it failed
    double cpuSeconds = 0;   // processor time it used, user and system
    std::string window;      // the objectName of the first window painted
};

double secondsOf(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// Launches `program` and waits for its end.
Launch timeToFirstWindow(const char *program)
{
    Launch launch;
    int output[2];
    if (pipe(output) != 0)
        return launch;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    // The headless platform's notes on stderr are of no interest here.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *const argv[] = {const_cast<char *>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    int status = 0;
    rusage usage{};
    const bool ended = spawned == 0 && wait4(child, &status, 0, &usage) == child;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        launch.window.append(buffer, size_t(got));
    close(output[0]);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return launch;
    if (!launch.window.empty() && launch.window.back() == '\n')
        launch.window.pop_back();
    launch.seconds = seconds;
    launch.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    return launch;
}

// The processor time of the program, in milliseconds: less swayed by the
// other work of a shared machine than the time from launch to window.
const char *const CpuCounter = "cpu_ms";

void StartToFirstWindow(benchmark::State &state, const char *program, const char *expectedWindow)
{
    double cpuSeconds = 0;
    for (auto _ : state) {
        const Launch launch = timeToFirstWindow(program);
        if (launch.seconds < 0) {
            state.SkipWithError("the program did not show a window");
            return;
        }
        if (launch.window != expectedWindow) {
            state.SkipWithError(("the first window shown was " + launch.window).c_str());
            return;
        }
        state.SetIterationTime(launch.seconds);
        cpuSeconds += launch.cpuSeconds;
    }
    state.counters[CpuCounter] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

struct Program {
    const char *name;
    const char *path;
    const char *firstWindow;
};

const char *const FloorName = "Floor";

const Program Programs[] = {
    {FloorName, TECNODESK_BARE_WINDOW, "bareWindow"},
    {"Tecnodesk", TECNODESK_PROGRAM, "frmPassword"},
    {"Tecnodesk/Window400Controls", TECNODESK_LARGE_WINDOW, "frmPassword"},
    {"Tecnodesk/Window400ControlsBuiltAtOnce", TECNODESK_LARGE_WINDOW_BUILT, "frmPassword"},
};

// Shows the usual table and keeps the medians of each benchmark.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    struct Medians {
        double milliseconds;
        double cpuMilliseconds;
    };
    std::map<std::string, Medians> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                const auto cpu = run.counters.find(CpuCounter);
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                        cpu != run.counters.end() ? cpu->second.value : 0};
            }
        }
    }
};

}  // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LD_PRELOAD", TECNODESK_FIRST_WINDOW_WATCH, 1);

    // Interleaved unless the command line says otherwise: a later flag wins.
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    for (const Program &program : Programs) {
        benchmark::RegisterBenchmark(program.name, StartToFirstWindow, program.path, program.firstWindow)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::kSmokeRun ? 1 : 15)
            ->Repetitions(bench::kRepetitions)
            ->DisplayAggregatesOnly(true);
    }

    double load[3] = {};
    getloadavg(load, 3);
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double loadAfter[3] = {};
    getloadavg(loadAfter, 3);

    std::printf("\nStart-up over the floor, medians of the repetitions (load average %.2f before, %.2f after):\n"
                "  %-42s %9s %7s %9s %7s\n",
                load[0], loadAfter[0], "", "to window", "ratio", "cpu", "ratio");
    const auto floor = reporter.medians.find(FloorName);
    for (const Program &program : Programs) {
        const auto measured = reporter.medians.find(program.name);
        if (measured == reporter.medians.end() || floor == reporter.medians.end())
            continue;
        const MedianKeeper::Medians &times = measured->second;
        std::printf("  %-42s %6.2f ms %6.2fx %6.2f ms %6.2fx\n", program.name, times.milliseconds,
                    times.milliseconds / floor->second.milliseconds, times.cpuMilliseconds,
                    times.cpuMilliseconds / floor->second.cpuMilliseconds);
    }
    benchmark::Shutdown();
    return 0;
}
