// Reading a settings file of many keys (a damaged password file holds tens
// of thousands), beside reading the same file's bytes raw, for 16,000 and
// 64,000 keys in one section:
//
//   ReadFileRaw/N    the file's bytes read in one go: the floor
//   ReadSettings/N   the file opened as settings and every key looked up
//
// The ratios after the table: each reading over its floor, which stays the
// same at both sizes when reading takes time in proportion to the file (a
// search per key would make it four times larger at 64,000 keys); then the
// reading of 64,000 keys over that of 16,000, beside the same ratio of the
// raw reads, which shows what the memory caches add once a file no longer
// fits in them.
//
// Run from a Release build: build/<dir>/bench/bench_settings

#include "shared/core/IniFile.h"

#include "MedianRatios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString folderPath;

QString settingsPath(qint64 keys)
{
    return QDir(folderPath).filePath(QStringLiteral("Tecnodesk%1.ini").arg(keys));
}

QString keyName(qint64 i)
{
    return QStringLiteral("Chiave %1").arg(i);
}

// One section of `keys` keys, written by hand with CR LF line ends and
// names in another case than they are looked up in.
void writeSettings(qint64 keys)
{
    QByteArray bytes = "[Ditta Emittente]\r\n";
    for (qint64 i = 0; i < keys; ++i)
        bytes += keyName(i).toUpper().toUtf8() + "=valore numero " + QByteArray::number(i) + "\r\n";
    QFile file(settingsPath(keys));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the settings file");
}

void ReadFileRaw(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(settingsPath(state.range(0)));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the settings file");
        benchmark::DoNotOptimize(file.readAll().size());
    }
}

void ReadSettings(benchmark::State &state)
{
    const qint64 keys = state.range(0);
    QStringList names;
    for (qint64 i = 0; i < keys; ++i)
        names.append(keyName(i));
    for (auto _ : state) {
        const IniFile ini = IniFile::open(settingsPath(keys));
        qsizetype found = 0;
        for (const QString &name : names)
            found += ini.value(QStringLiteral("ditta emittente"), name).size();
        if (found == 0)
            state.SkipWithError("the keys were not found");
    }
}

void Sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(16000)->Arg(64000)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReadFileRaw)->Apply(Sizes);
BENCHMARK(ReadSettings)->Apply(Sizes);

}  // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir dir;
    folderPath = dir.path();
    writeSettings(16000);
    writeSettings(64000);
    bench::RunWithRatios(argc, argv,
                         {{"ReadSettings/16000", "ReadFileRaw/16000"},
                          {"ReadSettings/64000", "ReadFileRaw/64000"},
                          {"ReadSettings/64000", "ReadSettings/16000"},
                          {"ReadFileRaw/64000", "ReadFileRaw/16000"}});
    return 0;
}
