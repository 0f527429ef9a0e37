#pragma once

#include "documents/core/SchedaDocumento.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Documents for the tests of the document lists, the export and the quote
// picker.
namespace Documents {

// A document with every field filled as its editor would store it: rows 1
// to 3 hold three articles (the second exempt), the other rows are empty
// with their exempt flag "No", and the status is "Sì".
inline TSchedaDocumento Full(const QString &number = QStringLiteral("12"),
                             const QString &date = QStringLiteral("05/03/2024"))
{
    TSchedaDocumento d;
    d.NumFatt = number;
    d.Data = date;
    d.Ditta = QStringLiteral("Tecno Service Srl");
    d.ViaDitta = QStringLiteral("Via Roma 1");
    d.CapDitta = QStringLiteral("20100");
    d.CittaDitta = QStringLiteral("Milano");
    d.ProvDitta = QStringLiteral("MI");
    d.IvaDitta = QStringLiteral("01234567890");
    d.CodFiscDitta = QStringLiteral("TCNSRV80A01F205Z");
    d.Libero01 = QStringLiteral("Tel. 02 1234567");
    d.Libero02 = QStringLiteral("www.tecnoservice.it");
    d.Cliente = QStringLiteral("Rossi Mario");
    d.ViaCliente = QStringLiteral("Via Verdi 2");
    d.CapCliente = QStringLiteral("00100");
    d.CittaCliente = QStringLiteral("Roma");
    d.ProvCliente = QStringLiteral("RM");
    d.IvaCliente = QStringLiteral("09876543210");
    d.CodFiscCliente = QStringLiteral("RSSMRA80A01H501U");
    d.Riferimenti = QStringLiteral("Ordine 7 del 01/03/2024");
    d.Pagamento = QStringLiteral("Bonifico 30 gg");
    d.Banca = QStringLiteral("Banca Popolare");
    d.Iban = QStringLiteral("IT60X0542811101000000123456");
    d.MemCodice = QStringLiteral("NB-450");
    d.MemMarca = QStringLiteral("HP 250 G8");
    d.MemOS = QStringLiteral("Windows 11");
    d.MemProcessore = QStringLiteral("Intel i5");
    d.MemRAM = QStringLiteral("8 GB");
    d.MemDisco = QStringLiteral("512 GB SSD");
    const char *const articles[3][6] = {
        {"2", "RAM-8", "Modulo RAM 8 GB", "40,00", "10", "72,00"},
        {"1", "MANOD", "Manodopera", "30,00", "", "30,00"},
        {"3", "CAVO-HDMI", "Cavo HDMI 2 m", "5,50", "", "16,50"},
    };
    for (std::size_t row = 0; row < 3; ++row) {
        d.Quant[row] = QString::fromUtf8(articles[row][0]);
        d.Codice[row] = QString::fromUtf8(articles[row][1]);
        d.Desc[row] = QString::fromUtf8(articles[row][2]);
        d.Prezzo[row] = QString::fromUtf8(articles[row][3]);
        d.PercSconto[row] = QString::fromUtf8(articles[row][4]);
        d.Importo[row] = QString::fromUtf8(articles[row][5]);
    }
    d.Es.fill(QStringLiteral("No"));
    d.Es[1] = QStringLiteral("Sì");
    d.TotImponibile = QStringLiteral("88,50");
    d.PercIva = QStringLiteral("22");
    d.TotImposta = QStringLiteral("19,47");
    d.TotIva = QStringLiteral("107,97");
    d.TotEsente = QStringLiteral("30,00");
    d.TotFattura = QStringLiteral("137,97");
    d.Note = QStringLiteral("Consegna entro fine mese");
    d.Saldata = QStringLiteral("Sì");
    return d;
}

// A document of which the list line shows these values; every other field
// empty, the status as given.
inline TSchedaDocumento Listed(const QString &number, const QString &customer,
                               const QString &status = QStringLiteral("No"),
                               const QString &date = QStringLiteral("05/03/2024"))
{
    TSchedaDocumento d;
    d.NumFatt = number;
    d.Data = date;
    d.Cliente = customer;
    d.TotFattura = QStringLiteral("100,00");
    d.Saldata = status;
    return d;
}

// An unpaid document of the summaries: listed as above, with its taxable
// amount, tax, exempt amount and total.
inline TSchedaDocumento Summed(const QString &number, const QString &date, const QString &customer,
                               const QStringList &amounts = {QStringLiteral("100,00"), QStringLiteral("22,00"),
                                                             QStringLiteral("0,00"), QStringLiteral("122,00")})
{
    TSchedaDocumento d = Listed(number, customer, QStringLiteral("No"), date);
    d.TotImponibile = amounts.value(0);
    d.TotImposta = amounts.value(1);
    d.TotEsente = amounts.value(2);
    d.TotFattura = amounts.value(3);
    return d;
}

inline QByteArray Archive(const QList<TSchedaDocumento> &documents)
{
    QByteArray bytes;
    for (const TSchedaDocumento &d : documents)
        bytes += d.toRecord();
    return bytes;
}

// The document's fields, control by control, as the editor shows them
// (DocumentEditorControls), trimmed.
inline QMap<QString, QString> Controls(const TSchedaDocumento &d)
{
    QMap<QString, QString> shown;
    const QStringList &controls = DocumentEditorControls();
    qsizetype i = 0;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (group.rows) {
            for (const QString &text : d.*(group.rows))
                shown.insert(controls[i++], text.trimmed());
        } else {
            shown.insert(controls[i++], (d.*(group.single)).trimmed());
        }
    }
    return shown;
}

// What the quote picker writes into an invoice or receipt editor, spelled
// out by group: the issuer, the customer, references, terms and notes, the
// computer, the rows field by field with their amounts and exempt flags,
// and the six totals with the VAT rate. Never the number, the date, the
// status or the position.
inline QStringList ImportedControls()
{
    QStringList controls = {"txtDitta",        "txtViaDitta",    "txtCapDitta",     "txtCittaDitta",  "txtProvDitta",
                            "txtIvaDitta",     "txtCodFiscDitta", "txtLibero01",    "txtLibero02",    "txtCliente",
                            "txtViaCliente",   "txtCapCliente",  "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
                            "txtCodFiscCliente", "txtRiferimenti", "txtPagamento",  "txtBanca",       "txtIban",
                            "txtNote",         "memCodice",      "memMarca",        "memOS",          "memProcessore",
                            "memRAM",          "memDisco"};
    for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto", "chkEs"}) {
        for (int row = 1; row <= 30; ++row)
            controls.append(QString::asprintf("%s%02d", stem, row));
    }
    controls << "txtTotImponibile" << "txtPercIva" << "txtTotImposta" << "txtTotIva" << "txtTotEsente"
             << "txtTotFattura";
    return controls;
}

}  // namespace Documents
