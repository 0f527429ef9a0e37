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
// and the same for the customer finder over a registry of 100,000 cards,
// each case repeated five times for its median:
//
//   ReadCustomersRaw          every record of Clienti.pro read raw, alone
//   CustomerFinderFill        "Cerca" with no criterion in the customer finder
//   CustomerFillVsRawRead     both in turn; "ratio" is fill over raw read
//
// and the same for the list of unpaid work sheets over a year of 100,000
// sheets (three in four unpaid), each case repeated five times:
//
//   ReadSheetsRaw             every record of 2024.lav read raw, alone
//   UnpaidSheetsFill          the unpaid list shown: filled from the year open
//                             in the editor, in archive order, and laid out
//   UnpaidFillVsRawRead       both in turn; "ratio" is fill over raw read
//
// Run from a Release build: build/<dir>/bench/bench_list_fill

#include "computers/ui/TrovaComputer.h"
#include "customers/ui/TrovaClienti.h"
#include "worksheets/ui/SospeseLav.h"

#include "ComputerArchiveBench.h"
#include "CustomerArchiveBench.h"
#include "WorkSheetArchiveBench.h"

#include <QApplication>

namespace {

using namespace bench;

// The time of "Cerca" until the list is on screen, in a finder opened
// beforehand as its caller opens it; it must list all `cards` of its archive.
template <class Finder>
double fillFinder(int cards)
{
    Finder finder;
    finder.show();
    QApplication::processEvents();
    const double time = seconds([&] {
        finder.btnCercaClick();
        QApplication::processEvents();  // the list laid out and painted
    });
    if (finder.lines().size() != cards)
        qFatal("the finder did not list every card");
    return time;
}

// The raw read of the finder's archive and the fill in turn on every
// iteration, timed apart.
template <class Finder>
void fillVsRawRead(benchmark::State &state, qint64 (*readArchive)(), int cards)
{
    double raw = 0;
    double filled = 0;
    for (auto _ : state) {
        raw += seconds([&] { benchmark::DoNotOptimize(readArchive()); });
        const double once = fillFinder<Finder>(cards);
        filled += once;
        state.SetIterationTime(once);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["fill_ms"] = 1000 * filled / double(state.iterations());
    state.counters["ratio"] = filled / raw;
}

void FinderFill(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(fillFinder<TfrmTrovaComputer>(kCards));
}

void FillVsRawRead(benchmark::State &state)
{
    fillVsRawRead<TfrmTrovaComputer>(state, &readRaw, kCards);
}

void CustomerFinderFill(benchmark::State &state)
{
    ensureCustomerArchive();
    for (auto _ : state)
        state.SetIterationTime(fillFinder<TfrmTrovaClienti>(kCustomers));
}

void CustomerFillVsRawRead(benchmark::State &state)
{
    ensureCustomerArchive();
    fillVsRawRead<TfrmTrovaClienti>(state, &readCustomersRaw, kCustomers);
}

// --- the unpaid work sheets ---------------------------------------------------

// The time from showing the unpaid list until it is on screen: the list
// fills itself as it is shown, from the year the editor has open.
double fillUnpaidList()
{
    TfrmSospeseLav list;
    const double time = seconds([&] {
        list.show();
        QApplication::processEvents();  // the list laid out and painted
    });
    if (list.lines().size() != kUnpaidSheets)
        qFatal("the unpaid list did not list every unpaid sheet");
    return time;
}

void UnpaidSheetsFill(benchmark::State &state)
{
    const EditorWithYearOpen editor;
    for (auto _ : state)
        state.SetIterationTime(fillUnpaidList());
}

void UnpaidFillVsRawRead(benchmark::State &state)
{
    const EditorWithYearOpen editor;
    double raw = 0;
    double filled = 0;
    for (auto _ : state) {
        raw += seconds([&] { benchmark::DoNotOptimize(readSheetsRaw()); });
        const double once = fillUnpaidList();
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
BENCHMARK(ReadCustomersRaw)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerFinderFill)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerFillVsRawRead)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetsRaw)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidSheetsFill)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidFillVsRawRead)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::RunOverGeneratedArchive(argc, argv);
}
