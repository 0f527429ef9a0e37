#pragma once

// A year of documents for the benchmarks over the yearly document archives,
// written as a shop fills it, in no particular order of number and customer
// so that sorting has work to do: the issuer and the customer, five rows,
// the totals, half of the documents paid.

#include "documents/core/SchedaDocumento.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace bench {

// `count` documents numbered "n/`year`". `dated` gives the date of the
// i-th document; `more`, when given, fills in what a benchmark adds to a
// document (its further fields), with the document's number n.
inline QByteArray generatedDocuments(int count, const QString &year, const std::function<QString(int i)> &dated,
                                     const std::function<void(TSchedaDocumento &d, int i, const QString &n)> &more = {})
{
    const QString surnames[] = {QStringLiteral("Rossi"), QStringLiteral("bianchi"), QStringLiteral("Esposito"),
                                QStringLiteral("Romano"), QStringLiteral("colombo"), QStringLiteral("Ricci")};
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * TSchedaDocumento::Size);
    for (int i = 0; i < count; ++i) {
        const int scrambled = int((quint64(i) * 7919) % count);
        const QString n = QString::number(scrambled);
        TSchedaDocumento d;
        d.NumFatt = n + QLatin1Char('/') + year;
        d.Data = dated(i);
        d.Ditta = QStringLiteral("Tecno Service Srl");
        d.ViaDitta = QStringLiteral("Via Roma 1");
        d.CittaDitta = QStringLiteral("Milano");
        d.IvaDitta = QStringLiteral("01234567890");
        d.Cliente = surnames[scrambled % 6] + QStringLiteral(" Cliente ") + n;
        d.ViaCliente = QStringLiteral("Via Giuseppe Garibaldi ") + QString::number(i % 200);
        d.CittaCliente = QStringLiteral("Roma");
        d.IvaCliente = QStringLiteral("09876543210");
        d.CodFiscCliente = QStringLiteral("RSSMRA80A01H501U");
        d.Riferimenti = QStringLiteral("Vostro ordine ") + n;
        d.Pagamento = QStringLiteral("Bonifico 30 gg data fattura");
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
        d.Saldata = i % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
        if (more)
            more(d, i, n);
        bytes += d.toRecord();
    }
    return bytes;
}

}  // namespace bench
