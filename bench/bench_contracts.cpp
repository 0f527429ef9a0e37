// The contract lists over an archive of 100,000 contracts (about 395 MB),
// each measured beside reading the same archive raw in the same run, every
// case repeated five times for its median:
//
//   ReadContractsRaw        every record of Contratti_Assistenza.pro read
//                           through the archive reader, no decoding: the floor
//   ExpiredList             the expired list opened: filled from the archive
//                           as it is shown, sorted, laid out on screen
//   ExpiredVsRawRead        both in turn on every iteration; its "ratio"
//                           counter is the list's time over the raw read's
//   FinderAll, FinderRossi  "Cerca" in a finder already shown, with no
//                           criterion (every contract listed) and with
//                           "rossi" in the customer
//   FinderAllVsRawRead, FinderRossiVsRawRead   the same beside the raw read
//
// Run from an optimised build: build/<dir>/bench/bench_contracts

#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/TrovaContratti.h"
#include "shared/core/Clock.h"
#include "shared/core/TextFunctions.h"

#include "ComputerArchiveBench.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace bench;

const int kContracts = bench::ArchiveRecords(100000);

// A contract archive as years of a shop leave it, in no particular order of
// customer so that sorting has work to do: half the contracts ceased,
// expiry dates spread over twenty years around today, a blank card now and
// then, notes of every length up to the full 250 characters.
QByteArray generatedContracts()
{
    const QString surnames[] = {QStringLiteral("Rossi"), QStringLiteral("bianchi"), QStringLiteral("De Rossi"),
                                QStringLiteral("Esposito"), QStringLiteral("colombo"), QStringLiteral("Ricci"),
                                QStringLiteral("ROSSI"), QStringLiteral("Romano")};
    const QString note = QStringLiteral("Rinnovo concordato a voce, fatturare a parte i ricambi; ").repeated(5);
    const QDate first = Clock::today().addYears(-10);
    QByteArray bytes;
    bytes.reserve(qsizetype(kContracts) * TSchedaContratto::Size);
    for (int i = 0; i < kContracts; ++i) {
        const int scrambled = int((quint64(i) * 7919) % kContracts);
        if (i % 101 == 0) {
            bytes += TSchedaContratto::blankCard().toRecord();
            continue;
        }
        const QDate expiry = first.addDays(scrambled % (20 * 365));
        TSchedaContratto card;
        card.Data = Clock::dateText(expiry.addYears(-1));
        card.Luogo = QStringLiteral("Forlì");
        card.Scadenza = Clock::dateText(expiry);
        card.Ditta = QStringLiteral("Tecnoservice di Neri Paolo, Corso della Repubblica 10, Forlì");
        card.Cliente = surnames[scrambled % 8] + QStringLiteral(" Cliente ") + QString::number(scrambled);
        card.CodFisc = QStringLiteral("RSSMRA80A01D704X");
        card.PartitaIva = QStringLiteral("01234567890");
        card.Citta = QStringLiteral("Forlì");
        card.Prov = QStringLiteral("FC");
        card.Cap = QStringLiteral("47121");
        card.Via = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        card.Recapito = QStringLiteral("0543 ") + QString::number(100000 + scrambled);
        card.Email = QStringLiteral("cliente") + QString::number(scrambled) + QStringLiteral("@example.it");
        card.Hardware = QStringLiteral("2 PC desktop, 1 portatile, 1 stampante laser di rete");
        card.Software = QStringLiteral("Gestionale Contabile 5, suite per ufficio");
        card.Sistemi = QStringLiteral("Windows 11 Pro, Linux Debian 12");
        card.Antivirus = QStringLiteral("Scudo Antivirus");
        card.Ore = QString::number(10 + i % 40);
        card.Lavorate = QString::number(i % 12);
        card.Rimanenti = QString::number(10 + i % 40 - i % 12);
        card.Corrispettivo = QString::number(300 + scrambled % 1700) + QStringLiteral(",00");
        card.Pagamento = QStringLiteral("Bonifico bancario anticipato");
        card.Foro = QStringLiteral("Forlì");
        card.Note = note.left(scrambled % 251);
        card.Titolare = QStringLiteral("Tecnoservice di Neri Paolo");
        card.Archivia = i % 2 ? YesNo::Si : YesNo::No;
        bytes += card.toRecord();
    }
    return bytes;
}

