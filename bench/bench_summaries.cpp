// The period summaries of a year of 100,000 invoices, measured beside
// reading the same year raw, in one run, each measured on its own with
// several repetitions:
//
//   ReadYearRaw       every record of 2014.fat read through the archive
//                     reader, no decoding: the floor
//   YearlySummary     the yearly summary shown: the year summed as it shows,
//                     until its lines are on screen
//   MonthlySummary    "Visualizza" on March in a monthly summary already
//                     shown, until the summary is on screen
//
// The year's dates run over the twelve months, one in ten written
// "d/m/yyyy", a few damaged. After the table: each summary's median over the
// median raw read.
//
// Run from a Release build: build/<dir>/bench/bench_summaries

#include "documents/core/PeriodSummary.h"
#include "documents/core/SchedaDocumento.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "AnsweredBoxes.h"
#include "ComputerArchiveBench.h"
#include "DocumentYearBench.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using namespace bench;

const int kDocuments = ArchiveRecords(100000);
const QString kYear = QStringLiteral("2014.fat");

// Damaged: a date of no day, in no period.
bool IsDamaged(int i)
{
    return i % 997 == 0;
}

QByteArray generatedYear()
{
    return generatedDocuments(kDocuments, QStringLiteral("2014"), [](int i) {
        const int day = 1 + i % 28;
        const int month = 1 + i % 12;
        if (IsDamaged(i))
            return QStringLiteral("31/02/2014");
        if (i % 10 == 3)
            return QStringLiteral("%1/%2/2014").arg(day).arg(month);
        return QStringLiteral("%1/%2/2014").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    });
}

int listedIn(int month)
{
    int listed = 0;
    for (int i = 0; i < kDocuments; ++i)
        listed += !IsDamaged(i) && (month == 0 || 1 + i % 12 == month);
    return listed;
}

void ReadYearRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readRawRecords(kYear, TSchedaDocumento::Size));
}

// The core build alone, without a window.
void YearlyBuild(benchmark::State &state)
{
    const int expected = listedIn(0);
    for (auto _ : state) {
        const PeriodSummary::Summary summary = PeriodSummary::Build(ProgramFolder::file(kYear), TTipoDocumento::tdFattura,
                                                                    PeriodSummary::MonthsOf(PeriodSummary::Period::Year, 0), 2014);
        if (summary.lines.size() != expected)
            qFatal("the build did not list the year");
    }
}

void YearlySummary(benchmark::State &state)
{
    // The warning on the damaged dates is answered at once.
    const AnsweredBoxes boxes(MessageKind::Warning, "the summary");
    const int expected = listedIn(0);
    for (auto _ : state) {
        TfrmRiepAnnuale window(frmFatture);
        state.SetIterationTime(seconds([&] {
            window.show();
            QApplication::processEvents();  // the list laid out and painted
        }));
        if (window.lines().size() != expected)
            qFatal("the yearly summary did not list the year");
    }
}

void MonthlySummary(benchmark::State &state)
{
    // The warning on the damaged dates is answered at once.
    const AnsweredBoxes boxes(MessageKind::Warning, "the summary");
    const int expected = listedIn(3);
    for (auto _ : state) {
        TfrmRiepMensile window(frmFatture);
        window.lblAnno->setText(QStringLiteral("2014"));
        window.show();
        window.cboSelezione->setCurrentIndex(2);
        QApplication::processEvents();
        state.SetIterationTime(seconds([&] {
            window.btnVisualizzaClick();
            QApplication::processEvents();
        }));
        if (window.lines().size() != expected)
            qFatal("the monthly summary did not list March");
    }
}

BENCHMARK(ReadYearRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(YearlyBuild)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(YearlySummary)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlySummary)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunInEmptyFolder(argc, argv, [&] {
        writeArchive(kYear, generatedYear());
        Forms::createGlobal(frmFatture);
        RecordEditor::setTextOf(Forms::control(u"frmFatture", QStringLiteral("lblFile")), ProgramFolder::file(kYear));
        RecordEditor::setTextOf(Forms::control(u"frmFatture", QStringLiteral("txtAnno")), QStringLiteral("2014"));
        RunWithRatios(argc, argv,
                      {{"YearlySummary", "ReadYearRaw"}, {"MonthlySummary", "ReadYearRaw"}, {"YearlyBuild", "ReadYearRaw"}});
        Forms::destroyGlobals();
    });
}
