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
// and the same for the warehouse, 100,000 items:
//
//   ReadItemsRaw              every record of Magazzino.pro read raw, alone
//   InventoryFill             the inventory of every item shown: each line,
//                             the count and the total value, sorted and laid
//                             out
//   UnderStockFill            the under-stock list shown: stock and minimum
//                             of every item read as numbers, three in seven
//                             listed, sorted and laid out
//
// Run from a Release build: build/<dir>/bench/bench_list_fill

#include "computers/ui/TrovaComputer.h"
#include "customers/ui/TrovaClienti.h"
#include "warehouse/ui/MenuRiepilogo.h"
#include "warehouse/ui/Riepilogo.h"
#include "warehouse/ui/Sottoscorta.h"
#include "worksheets/ui/SospeseLav.h"
#include "shared/ui/Forms.h"

#include "ComputerArchiveBench.h"
#include "CustomerArchiveBench.h"
#include "ItemArchiveBench.h"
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

// --- the warehouse ------------------------------------------------------------

// The time from showing a list that fills itself until it is on screen with
// `expected` lines.
template <class List>
double showFilledList(int expected, QWidget *parent = nullptr)
{
    List list(parent);
    const double time = seconds([&] {
        list.show();
        QApplication::processEvents();  // the list laid out and painted
    });
    if (list.lines().size() != expected)
        qFatal("the list did not show the lines expected");
    return time;
}

// The inventory reads its filter from the menu: the menu stands, its field
// empty, as it is when the user presses "Visualizza" without a type.
void InventoryFill(benchmark::State &state)
{
    ensureItemArchive();
    if (!frmMenuRiepilogo)
        Forms::createGlobal(frmMenuRiepilogo);
    frmMenuRiepilogo->ensureBuilt();
    for (auto _ : state)
        state.SetIterationTime(showFilledList<TfrmRiepilogo>(kItems, frmMenuRiepilogo));
}

void UnderStockFill(benchmark::State &state)
{
    ensureItemArchive();
    const int expected = underStockItems();
    for (auto _ : state)
        state.SetIterationTime(showFilledList<TfrmSottoscorta>(expected));
}

BENCHMARK(ReadArchiveRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderFill)->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCustomersRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerFinderFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetsRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidSheetsFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadItemsRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(InventoryFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(UnderStockFill)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::RunOverGeneratedArchive(argc, argv, {{"FinderFill", "ReadArchiveRaw"},
                                                       {"CustomerFinderFill", "ReadCustomersRaw"},
                                                       {"UnpaidSheetsFill", "ReadSheetsRaw"},
                                                       {"InventoryFill", "ReadItemsRaw"},
                                                       {"UnderStockFill", "ReadItemsRaw"}});
}
