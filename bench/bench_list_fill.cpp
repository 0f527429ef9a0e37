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

#include "computers/core/SchedaComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCards = 100000;

// Cards in no particular order of brand, model and code, so that sorting
// has work to do.
QByteArray generatedArchive()
{
    const QString brands[] = {QStringLiteral("Lumina"), QStringLiteral("aster"), QStringLiteral("Nordik"),
                              QStringLiteral("Vela"), QStringLiteral("zefiro")};
    QByteArray bytes;
    bytes.reserve(qsizetype(kCards) * TSchedaComputer::Size);
    for (int i = 0; i < kCards; ++i) {
        const int scrambled = int((quint64(i) * 7919) % kCards);
        const QString n = QString::number(scrambled);
        TSchedaComputer card = TSchedaComputer::blank();
        card.Tipologia = i % 3 ? QStringLiteral("Portatile") : QStringLiteral("Desktop");
        card.Marca = brands[scrambled % 5];
        card.Modello = QStringLiteral("Serie ") + n;
        card.Codice = QStringLiteral("PC-") + n;
        card.Prezzo = QString::number(300 + scrambled % 1700) + QStringLiteral(",00");
        card.OS = QStringLiteral("Linux Debian 12");
        card.Software = QStringLiteral("Suite per ufficio, navigatore, client di posta, lettore multimediale");
        card.Processore = QStringLiteral("8 core 3,2 GHz");
        card.RAM = QStringLiteral("16 GB DDR5");
        card.Disco = QStringLiteral("SSD 1 TB NVMe");
        card.Accessori = QStringLiteral("Borsa e cavi");
        card.Note = QStringLiteral("Garanzia 3 anni, consegna in 48 ore, prezzo più IVA");
        card.Disponibile = i % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
        bytes += card.toRecord();
    }
    return bytes;
}

// The program folder of the run, with its archive.
class Folder {
public:
    Folder()
    {
        ProgramFolder::setPathForTesting(m_dir.path());
        QFile archive(ProgramFolder::file(TSchedaComputer::FileName));
        const QByteArray bytes = generatedArchive();
        if (!archive.open(QIODevice::WriteOnly) || archive.write(bytes) != bytes.size())
            qFatal("cannot write the archive");
    }

private:
    QTemporaryDir m_dir;
};

qint64 readRaw()
{
    RecordFile archive(TSchedaComputer::FileName, TSchedaComputer::Size);
    qint64 bytes = 0;
    for (qint64 n = archive.size(); n > 0; --n)
        bytes += archive.read().size();
    return bytes;
}

template <class Work>
double seconds(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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

void ReadArchiveRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readRaw());
}

void ReadArchiveBulk(benchmark::State &state)
{
    for (auto _ : state) {
        QFile archive(ProgramFolder::file(TSchedaComputer::FileName));
        if (!archive.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the archive");
        benchmark::DoNotOptimize(archive.readAll().size());
    }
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Folder folder;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
