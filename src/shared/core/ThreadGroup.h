#pragma once

#include <algorithm>
#include <thread>

// The most threads an export works on at once: reading the archive into
// the grid, or making the file's rows beside the thread that writes them.
constexpr int kMostThreads = 4;

// How many threads to give `work` runs of work: one a run, as many as the
// processor runs at once, no more than kMostThreads, at least one.
inline int threadsFor(int work)
{
    return std::clamp(std::min(work, int(std::thread::hardware_concurrency())), 1, kMostThreads);
}
