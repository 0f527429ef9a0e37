// Saving one card again, as the editors' Save does (open the archive,
// rewrite the card from what it holds under the write lock, close), in an
// archive of one card and in one of 100,000 warehouse items:
//
//   SaveCard/1        the card saved in an archive of one card: the floor
//   SaveCard/100000   the same card in the middle of 100,000 cards
//
// The ratio after the table, the large archive over the small, stays near
// 1 when a save costs the same whatever the archive holds: it reads and
// writes one card (and its journal), never the rest. The large archive is
// a sparse file but for the card saved, which is enough for a save that
// looks at nothing else.
//
// Run from a Release build: build/<dir>/bench/bench_card_save

#include "shared/core/RecordFile.h"

#include "MedianRatios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype kCardSize = 4950;  // a warehouse item
QString folderPath;

QString archivePath(qint64 cards)
{
    return QDir(folderPath).filePath(QStringLiteral("Magazzino%1.pro").arg(cards));
}

// The card saved in the archive named after `cards`, which holds that many
// (a hundredth in a smoke run).
qint64 savedCard(qint64 cards)
{
    return std::max<qint64>(1, bench::ArchiveRecords(int(cards))) / 2;
}

void makeArchive(qint64 cards)
{
    QFile file(archivePath(cards));
    const qint64 length = std::max<qint64>(1, bench::ArchiveRecords(int(cards))) * kCardSize;
    if (!file.open(QIODevice::WriteOnly) || !file.resize(length) || !file.seek(savedCard(cards) * kCardSize)
        || file.write(QByteArray(kCardSize, 'x')) != kCardSize)
        qFatal("cannot write the archive");
}

void SaveCard(benchmark::State &state)
{
    const qint64 cards = state.range(0);
    char mark = 'a';
    for (auto _ : state) {
        RecordFile file(archivePath(cards), kCardSize);
        file.update(savedCard(cards), [&mark](const QByteArray &stored) -> std::optional<QByteArray> {
            QByteArray card = stored;
            card[1] = mark;
            return card;
        });
        file.close();
        mark = mark == 'z' ? 'a' : char(mark + 1);
    }
}

BENCHMARK(SaveCard)
    ->Arg(1)
    ->Arg(100000)
    ->Repetitions(bench::kRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir dir;
    folderPath = dir.path();
    makeArchive(1);
    makeArchive(100000);
    bench::RunWithRatios(argc, argv, {{"SaveCard/100000", "SaveCard/1"}});
    return 0;
}
