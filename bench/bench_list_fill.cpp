// Filling the computer finder's list from a price list of 100,000 cards,
// measured beside reading the same archive raw, in one run:
//
//   ReadArchiveRaw    every record read through the archive reader, no decoding
//   ReadArchiveBulk   the whole file read in one go (the disk's own floor)
//   FinderFill        "Cerca" with no criterion in a finder already shown:
//                     every card listed, sorted, and the list laid out
//                     on screen
//   FillVsRawRead     both in turn on every iteration; its "ratio" counter is
//                     the fill time over the raw read time
//
// Run from a Release build: build/<dir>/bench/bench_list_fill

#include "computers/ui/TrovaComputer.h"

#include "ComputerArchiveBench.h"

#include <QApplication>

namespace {

using namespace bench;

// The time of "Cerca" until the list is on screen, in a finder opened
// beforehand as its caller opens it.
double fillFinder()
{
    TfrmTrovaComputer finder;
    finder.show();
    QApplication::processEvents();
    const double time = seconds([&] {
        finder.btnCercaClick();
        QApplication::processEvents();  // the list laid out and painted
    });
    if (finder.lines().size() != kCards)
        qFatal("the finder did not list every card");
    return time;
}

void FinderFill(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(fillFinder());
}

void FillVsRawRead(benchmark::State &state)
{
    double raw = 0;
    double filled = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readRaw()); });
        const double once = fillFinder();
        filled += once;
        state.SetIterationTime(once);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["fill_ms"] = 1000 * filled / double(state.iterations());
    state.counters["ratio"] = filled / raw;
}

BENCHMARK(ReadArchiveRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderFill)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillVsRawRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::RunOverGeneratedArchive(argc, argv);
}
