// The windows over a year of 100,000 quotes, measured beside reading the
// same year raw, in one run:
//
//   ReadYearRaw           every record of 2024.pre read through the archive
//                         reader, no decoding (the floor), alone
//   FinderFillVsRaw       the floor, then "Cerca" with no criterion in the
//                         quote finder until the list is on screen
//   PendingListVsRaw      the floor, then the pending quotes listed as the
//                         list is shown
//   ExportGridVsRaw       the floor, then the export window shown with its
//                         grid filled
//   ExportCommandVsRaw    the floor, then "Esporta" writing Preventivi.xls
//                         from the filled grid
//
// Each "...VsRaw" case times both in turn on every iteration; its "ratio"
// counter is the window's time over the raw read. Every case is repeated
// five times; read the medians.
//
// Run from a Release build: build/<dir>/bench/bench_documents

#include "documents/core/SchedaDocumento.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "AnsweredBoxes.h"
#include "ComputerArchiveBench.h"
#include "DocumentYearBench.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace bench;

const int kDocuments = bench::ArchiveRecords(100000);
const QString kYear = QStringLiteral("2024.pre");

// A year as a shop fills it, in no particular order of number and customer
// so that sorting has work to do: the issuer and the customer in full, five
// rows, the totals, half of the quotes pending.
QByteArray generatedYear()
{
    const auto dated = [](int i) {
        return QStringLiteral("%1/%2/2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10,
                                                                                         QLatin1Char('0'));
    };
    return generatedDocuments(kDocuments, QStringLiteral("2024"), dated, [](TSchedaDocumento &d, int, const QString &n) {
        d.CapDitta = QStringLiteral("20100");
        d.ProvDitta = QStringLiteral("MI");
        d.CodFiscDitta = QStringLiteral("TCNSRV80A01F205Z");
        d.CapCliente = QStringLiteral("00100");
        d.ProvCliente = QStringLiteral("RM");
        d.Riferimenti = QStringLiteral("Vostro ordine ") + n + QStringLiteral(" <urgente> & riservato");
        d.Banca = QStringLiteral("Banca Popolare");
        d.Iban = QStringLiteral("IT60X0542811101000000123456");
        d.Note = QStringLiteral("Consegna entro fine mese, prezzi validi 30 giorni");
    });
}

qint64 readYearRaw()
{
    return readRawRecords(kYear, TSchedaDocumento::Size);
}

// The floor and a window's work in turn on every iteration, timed apart;
// `work` gives the time it measured.
void versusRaw(benchmark::State &state, const std::function<double()> &work)
{
    double raw = 0;
    double measured = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readYearRaw()); });
        const double once = work();
        measured += once;
        state.SetIterationTime(once);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["window_ms"] = 1000 * measured / double(state.iterations());
    state.counters["ratio"] = measured / raw;
}

void ReadYearRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readYearRaw());
}

void FinderFillVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmTrovaPreventivi finder;
        finder.show();
        QApplication::processEvents();
        const double time = seconds([&] {
            finder.btnCercaClick();
            QApplication::processEvents();  // the list laid out and painted
        });
        if (finder.lines().size() != kDocuments)
            qFatal("the finder listed %d quotes of %d", int(finder.lines().size()), kDocuments);
        return time;
    });
}

void PendingListVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmSospesePre list;
        const double time = seconds([&] {
            list.show();
            QApplication::processEvents();
        });
        if (list.lines().size() != kDocuments / 2)
            qFatal("the list did not show every pending quote");
        return time;
    });
}

void ExportGridVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmExpPreventivi window;
        const double time = seconds([&] {
            window.show();
            QApplication::processEvents();
        });
        if (window.grid().rowCount() != kDocuments)
            qFatal("the grid did not show every quote");
        return time;
    });
}

void ExportCommandVsRaw(benchmark::State &state)
{
    TfrmExpPreventivi window;
    window.show();
    QApplication::processEvents();
    // Yes to the export's question; no to opening the file.
    const AnsweredBoxes answers(MessageKind::Confirmation, "the export",
                                [](const QString &text) { return text == ExportTexts::confirmExport(); });
    versusRaw(state, [&] { return seconds([&] { window.cmdEsportaClick(); }); });
}

BENCHMARK(ReadYearRaw)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderFillVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(PendingListVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportGridVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCommandVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunInEmptyFolder(argc, argv, [&] {
        writeArchive(kYear, generatedYear());
        Forms::createGlobal(frmPreventivi);
        RecordEditor::setTextOf(Forms::control<QWidget>(u"frmPreventivi", QStringLiteral("lblFile")),
                                ProgramFolder::file(kYear));
        RunBenchmarks(argc, argv);
        Forms::destroyGlobals();
    });
}
