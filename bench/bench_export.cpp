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
// Run from a Release build: build/<dir>/bench/bench_export

#include "computers/core/SchedaComputer.h"
#include "computers/ui/ExpComputer.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Opener.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCards = 100000;

// A price list as a shop fills it: short specification fields, longer
// software and notes, no attachments.
QByteArray generatedArchive()
{
    QByteArray bytes;
    bytes.reserve(qsizetype(kCards) * TSchedaComputer::Size);
    for (int i = 0; i < kCards; ++i) {
        TSchedaComputer card = TSchedaComputer::blank();
        const QString n = QString::number(i);
        card.Tipologia = i % 3 ? QStringLiteral("Portatile") : QStringLiteral("Desktop");
        card.Codice = QStringLiteral("PC-") + n;
        card.Prezzo = QString::number(300 + i % 1700) + QStringLiteral(",00");
        card.Marca = QStringLiteral("Lumina");
        card.Modello = QStringLiteral("Aria ") + n;
        card.Anno = QStringLiteral("2024");
        card.OS = QStringLiteral("Linux Debian 12");
        card.Software = QStringLiteral("Suite per ufficio, navigatore, client di posta, lettore multimediale");
        card.Processore = QStringLiteral("8 core 3,2 GHz");
        card.RAM = QStringLiteral("16 GB DDR5");
        card.Disco = QStringLiteral("SSD 1 TB NVMe");
        card.Madre = QStringLiteral("B650");
        card.Lettori = QStringLiteral("Masterizzatore DVD");
        card.Audio = QStringLiteral("Integrata");
        card.Video = QStringLiteral("Integrata");
        card.Rete = QStringLiteral("Gigabit, Wi-Fi 6");
        card.Modem = QStringLiteral("No");
        card.Alimentatore = QStringLiteral("550 W 80+ Gold");
        card.Memoria = QStringLiteral("SD, microSD");
        card.USB = QStringLiteral("6");
        card.HDMI = QStringLiteral("1");
        card.Thunderbolt = QStringLiteral("1");
        card.Porte = QStringLiteral("RJ45, audio");
        card.Accessori = QStringLiteral("Borsa & cavi");
        card.Monitor = QStringLiteral("27\" IPS");
        card.Tastiera = QStringLiteral("Italiana");
        card.Mouse = QStringLiteral("Ottico");
        card.Note = QStringLiteral("Garanzia 3 anni, consegna in 48 ore, prezzo più IVA <promo> €");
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

qint64 readRaw()
{
    RecordFile archive(TSchedaComputer::FileName, TSchedaComputer::Size);
    qint64 bytes = 0;
    for (qint64 n = archive.size(); n > 0; --n)
        bytes += archive.read().size();
    return bytes;
}

void exportThroughWindow()
{
    TfrmExpComputer window;
    window.FormShow();
    window.cmdEsportaClick();
    benchmark::DoNotOptimize(window.grid().rowCount());
}

template <class Work>
double seconds(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

BENCHMARK(ReadArchiveRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadArchiveBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportVsRawRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Folder folder;
    Answers answers;
    Messages::setBackend(&answers);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Messages::setBackend(nullptr);
    return 0;
}
