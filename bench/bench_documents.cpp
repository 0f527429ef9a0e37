// The windows over a year of 100,000 quotes, measured beside reading the
// same year raw, in one run:
//
//   ReadYearRaw           every record of 2024.pre read through the archive
//                         reader, no decoding (the floor), alone
//   FinderFillVsRaw       the floor, then "Cerca" with no criterion in the
//                         quote finder until the list is on screen
//   PendingListVsRaw      the floor, then the pending quotes listed as the
//                         list is shown
//   ExportGridVsRaw       the floor, then the export window shown with its
//                         grid filled
//   ExportCommandVsRaw    the floor, then "Esporta" writing Preventivi.xls
//                         from the filled grid
//
// Each "...VsRaw" case times both in turn on every iteration; its "ratio"
// counter is the window's time over the raw read. Every case is repeated
// five times; read the medians.
//
// Run from a Release build: build/<dir>/bench/bench_documents

#include "documents/core/SchedaDocumento.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Messages.h"
#include "shared/ui/RecordEditor.h"

#include "ComputerArchiveBench.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace bench;

const int kDocuments = bench::ArchiveRecords(100000);
const QString kYear = QStringLiteral("2024.pre");

// A year as a shop fills it, in no particular order of number and customer
// so that sorting has work to do: the issuer and the customer in full, five
// rows, the totals, half of the quotes pending.
QByteArray generatedYear()
{
    const QString surnames[] = {QStringLiteral("Rossi"), QStringLiteral("bianchi"), QStringLiteral("Esposito"),
                                QStringLiteral("Romano"), QStringLiteral("colombo"), QStringLiteral("Ricci")};
    QByteArray bytes;
    bytes.reserve(qsizetype(kDocuments) * TSchedaDocumento::Size);
    for (int i = 0; i < kDocuments; ++i) {
        const int scrambled = int((quint64(i) * 7919) % kDocuments);
        const QString n = QString::number(scrambled);
        TSchedaDocumento d;
        d.NumFatt = n + QStringLiteral("/2024");
        d.Data = QStringLiteral("%1/%2/2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10,
                                                                                            QLatin1Char('0'));
        d.Ditta = QStringLiteral("Tecno Service Srl");
        d.ViaDitta = QStringLiteral("Via Roma 1");
        d.CapDitta = QStringLiteral("20100");
        d.CittaDitta = QStringLiteral("Milano");
        d.ProvDitta = QStringLiteral("MI");
        d.IvaDitta = QStringLiteral("01234567890");
        d.CodFiscDitta = QStringLiteral("TCNSRV80A01F205Z");
        d.Cliente = surnames[scrambled % 6] + QStringLiteral(" Cliente ") + n;
        d.ViaCliente = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        d.CapCliente = QStringLiteral("00100");
        d.CittaCliente = QStringLiteral("Roma");
        d.ProvCliente = QStringLiteral("RM");
        d.IvaCliente = QStringLiteral("09876543210");
        d.CodFiscCliente = QStringLiteral("RSSMRA80A01H501U");
        d.Riferimenti = QStringLiteral("Vostro ordine ") + n + QStringLiteral(" <urgente> & riservato");
        d.Pagamento = QStringLiteral("Bonifico 30 gg data fattura");
        d.Banca = QStringLiteral("Banca Popolare");
        d.Iban = QStringLiteral("IT60X0542811101000000123456");
        for (std::size_t row = 0; row < 5; ++row) {
            d.Quant[row] = QStringLiteral("2");
            d.Codice[row] = QStringLiteral("ART-") + QString::number(row);
            d.Desc[row] = QStringLiteral("Modulo di memoria 16 GB DDR5 per portatile");
            d.Prezzo[row] = QStringLiteral("40,00");
            d.Importo[row] = QStringLiteral("80,00");
        }
        d.Es.fill(QStringLiteral("No"));
        d.TotImponibile = QStringLiteral("400,00");
        d.PercIva = QStringLiteral("22");
        d.TotImposta = QStringLiteral("88,00");
        d.TotIva = QStringLiteral("488,00");
        d.TotEsente = QStringLiteral("0,00");
        d.TotFattura = QStringLiteral("488,00");
        d.Note = QStringLiteral("Consegna entro fine mese, prezzi validi 30 giorni");
        d.Saldata = i % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
        bytes += d.toRecord();
    }
    return bytes;
}

qint64 readYearRaw()
{
    return readRawRecords(kYear, TSchedaDocumento::Size);
}

// The export's two questions answered: export, then do not open the file.
class ExportAnswers : public MessageBackend {
public:
    ExportAnswers() : m_previous(Messages::setBackend(this)) {}
    ~ExportAnswers() override { Messages::setBackend(m_previous); }

    bool show(MessageKind kind, const QString &text, const QString &) override
    {
        if (kind != MessageKind::Confirmation)
            qFatal("the export failed: %s", qPrintable(text));
        return text == ExportTexts::confirmExport();
    }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }

private:
    MessageBackend *m_previous;
};

// The floor and a window's work in turn on every iteration, timed apart;
// `work` gives the time it measured.
void versusRaw(benchmark::State &state, const std::function<double()> &work)
{
    double raw = 0;
    double measured = 0;
    for (auto _ : state) {
        raw += seconds([] { benchmark::DoNotOptimize(readYearRaw()); });
        const double once = work();
        measured += once;
        state.SetIterationTime(once);
    }
    state.counters["raw_read_ms"] = 1000 * raw / double(state.iterations());
    state.counters["window_ms"] = 1000 * measured / double(state.iterations());
    state.counters["ratio"] = measured / raw;
}

void ReadYearRaw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readYearRaw());
}

void FinderFillVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmTrovaPreventivi finder;
        finder.show();
        QApplication::processEvents();
        const double time = seconds([&] {
            finder.btnCercaClick();
            QApplication::processEvents();  // the list laid out and painted
        });
        if (finder.lines().size() != kDocuments)
            qFatal("the finder listed %d quotes of %d", int(finder.lines().size()), kDocuments);
        return time;
    });
}

void PendingListVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmSospesePre list;
        const double time = seconds([&] {
            list.show();
            QApplication::processEvents();
        });
        if (list.lines().size() != kDocuments / 2)
            qFatal("the list did not show every pending quote");
        return time;
    });
}

void ExportGridVsRaw(benchmark::State &state)
{
    versusRaw(state, [] {
        TfrmExpPreventivi window;
        const double time = seconds([&] {
            window.show();
            QApplication::processEvents();
        });
        if (window.grid().rowCount() != kDocuments)
            qFatal("the grid did not show every quote");
        return time;
    });
}

void ExportCommandVsRaw(benchmark::State &state)
{
    TfrmExpPreventivi window;
    window.show();
    QApplication::processEvents();
    ExportAnswers answers;
    versusRaw(state, [&] { return seconds([&] { window.cmdEsportaClick(); }); });
}

BENCHMARK(ReadYearRaw)->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(FinderFillVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(PendingListVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportGridVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCommandVsRaw)->UseManualTime()->Repetitions(bench::kRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    ProgramFolder::setPathForTesting(folder.path());
    writeArchive(kYear, generatedYear());
    Forms::createGlobal(frmPreventivi);
    RecordEditor::setTextOf(Forms::control<QWidget>(u"frmPreventivi", QStringLiteral("lblFile")),
                            ProgramFolder::file(kYear));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms::destroyGlobals();
    return 0;
}
