// Exporting the computer price list of 100,000 cards to Computer.xls,
// measured beside reading the same archive raw, in one run:
//
//   ReadArchiveRaw     every record read through the archive reader, no decoding
//   ReadArchiveBulk    the whole file read into memory in one go
//   ExportWindow       the export window: the grid filled on showing, then
//                      the export command writing Computer.xls
//   ExportVsRawRead    the raw read and the export window in turn on every
//                      iteration, timed apart: "show_ms" the grid filled on
//                      showing, "export_ms" the export command, and their
//                      ratios to "raw_ms", the raw read
//
// and the same for the export of a year of 100,000 work sheets to
// Schede_Lavoro.xls, each case repeated five times for its median:
//
//   ReadSheetsRaw              every record of 2024.lav read raw, alone
//   WorkSheetExportWindow      the work sheet export window over the year open
//                              in the editor: grid filled, file written
//   WorkSheetExportVsRawRead   both in turn, with the counters of
//                              ExportVsRawRead
//
// Run from a Release build: build/<dir>/bench/bench_export

#include "computers/ui/ExpComputer.h"
#include "worksheets/ui/ExpLavoro.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"

#include "ComputerArchiveBench.h"
#include "WorkSheetArchiveBench.h"

namespace {

using namespace bench;

// Answers yes to exporting and no to opening the file.
class Answers : public MessageBackend {
public:
    bool show(MessageKind kind, const QString &, const QString &) override
    {
        if (kind != MessageKind::Confirmation)
            qFatal("the export failed");
        return m_asked++ % 2 == 0;
    }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    int m_asked = 0;
};

void exportThroughWindow()
{
    TfrmExpComputer window;
    window.FormShow();
    window.cmdEsportaClick();
    benchmark::DoNotOptimize(window.grid().rowCount());
}

void ExportWindow(benchmark::State &state)
{
    for (auto _ : state)
        exportThroughWindow();
}

void ExportVsRawRead(benchmark::State &state)
{
    double raw = 0;
    double show = 0;
    double exported = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readRaw()); });
        TfrmExpComputer window;
        const double shown = seconds([&] { window.FormShow(); });
        const double written = seconds([&] { window.cmdEsportaClick(); });
        show += shown;
        exported += written;
        state.SetIterationTime(shown + written);
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = 1000 * raw / n;
    state.counters["show_ms"] = 1000 * show / n;
    state.counters["export_ms"] = 1000 * exported / n;
    state.counters["show_ratio"] = show / raw;
    state.counters["export_ratio"] = exported / raw;
    state.counters["ratio"] = (show + exported) / raw;
}

// --- the work sheets ---------------------------------------------------------

void WorkSheetExportWindow(benchmark::State &state)
{
    const EditorWithYearOpen editor;
    for (auto _ : state) {
        TfrmExpLavoro window;
        window.FormShow();
        window.cmdEsportaClick();
        benchmark::DoNotOptimize(window.grid().rowCount());
    }
}

void WorkSheetExportVsRawRead(benchmark::State &state)
{
    const EditorWithYearOpen editor;
    double raw = 0;
    double show = 0;
    double exported = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readSheetsRaw()); });
        TfrmExpLavoro window;
        const double shown = seconds([&] { window.FormShow(); });
        const double written = seconds([&] { window.cmdEsportaClick(); });
        if (window.grid().rowCount() != kSheets)
            qFatal("the export grid did not show every sheet");
        show += shown;
        exported += written;
        state.SetIterationTime(shown + written);
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = 1000 * raw / n;
    state.counters["show_ms"] = 1000 * show / n;
    state.counters["export_ms"] = 1000 * exported / n;
    state.counters["show_ratio"] = show / raw;
    state.counters["export_ratio"] = exported / raw;
    state.counters["ratio"] = (show + exported) / raw;
}

BENCHMARK(ReadArchiveRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportVsRawRead)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetsRaw)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkSheetExportWindow)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkSheetExportVsRawRead)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    Answers answers;
    Messages::setBackend(&answers);
    const int result = bench::RunOverGeneratedArchive(argc, argv);
    Messages::setBackend(nullptr);
    return result;
}
