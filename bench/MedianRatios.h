#pragma once

// A subject and its floor are two benchmarks of one run, each measured on
// its own with several repetitions; what is reported is the median time of
// the subject over the median time of its floor, with the machine's load at
// the moment, after the usual table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace bench {

// A smoke run (TECNODESK_BENCH_SMOKE set, as the test command runs every
// benchmark) only proves that each benchmark runs to its end: once, over an
// archive a hundredth of the size. Its figures mean nothing.
inline const bool kSmokeRun = std::getenv("TECNODESK_BENCH_SMOKE") != nullptr;

// Each benchmark is repeated this many times; the median of the repetitions
// stands for it.
inline const int kRepetitions = kSmokeRun ? 1 : 7;

// The number of records of a benchmark's archive: `records`, or a hundredth
// of it in a smoke run.
inline int ArchiveRecords(int records)
{
    return kSmokeRun ? records / 100 : records;
}

// "subject over floor", both named as the table names them without the
// repetition suffixes: the function name, then "/" and the argument if any.
struct Ratio {
    std::string subject;
    std::string floor;
};

class MedianRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianRatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(OO_Tabular), m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            m_medians[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string load;
        std::getline(std::ifstream("/proc/loadavg"), load);
        std::printf("\nMedians of %d repetitions, each measured on its own (load average now: %s)\n",
                    kRepetitions, load.c_str());
        for (const Ratio &ratio : m_ratios) {
            const auto subject = m_medians.find(ratio.subject);
            const auto floor = m_medians.find(ratio.floor);
            if (subject == m_medians.end() || floor == m_medians.end() || floor->second <= 0) {
                std::printf("  %s / %s: not measured in this run\n", ratio.subject.c_str(), ratio.floor.c_str());
                continue;
            }
            std::printf("  %s %.2f ms / %s %.2f ms = ratio %.2f\n", ratio.subject.c_str(),
                        subject->second * 1e3, ratio.floor.c_str(), floor->second * 1e3,
                        subject->second / floor->second);
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_medians;  // seconds per iteration
};

// Runs the benchmarks the command line selects and reports the ratios.
inline void RunWithRatios(int &argc, char **argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    MedianRatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

}  // namespace bench
