#pragma once

#include "MedianRatios.h"

// A customer registry of 100,000 cards for the benchmarks, written into the
// program folder of the run beside the generated price list, and its floor,
// the raw read of that archive record by record.

#include "customers/core/SchedaCliente.h"

#include "ComputerArchiveBench.h"

namespace bench {

inline const int kCustomers = bench::ArchiveRecords(100000);

// A registry as a shop fills it, in no particular order of code and name so
// that sorting has work to do: short contact fields, longer addresses and
// notes, a few cards marked, some blank cards.
inline QByteArray generatedCustomers()
{
    const QString surnames[] = {QStringLiteral("Rossi"), QStringLiteral("bianchi"), QStringLiteral("Esposito"),
                                QStringLiteral("Romano"), QStringLiteral("colombo"), QStringLiteral("Ricci")};
    QByteArray bytes;
    bytes.reserve(qsizetype(kCustomers) * TSchedaCliente::Size);
    for (int i = 0; i < kCustomers; ++i) {
        const int scrambled = int((quint64(i) * 7919) % kCustomers);
        const QString n = QString::number(scrambled);
        if (i % 97 == 0) {
            bytes += TSchedaCliente::blankCard().toRecord();
            continue;
        }
        TSchedaCliente card;
        card.CodCliente = QStringLiteral("CL-") + n;
        card.Cliente = surnames[scrambled % 6] + QStringLiteral(" Cliente ") + n;
        card.Recapito = i % 2 ? QStringLiteral("cellulare") : QStringLiteral("ufficio, ore 9-13");
        card.Via = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        card.Cap = QStringLiteral("00100");
        card.Citta = QStringLiteral("Roma");
        card.Prov = QStringLiteral("RM");
        card.Zona = QStringLiteral("Centro storico");
        card.TelCasa = QStringLiteral("06 1234567");
        card.TelCel = QStringLiteral("333 1234567");
        card.Email = QStringLiteral("cliente") + n + QStringLiteral("@example.it");
        card.CodFisc = QStringLiteral("RSSMRA80A01H501U");
        card.PartitaIva = QStringLiteral("01234567890");
        card.Iban = QStringLiteral("IT60X0542811101000000123456");
        card.Codice = QStringLiteral("PC-") + QString::number(scrambled % 5000);
        card.Marca = QStringLiteral("Lumina Aria 14");
        card.OS = QStringLiteral("Linux Debian 12");
        card.Processore = QStringLiteral("8 core 3,2 GHz");
        card.RAM = QStringLiteral("16 GB DDR5");
        card.Disco = QStringLiteral("SSD 1 TB NVMe");
        card.Questioni = QStringLiteral("Attende il preventivo per la sostituzione del disco");
        card.Note = QStringLiteral("Cliente dal 2019, paga alla consegna <contanti> €");
        card.Ricontatta = i % 5 ? QStringLiteral("No") : QStringLiteral("Sì");
        card.Pubblicita = i % 3 ? QStringLiteral("Sì") : QStringLiteral("No");
        bytes += card.toRecord();
    }
    return bytes;
}

// Writes Clienti.pro into the run's program folder the first time it is
// asked for; a benchmark asks before it starts timing.
inline void ensureCustomerArchive()
{
    static const bool written = [] {
        writeArchive(TSchedaCliente::FileName, generatedCustomers());
        return true;
    }();
    (void)written;
}

// Every record of Clienti.pro read raw.
inline qint64 readCustomersRaw()
{
    return readRawRecords(TSchedaCliente::FileName, TSchedaCliente::Size);
}

inline void ReadCustomersRaw(benchmark::State &state)
{
    ensureCustomerArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(readCustomersRaw());
}

}  // namespace bench
