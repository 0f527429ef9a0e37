// Filling the computer finder's list from a price list of 100,000 cards,
// measured beside reading the same archive raw, in one run, each measured on
// its own with several repetitions:
//
//   ReadArchiveRaw    every record read through the archive reader, no
//                     decoding: the floor
//   ReadArchiveBulk   the whole file read in one go
//   FinderFill        "Cerca" with no criterion in a finder already shown:
//                     every card listed, sorted, and the list laid out
//                     on screen
//
// and the same for the customer finder over a registry of 100,000 cards:
//
//   ReadCustomersRaw          every record of Clienti.pro read raw, alone
//   CustomerFinderFill        "Cerca" with no criterion in the customer finder
//
// and the same for the list of unpaid work sheets over a year of 100,000
// sheets (three in four unpaid). After the table: each median fill over the
// median raw read of its archive.
//
//   ReadSheetsRaw             every record of 2024.lav read raw, alone
//   UnpaidSheetsFill          the unpaid list shown: filled from the year open
//                             in the editor, in archive order, and laid out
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

void FinderFill(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(fillFinder<TfrmTrovaComputer>(kCards));
}

void CustomerFinderFill(benchmark::State &state)
{
    ensureCustomerArchive();
    for (auto _ : state)
        state.SetIterationTime(fillFinder<TfrmTrovaClienti>(kCustomers));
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

BENCHMARK(ReadArchiveRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderFill)->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCustomersRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerFinderFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetsRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidSheetsFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::RunOverGeneratedArchive(argc, argv, {{"FinderFill", "ReadArchiveRaw"},
                                                       {"CustomerFinderFill", "ReadCustomersRaw"},
                                                       {"UnpaidSheetsFill", "ReadSheetsRaw"}});
}
