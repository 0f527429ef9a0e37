// Opening the export window of the computer price list of 100,000 cards and
// exporting it to Computer.xls, measured beside reading the same archive
// raw, in one run, each measured on its own with several repetitions:
//
//   ReadArchiveRaw     every record read through the archive reader, no
//                      decoding: the floor
//   ReadArchiveBulk    the whole file read into memory in one go
//   ExportWindow       the export window created and shown (its grid filled
//                      from the archive), then the export command writing
//                      Computer.xls, synced to disk; "show_ms" and
//                      "export_ms" tell the two apart, "file_MB" is the
//                      size of the file written
//
// After the table: the median export over the median raw read.
//
// and the same for the export of a year of 100,000 work sheets to
// Schede_Lavoro.xls, each case repeated five times for its median:
//
//   ReadSheetsRaw              every record of 2024.lav read raw, alone
//   WorkSheetExportWindow      the work sheet export window over the year open
//                              in the editor: grid filled, file written, with
//                              the same counters as ExportWindow
//
// Run from a Release build: build/<dir>/bench/bench_export

#include "computers/ui/ExpComputer.h"
#include "worksheets/ui/ExpLavoro.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"

#include <QFileInfo>

#include "AnsweredBoxes.h"
#include "ComputerArchiveBench.h"
#include "WorkSheetArchiveBench.h"

namespace {

using namespace bench;

// Creates and shows the export window, then exports, once per iteration:
// each iteration's time is the whole of it, and the counters tell the
// showing from the export and give the size of the file written.
template <typename Window>
void ShowAndExport(benchmark::State &state, const QString &fileName, int rows)
{
    double show = 0;
    double exported = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Window window;
        window.FormShow();
        const auto shown = std::chrono::steady_clock::now();
        window.cmdEsportaClick();
        const auto written = std::chrono::steady_clock::now();
        show += std::chrono::duration<double>(shown - start).count();
        exported += std::chrono::duration<double>(written - shown).count();
        state.SetIterationTime(std::chrono::duration<double>(written - start).count());
        if (window.grid().rowCount() != rows)
            state.SkipWithError("the grid does not hold every record");
    }
    const double n = double(state.iterations());
    state.counters["show_ms"] = 1000 * show / n;
    state.counters["export_ms"] = 1000 * exported / n;
    state.counters["file_MB"] = double(QFileInfo(ProgramFolder::file(fileName)).size()) / 1e6;
}

void ExportWindow(benchmark::State &state)
{
    ShowAndExport<TfrmExpComputer>(state, QStringLiteral("Computer.xls"), kCards);
}

// --- the work sheets ---------------------------------------------------------

void WorkSheetExportWindow(benchmark::State &state)
{
    const EditorWithYearOpen editor;
    ShowAndExport<TfrmExpLavoro>(state, QStringLiteral("Schede_Lavoro.xls"), kSheets);
}

BENCHMARK(ReadArchiveRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportWindow)->Repetitions(kRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetsRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkSheetExportWindow)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Yes to exporting and no to opening the file, in turn.
    const bench::AnsweredBoxes answers(MessageKind::Confirmation, "the export",
                                       [asked = 0](const QString &) mutable { return asked++ % 2 == 0; });
    return bench::RunOverGeneratedArchive(argc, argv, {{"ExportWindow", "ReadArchiveRaw"}, {"WorkSheetExportWindow", "ReadSheetsRaw"}});
}
