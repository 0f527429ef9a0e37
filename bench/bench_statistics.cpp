// The income chart over a year of 100,000 invoices (2014.fat, 490,600,000
// bytes), measured beside reading the same year raw, in one run:
//
//   ReadYearRaw    every record of 2014.fat read through the archive reader,
//                  no decoding: the floor
//   CountYear      the monthly count of the year alone
//   OpenYear       "Apri" in the invoice chart window until the chart panel
//                  is shown and painted
//
// After the table: the medians of the count and of Apri over the floor's.
//
// Run from a Release build: build/<dir>/bench/bench_statistics

#include "documents/core/SchedaDocumento.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/Messages.h"
#include "statistics/core/MonthlyIncome.h"
#include "statistics/ui/Statistiche.h"

#include "ComputerArchiveBench.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

const int kDocuments = bench::ArchiveRecords(100000);
const QString kYear = QStringLiteral("2014.fat");

// A year of invoices as a shop fills it: every field of the issuer and the
// customer, five rows, dates spread over the twelve months, totals of
// every size, half of them paid.
void writeYear()
{
    QFile file(ProgramFolder::file(kYear));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the archive");
    for (int i = 0; i < kDocuments; ++i) {
        TSchedaDocumento d;
        d.NumFatt = QString::number(i + 1) + QStringLiteral("/2014");
        d.Data = QStringLiteral("%1/%2/2014").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + (i / 7) % 12, 2, 10,
                                                                                            QLatin1Char('0'));
        d.Ditta = QStringLiteral("Tecno Service Srl");
        d.ViaDitta = QStringLiteral("Via Roma 1");
        d.CittaDitta = QStringLiteral("Milano");
        d.Cliente = QStringLiteral("Cliente ") + QString::number(i * 7919 % kDocuments);
        d.ViaCliente = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        d.CittaCliente = QStringLiteral("Roma");
        for (std::size_t row = 0; row < 5; ++row) {
            d.Quant[row] = QStringLiteral("2");
            d.Desc[row] = QStringLiteral("Modulo di memoria 16 GB DDR5 per portatile");
            d.Prezzo[row] = QStringLiteral("40,00");
            d.Importo[row] = QStringLiteral("80,00");
        }
        d.TotImponibile = QStringLiteral("400,00");
        d.TotFattura = QString::number(100 + i % 9000) + QStringLiteral(",") +
                       QStringLiteral("%1").arg(i % 100, 2, 10, QLatin1Char('0'));
        d.Note = QStringLiteral("Consegna entro fine mese");
        d.Saldata = i % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
        const QByteArray record = d.toRecord();
        if (file.write(record) != record.size())
            qFatal("cannot write the archive");
    }
}

void ReadYearRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readRawRecords(kYear, TSchedaDocumento::Size));
}

void CountYear(benchmark::State &state)
{
    const QString path = ProgramFolder::file(kYear);
    for (auto _ : state) {
        const MonthlyIncome::Result result = MonthlyIncome::CountArchive(path, 2014);
        if (result.holders[0] == QStringLiteral("0") || !result.warning().isEmpty())
            state.SkipWithError("the count went wrong");
        benchmark::DoNotOptimize(result);
    }
}

void OpenYear(benchmark::State &state)
{
    TfrmStatistiche window;
    for (auto _ : state) {
        state.PauseTiming();
        window.show();
        window.findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2014"));
        QApplication::processEvents();
        state.ResumeTiming();

        window.btnApriClick();
        QApplication::processEvents();  // the chart panel laid out and painted

        state.PauseTiming();
        if (!window.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible()
            || window.findChild<QLabel *>(QStringLiteral("memGennaio"))->text() == QStringLiteral("0"))
            state.SkipWithError("the chart was not shown");
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(ReadYearRaw)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(CountYear)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenYear)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return bench::RunInEmptyFolder(argc, argv, [&] {
        writeYear();
        bench::RunWithRatios(argc, argv, {{"CountYear", "ReadYearRaw"}, {"OpenYear", "ReadYearRaw"}});
    });
}
