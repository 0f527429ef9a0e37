#pragma once

// What the benchmarks over a large computer price list share: a generated
// archive of 100,000 cards in a temporary program folder, and the floors
// they are measured beside, the raw read of that archive record by record
// and in one go.

#include "MedianRatios.h"

#include "computers/core/SchedaComputer.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace bench {

inline const int kCards = bench::ArchiveRecords(100000);

// A price list as a shop fills it, in no particular order of brand, model
// and code so that sorting has work to do: short hardware fields,
// longer software and notes, text that the export must escape, no
// attachments.
inline QByteArray generatedArchive()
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
        card.Codice = QStringLiteral("PC-") + n;
        card.Prezzo = QString::number(300 + scrambled % 1700) + QStringLiteral(",00");
        card.Marca = brands[scrambled % 5];
        card.Modello = QStringLiteral("Serie ") + n;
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

// Writes a generated archive into the run's program folder.
inline void writeArchive(const QString &fileName, const QByteArray &bytes)
{
    QFile archive(ProgramFolder::file(fileName));
    if (!archive.open(QIODevice::WriteOnly) || archive.write(bytes) != bytes.size())
        qFatal("cannot write the archive");
}

// The program folder of the run, holding the generated archive.
class ArchiveFolder {
public:
    ArchiveFolder()
    {
        ProgramFolder::setPathForTesting(m_dir.path());
        writeArchive(TSchedaComputer::FileName, generatedArchive());
    }

private:
    QTemporaryDir m_dir;
};

// Every record of an archive in the program folder read through the
// archive reader, with no decoding, under one shared lock as the lists read
// a whole archive.
inline qint64 readRawRecords(const QString &fileName, qsizetype recordSize)
{
    RecordFile archive(fileName, recordSize);
    const RecordFile::ReadLock whole(archive);
    qint64 bytes = 0;
    for (qint64 n = archive.size(); n > 0; --n)
        bytes += archive.read().size();
    return bytes;
}

// Every record of the price list read raw.
inline qint64 readRaw()
{
    return readRawRecords(TSchedaComputer::FileName, TSchedaComputer::Size);
}

template <class Work>
double seconds(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline void ReadArchiveRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readRaw());
}

// The whole file read in one go: the disk's own floor.
inline void ReadArchiveBulk(benchmark::State &state)
{
    for (auto _ : state) {
        QFile archive(ProgramFolder::file(TSchedaComputer::FileName));
        if (!archive.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the archive");
        benchmark::DoNotOptimize(archive.readAll().size());
    }
}

// Runs the benchmarks of the executable headless, over the generated
// archive, and reports the ratios of their medians.
inline int RunOverGeneratedArchive(int argc, char **argv, std::vector<Ratio> ratios)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ArchiveFolder folder;
    RunWithRatios(argc, argv, std::move(ratios));
    return 0;
}

// The main of a benchmark over archives of its own: headless, over an empty
// temporary program folder, where `run` writes its archives and runs the
// benchmarks. The application takes its own arguments out of argc and argv
// before `run`.
template <class Run>
int RunInEmptyFolder(int &argc, char **argv, Run &&run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    ProgramFolder::setPathForTesting(folder.path());
    run();
    return 0;
}

// Every benchmark of the executable, reported in the usual table alone.
inline void RunBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

}  // namespace bench
