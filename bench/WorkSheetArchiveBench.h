#pragma once

#include "MedianRatios.h"

// A year of 100,000 work sheets for the benchmarks, 2024.lav, written into
// the program folder of the run beside the generated price list; the work
// sheet editor frmLavoro with that year open, as the finder, the unpaid list
// and the export find it; and their floor, the raw read of that archive
// record by record.

#include "shared/core/ProgramFolder.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/ui/Lavoro.h"

#include "ComputerArchiveBench.h"

namespace bench {

inline const int kSheets = bench::ArchiveRecords(100000);
inline const QString kSheetYear = QStringLiteral("2024.lav");

// A year as a shop fills it: customers in no particular order, the four
// states, one sheet in four paid (so three in four are in the unpaid list),
// the job's longer texts filled, text the export must escape.
inline QByteArray generatedSheets()
{
    const QString surnames[] = {QStringLiteral("Rossi"), QStringLiteral("bianchi"), QStringLiteral("Esposito"),
                                QStringLiteral("Romano"), QStringLiteral("colombo"), QStringLiteral("Ricci")};
    const QString states[] = {QStringLiteral("In attesa"), QStringLiteral("In riparazione"),
                              QStringLiteral("Non riparabile"), QStringLiteral("Riparato")};
    QByteArray bytes;
    bytes.reserve(qsizetype(kSheets) * TSchedaLavoro::Size);
    for (int i = 0; i < kSheets; ++i) {
        const int scrambled = int((quint64(i) * 7919) % kSheets);
        const QString n = QString::number(scrambled);
        TSchedaLavoro sheet = TSchedaLavoro::blank();
        sheet.NumScheda = QString::number(i + 1);
        sheet.Data = QStringLiteral("%1/%2/2024").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i % 12, 2, 10, QChar(u'0'));
        sheet.Pagamento = QStringLiteral("Contanti alla consegna");
        sheet.Stato = states[scrambled % 4];
        sheet.Fattura = i % 4 ? QString() : QStringLiteral("Ric. n. ") + n;
        sheet.Ditta = QStringLiteral("Tecno Service Srl");
        sheet.ViaDitta = QStringLiteral("Via Roma 1");
        sheet.CapDitta = QStringLiteral("20100");
        sheet.CittaDitta = QStringLiteral("Milano");
        sheet.ProvDitta = QStringLiteral("MI");
        sheet.IvaDitta = QStringLiteral("01234567890");
        sheet.Cliente = surnames[scrambled % 6] + QStringLiteral(" Cliente ") + n;
        sheet.ViaCliente = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        sheet.CapCliente = QStringLiteral("00100");
        sheet.CittaCliente = QStringLiteral("Roma");
        sheet.ProvCliente = QStringLiteral("RM");
        sheet.IvaCliente = QStringLiteral("09876543210");
        sheet.CodFiscCliente = QStringLiteral("RSSMRA80A01H501U");
        sheet.Recapito = QStringLiteral("333 1234567");
        sheet.Email = QStringLiteral("cliente") + n + QStringLiteral("@example.it");
        sheet.Codice = QStringLiteral("PC-") + QString::number(scrambled % 5000);
        sheet.Marca = QStringLiteral("Lumina Aria 14");
        sheet.OS = QStringLiteral("Linux Debian 12");
        sheet.Processore = QStringLiteral("8 core 3,2 GHz");
        sheet.RAM = QStringLiteral("16 GB DDR5");
        sheet.Disco = QStringLiteral("SSD 1 TB NVMe");
        sheet.Accessori = QStringLiteral("Alimentatore, borsa & mouse");
        sheet.Guasto = QStringLiteral("Non si accende dopo un temporale, la spia di carica lampeggia");
        sheet.Dati = QStringLiteral("Documenti e fotografie della cartella <Immagini>");
        sheet.Software = QStringLiteral("Suite per ufficio, client di posta");
        sheet.Password = QStringLiteral("1234");
        sheet.Intervento = QStringLiteral("Sostituito l'alimentatore, verificata la scheda madre");
        sheet.Ore = QString::number(1 + i % 5);
        sheet.Ricambi = QStringLiteral("Alimentatore 65 W");
        sheet.Garanzia = i % 7 ? QStringLiteral("No") : QStringLiteral("Sì");
        sheet.Saldato = i % 4 ? QStringLiteral("No") : QStringLiteral("Sì");
        bytes += sheet.toRecord();
    }
    return bytes;
}

// The number of sheets of generatedSheets() the unpaid list shows.
inline const int kUnpaidSheets = kSheets - (kSheets + 3) / 4;

// Writes the year into the run's program folder the first time it is asked
// for; a benchmark asks before it starts timing.
inline void ensureWorkSheetArchive()
{
    static const bool written = [] {
        writeArchive(kSheetYear, generatedSheets());
        return true;
    }();
    (void)written;
}

// The work sheet editor, created for one benchmark, with the generated year
// open, as "Apri" leaves it.
class EditorWithYearOpen {
public:
    EditorWithYearOpen()
    {
        ensureWorkSheetArchive();
        Forms::createGlobal(frmLavoro);
        RecordEditor::setTextOf(Forms::control<QWidget>(u"frmLavoro", QStringLiteral("lblFile")),
                                ProgramFolder::file(kSheetYear));
    }
    ~EditorWithYearOpen() { delete frmLavoro; }
    EditorWithYearOpen(const EditorWithYearOpen &) = delete;
    EditorWithYearOpen &operator=(const EditorWithYearOpen &) = delete;
};

// Every record of the year read raw.
inline qint64 readSheetsRaw()
{
    return readRawRecords(kSheetYear, TSchedaLavoro::Size);
}

inline void ReadSheetsRaw(benchmark::State &state)
{
    ensureWorkSheetArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(readSheetsRaw());
}

}  // namespace bench