qint64 readContractsRaw()
{
    return readRawRecords(TSchedaContratto::FileName, TSchedaContratto::Size);
}

// The expired list opened as the editor opens it, until it is on screen.
// The list must hold `expected` lines.
double openExpiredList(qsizetype &lines)
{
    double time = 0;
    {
        TfrmScadute list;
        time = seconds([&] {
            list.show();
            QApplication::processEvents();  // the list laid out and painted
        });
        lines = list.lines().size();
    }
    return time;
}

// "Cerca" in a finder opened beforehand, with `customer` as the only
// criterion (none when empty), until the list is on screen.
double searchFinder(const QString &customer, qsizetype &lines)
{
    TfrmTrovaContratti finder;
    finder.lblMemory->setText(QStringLiteral("contratti"));
    finder.show();
    finder.findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(customer);
    QApplication::processEvents();
    const double time = seconds([&] {
        finder.btnCercaClick();
        QApplication::processEvents();
    });
    lines = finder.lines().size();
    return time;
}

// How many lines each list must show, counted once from the archive itself.
struct Expected {
    qsizetype expired = 0;
    qsizetype rossi = 0;
};

const Expected &expected()
{
    static const Expected counts = [] {
        Expected e;
        const QDate today = Clock::today();
        const QByteArray all = generatedContracts();
        for (qsizetype at = 0; at < all.size(); at += TSchedaContratto::Size) {
            const TSchedaContratto card = TSchedaContratto::fromRecord(all.mid(at, TSchedaContratto::Size));
            if (card.Archivia == YesNo::No && TextToDate(card.Scadenza, today.year()).value_or(today.addDays(1)) <= today)
                ++e.expired;
            if (card.Cliente.contains(QStringLiteral("rossi"), Qt::CaseInsensitive))
                ++e.rossi;
        }
        return e;
    }();
    return counts;
}

void check(qsizetype lines, qsizetype wanted, const char *what)
{
    if (lines != wanted)
        qFatal("%s: %lld lines, %lld expected", what, qlonglong(lines), qlonglong(wanted));
}

void ReadContractsRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readContractsRaw());
}

// A measure beside the raw read: both in turn on every iteration, timed
// apart; the iteration time is the measure's own.
template <class Measure>
void besideRawRead(benchmark::State &state, Measure &&measure)
{
    double raw = 0;
    double measured = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readContractsRaw()); });
        const double once = measure();
        measured += once;
        state.SetIterationTime(once);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["list_ms"] = 1000 * measured / double(state.iterations());
    state.counters["ratio"] = measured / raw;
}

double expiredOnce()
{
    qsizetype lines = 0;
    const double time = openExpiredList(lines);
    check(lines, expected().expired, "expired list");
    return time;
}

double finderAllOnce()
{
    qsizetype lines = 0;
    const double time = searchFinder(QString(), lines);
    check(lines, kContracts, "finder, no criterion");
    return time;
}

double finderRossiOnce()
{
    qsizetype lines = 0;
    const double time = searchFinder(QStringLiteral("rossi"), lines);
    check(lines, expected().rossi, "finder, rossi");
    return time;
}

void ExpiredList(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(expiredOnce());
}

void ExpiredVsRawRead(benchmark::State &state)
{
    besideRawRead(state, &expiredOnce);
}

void FinderAll(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(finderAllOnce());
}

void FinderAllVsRawRead(benchmark::State &state)
{
    besideRawRead(state, &finderAllOnce);
}

void FinderRossi(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(finderRossiOnce());
}

void FinderRossiVsRawRead(benchmark::State &state)
{
    besideRawRead(state, &finderRossiOnce);
}

BENCHMARK(ReadContractsRaw)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpiredList)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpiredVsRawRead)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderAll)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderAllVsRawRead)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderRossi)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderRossiVsRawRead)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunInEmptyFolder(argc, argv, [&] {
        writeArchive(TSchedaContratto::FileName, generatedContracts());
        RunBenchmarks(argc, argv);
    });
}
