// New and Save of an invoice in a year of 3,000 invoices (a busy shop's
// year), and of a receipt in a year of 10,000 receipts, each measured
// beside reading the same year raw, in one run, each measured on its own
// with several repetitions:
//
//   ReadYearRaw     every record of 2014.fat read through the archive
//                   reader, no decoding: the floor
//   NewInvoice      "Nuovo": the number proposed, which reads the numbers the
//                   year's invoices hold
//   SaveInvoice     "Salva" of the new invoice with New's number, which takes
//                   the number again under the archive's lock, appends the
//                   invoice and syncs it; the year is cut back to its 3,000
//                   invoices after each, untimed
//   ReadReceiptYearRaw, NewReceipt, SaveReceipt
//                   the same over 2014.ric and its 10,000 receipts
//
// Save takes New's numbers again without reading the year where nothing
// has written the archive between the two, as here: cutting the year back
// after a Save writes it, so each Save follows a New of its own, untimed.
// New's read must also come more than one step of the disk's clock after
// the year's last write, as a person's New always does; each New waits a
// little past that step after the cut, untimed.
//
// After the table: each median over the median raw read of its year.
//
// Run from a Release build: build/<dir>/bench/bench_new_save

#include "documents/core/SchedaDocumento.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "AnsweredBoxes.h"
#include "ComputerArchiveBench.h"
#include "DocumentYearBench.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace {

using namespace bench;

// A year of documents of the editor `global`: its archive and how many.
struct Year {
    const char *global;
    QString archive;
    int documents;
};

const Year kInvoices{"frmFatture", QStringLiteral("2014.fat"), ArchiveRecords(3000)};
const Year kReceipts{"frmRicevute", QStringLiteral("2014.ric"), ArchiveRecords(10000)};

QByteArray generatedYear(const Year &year)
{
    return generatedDocuments(year.documents, QStringLiteral("2014"), [](int i) {
        return QStringLiteral("%1/%2/2014").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10,
                                                                                         QLatin1Char('0'));
    });
}

RecordEditor &Editor(const Year &year)
{
    return *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(year.global)));
}

// The editor of the year created as a global window, that year open.
void OpenYear(const Year &year)
{
    writeArchive(year.archive, generatedYear(year));
    const QString global = QString::fromLatin1(year.global);
    RecordEditor::setTextOf(Forms::control(global, QStringLiteral("lblFile")), ProgramFolder::file(year.archive));
    RecordEditor::setTextOf(Forms::control(global, QStringLiteral("txtAnno")), QStringLiteral("2014"));
}

void ReadRaw(benchmark::State &state, const Year &year)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readRawRecords(year.archive, TSchedaDocumento::Size));
}

void New(benchmark::State &state, const Year &year)
{
    // Save's box that the document is stored is answered at once.
    const AnsweredBoxes boxes(MessageKind::Information, "New or Save");
    RecordEditor &editor = Editor(year);
    for (auto _ : state)
        editor.cmdNuovoClick();
}

void Save(benchmark::State &state, const Year &year)
{
    // Save's box that the document is stored is answered at once.
    const AnsweredBoxes boxes(MessageKind::Information, "New or Save");
    RecordEditor &editor = Editor(year);
    const qint64 length = qint64(year.documents) * TSchedaDocumento::Size;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        editor.cmdNuovoClick();
        RecordEditor::setTextOf(editor.control(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
        state.SetIterationTime(seconds([&] { editor.cmdSalvaClick(); }));
        if (!QFile::resize(ProgramFolder::file(year.archive), length))
            qFatal("the year could not be cut back");
    }
}

void ReadYearRaw(benchmark::State &state) { ReadRaw(state, kInvoices); }
void NewInvoice(benchmark::State &state) { New(state, kInvoices); }
void SaveInvoice(benchmark::State &state) { Save(state, kInvoices); }
void ReadReceiptYearRaw(benchmark::State &state) { ReadRaw(state, kReceipts); }
void NewReceipt(benchmark::State &state) { New(state, kReceipts); }
void SaveReceipt(benchmark::State &state) { Save(state, kReceipts); }

BENCHMARK(ReadYearRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(NewInvoice)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveInvoice)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadReceiptYearRaw)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(NewReceipt)->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveReceipt)->UseManualTime()->Repetitions(kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunInEmptyFolder(argc, argv, [&] {
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        OpenYear(kInvoices);
        OpenYear(kReceipts);
        RunWithRatios(argc, argv,
                      {{"NewInvoice", "ReadYearRaw"},
                       {"SaveInvoice", "ReadYearRaw"},
                       {"NewReceipt", "ReadReceiptYearRaw"},
                       {"SaveReceipt", "ReadReceiptYearRaw"}});
        Forms::destroyGlobals();
    });
}
