#pragma once

// A warehouse of 100,000 items for the benchmarks, Magazzino.pro, written
// into the program folder of the run beside the generated price list, and
// its floor, the raw read of that archive record by record.

#include "warehouse/core/SchedaArticolo.h"

#include "ComputerArchiveBench.h"

namespace bench {

inline constexpr int kItems = 100000;

// A warehouse as a shop fills it, in no particular order of code and make
// so that sorting has work to do: a handful of types, prices, costs and
// values, a stock below or at its minimum for three items in seven, a few
// deleted cards.
inline QByteArray generatedItems()
{
    const QString makes[] = {QStringLiteral("Lumina"), QStringLiteral("aster"), QStringLiteral("Nordik"),
                             QStringLiteral("Vela"), QStringLiteral("zefiro")};
    const QString types[] = {QStringLiteral("Monitor"), QStringLiteral("Stampanti"), QStringLiteral("Cavi"),
                             QStringLiteral("Hard Disk"), QStringLiteral("Tastiere")};
    QByteArray bytes;
    bytes.reserve(qsizetype(kItems) * TSchedaArticolo::Size);
    for (int i = 0; i < kItems; ++i) {
        if (i % 97 == 0) {
            bytes += TSchedaArticolo::blankCard().toRecord();
            continue;
        }
        const int scrambled = int((quint64(i) * 7919) % kItems);
        const QString n = QString::number(scrambled);
        const int stock = i % 7;
        const int cost = 5 + scrambled % 300;
        TSchedaArticolo item = TSchedaArticolo::blank();
        item.Codice = QStringLiteral("ART-") + n;
        item.Tipologia = types[scrambled % 5];
        item.Marca = makes[scrambled % 5];
        item.Modello = QStringLiteral("Serie ") + n;
        item.Accessori = QStringLiteral("Cavo di alimentazione & manuale");
        item.Descrizione = QStringLiteral("Articolo di magazzino con garanzia di 24 mesi, confezione originale");
        item.Fornitore = QStringLiteral("Ingrosso Informatica Srl");
        item.Recapiti = QStringLiteral("0543 123456, ordini@example.it");
        item.Data = QStringLiteral("12/03/2024");
        item.Costo = QString::number(cost) + QStringLiteral(",50");
        item.Valore = QString::number(cost * stock + stock / 2) + (stock % 2 ? QStringLiteral(",50") : QStringLiteral(",00"));
        item.Documento = QStringLiteral("Fattura n. ") + n;
        item.Ordine = QStringLiteral("Telefono");
        item.Prezzo = QString::number(cost * 2) + QStringLiteral(",00");
        item.PercIva = QStringLiteral("22");
        item.Prezzo_con_Iva = QString::number(cost * 2 + cost * 2 * 22 / 100) + QStringLiteral(",44");
        item.Collocazione = QStringLiteral("Scaffale ") + QString::number(scrambled % 40);
        item.Giacenza = QString::number(stock);
        item.Sottoscorta = QStringLiteral("2");
        item.Note = QStringLiteral("Riordinare dal fornitore abituale <promo> €");
        bytes += item.toRecord();
    }
    return bytes;
}

// The items of generatedItems() at or below their minimum stock: stock 0,
// 1 or 2 of seven, and every deleted card.
inline int underStockItems()
{
    int count = 0;
    for (int i = 0; i < kItems; ++i)
        count += (i % 97 == 0 || i % 7 <= 2) ? 1 : 0;
    return count;
}

// Writes Magazzino.pro into the run's program folder the first time it is
// asked for; a benchmark asks before it starts timing.
inline void ensureItemArchive()
{
    static const bool written = [] {
        writeArchive(TSchedaArticolo::FileName, generatedItems());
        return true;
    }();
    (void)written;
}

inline void ReadItemsRaw(benchmark::State &state)
{
    ensureItemArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(readRawRecords(TSchedaArticolo::FileName, TSchedaArticolo::Size));
}

}  // namespace bench
