// New and Save of an invoice in a year of 3,000 invoices (a busy shop's
// year), measured beside reading the same year raw, in one run, each
// measured on its own with several repetitions:
//
//   ReadYearRaw    every record of 2014.fat read through the archive reader,
//                  no decoding: the floor
//   NewInvoice     "Nuovo": the number proposed, which reads the numbers the
//                  year's invoices hold
//   SaveInvoice    "Salva" of the new invoice with New's number, which takes
//                  the number again under the archive's lock, appends the
//                  invoice and syncs it; the year is cut back to its 3,000
//                  invoices after each, untimed
//
// After the table: each median over the median raw read.
//
// Run from a Release build: build/<dir>/bench/bench_new_save

#include "documents/core/SchedaDocumento.h"
#include "invoices/ui/Fatture.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "AnsweredBoxes.h"
#include "ComputerArchiveBench.h"
#include "DocumentYearBench.h"

#include <QFile>

namespace {

using namespace bench;

const int kDocuments = ArchiveRecords(3000);
const QString kYear = QStringLiteral("2014.fat");

QByteArray generatedYear()
{
    return generatedDocuments(kDocuments, QStringLiteral("2014"), [](int i) {
        return QStringLiteral("%1/%2/2014").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10,
                                                                                         QLatin1Char('0'));
    });
}

RecordEditor &Editor()
{
    return *static_cast<RecordEditor *>(Forms::global(QStringLiteral("frmFatture")));
}

void ReadYearRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readRawRecords(kYear, TSchedaDocumento::Size));
}

void NewInvoice(benchmark::State &state)
{
    // Save's box that the invoice is stored is answered at once.
    const AnsweredBoxes boxes(MessageKind::Information, "New or Save");
    RecordEditor &editor = Editor();
    for (auto _ : state)
        editor.cmdNuovoClick();
}

void SaveInvoice(benchmark::State &state)
{
    // Save's box that the invoice is stored is answered at once.
    const AnsweredBoxes boxes(MessageKind::Information, "New or Save");
    RecordEditor &editor = Editor();
    const qint64 length = qint64(kDocuments) * TSchedaDocumento::Size;
    for (auto _ : state) {
        editor.cmdNuovoClick();
        RecordEditor::setTextOf(editor.control(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
        state.SetIterationTime(seconds([&] { editor.cmdSalvaClick(); }));
        if (!QFile::resize(ProgramFolder::file(kYear), length))
            qFatal("the year could not be cut back");
    }
}

BENCHMARK(ReadYearRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(NewInvoice)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveInvoice)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunInEmptyFolder(argc, argv, [&] {
        writeArchive(kYear, generatedYear());
        Forms::createGlobal(frmFatture);
        RecordEditor::setTextOf(Forms::control(u"frmFatture", QStringLiteral("lblFile")), ProgramFolder::file(kYear));
        RecordEditor::setTextOf(Forms::control(u"frmFatture", QStringLiteral("txtAnno")), QStringLiteral("2014"));
        RunWithRatios(argc, argv, {{"NewInvoice", "ReadYearRaw"}, {"SaveInvoice", "ReadYearRaw"}});
        Forms::destroyGlobals();
    });
}
