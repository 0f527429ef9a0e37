#include "documents/core/DocumentEditorRules.h"

#include "documents/core/SchedaDocumento.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

using namespace DocumentEditorRules;

namespace {

const QString kQuoteNumber =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
const QString kQuoteDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
const QString kCustomer = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
const QString kBadDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");

IniFile Settings(const char *text)
{
    return IniFile::parse(QByteArray(text));
}

}  // namespace

TEST(DocumentNew, TheNumberItProposes)
{
    // Today is in 2015; the archive open is 2014's.
    const FixedClock clock(QDate(2015, 1, 2));
    struct Case {
        QString inizio;
        QString solare;
        std::int64_t records;
        std::optional<QString> number;
    };
    const Case cases[] = {
        {"1", "No", 0, "1"},
        {"1", "No", 3, "4"},
        {"101", "No", 3, "104"},
        {"10", "", 3, "13"},
        {"1", "Sì", 3, "4/2014"},      // the open archive's year, not today's
        {" 10 ", " Sì ", 3, "13/2014"},  // both labels are read trimmed
        {"1", "sì", 3, "4"},           // only "Sì" exactly adds the year
        {"1", "SI", 3, "4"},
        {"1", "Si", 3, "4"},
        {"-3", "No", 5, "2"},          // a whole number, sign and all
        {"+7", "No", 0, "7"},
        {"2,5", "No", 3, std::nullopt},  // not a whole number: the archive error box
        {"1E2", "No", 3, std::nullopt},
        {"dieci", "Sì", 3, std::nullopt},
        {"-", "No", 3, std::nullopt},
        {"9223372036854775807", "No", 0, "9223372036854775807"},
        {"9223372036854775807", "No", 1, std::nullopt},  // n beyond any whole number
        {"99999999999999999999", "No", 0, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NewNumber({c.inizio, c.solare}, c.records, QStringLiteral("2014")), c.number)
            << c.inizio.toStdString() << " / " << c.solare.toStdString() << " / " << c.records;
    }
}

TEST(DocumentNew, ReadsTheKindsOwnNumberingSection)
{
    const IniFile settings = Settings(
        "[Numerazione Fatture]\nInizio=10\nIndicazione Anno Solare=Sì\n\n"
        "[Numerazione Preventivi]\nInizio= \nIndicazione Anno Solare=No\n\n"
        "[Numerazione Ricevute]\nInizio= 5 \n\n");
    EXPECT_EQ(ReadNumbering(settings, TTipoDocumento::tdFattura), (NumberingLabels{"10", "Sì"}));
    // A blank start counts as 1.
    EXPECT_EQ(ReadNumbering(settings, TTipoDocumento::tdPreventivo), (NumberingLabels{"1", "No"}));
    // As read: the labels hold the text as it stands after "=".
    EXPECT_EQ(ReadNumbering(settings, TTipoDocumento::tdRicevuta), (NumberingLabels{" 5 ", ""}));
    EXPECT_EQ(ReadNumbering(IniFile(), TTipoDocumento::tdRicevuta), (NumberingLabels{"1", ""}));

    // The whole of New's numbering: the invoice section, three invoices in
    // 2014's archive, on a day of 2015.
    const FixedClock clock(QDate(2015, 1, 2));
    EXPECT_EQ(NewNumber(ReadNumbering(settings, TTipoDocumento::tdFattura), 3, QStringLiteral("2014")),
              "13/2014");
    EXPECT_EQ(NewNumber(ReadNumbering(settings, TTipoDocumento::tdRicevuta), 0, QStringLiteral("2014")), "5");
}

TEST(DocumentSave, ChecksTheCustomerNumberAndDateInThisOrder)
{
    const FixedClock clock(QDate(2024, 6, 1));
    struct Case {
        TTipoDocumento kind;
        QString cliente;
        QString numero;
        QString data;
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {TTipoDocumento::tdPreventivo, "", "", "", Refusal{"txtCliente", kCustomer}},
        {TTipoDocumento::tdPreventivo, "  ", "1", "01/02/2024", Refusal{"txtCliente", kCustomer}},
        {TTipoDocumento::tdPreventivo, "Rossi", " ", "", Refusal{"txtNumFatt", kQuoteNumber}},
        {TTipoDocumento::tdPreventivo, "Rossi", "1", " ", Refusal{"txtData", kQuoteDate}},
        {TTipoDocumento::tdPreventivo, "Rossi", "1", "31/04/2024", Refusal{"txtData", kBadDate}},
        {TTipoDocumento::tdPreventivo, "Rossi", "1", "ieri", Refusal{"txtData", kBadDate}},
        {TTipoDocumento::tdPreventivo, "Rossi", "1", " 01/02/2024 ", std::nullopt},
        {TTipoDocumento::tdPreventivo, "Rossi", "4/2014", "29/02/2024", std::nullopt},
        {TTipoDocumento::tdFattura, "Rossi", "", "",
         Refusal{"txtNumFatt",
                 "Attenzione: per salvare la scheda è necessario indicare il numero della fattura."}},
        {TTipoDocumento::tdRicevuta, "Rossi", "1", "",
         Refusal{"txtData", "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."}},
        {TTipoDocumento::tdRicevuta, "Rossi", "1", "30/02/2024", Refusal{"txtData", kBadDate}},
    };
    for (const Case &c : cases) {
        const QMap<QString, QString> window = {
            {"txtCliente", c.cliente}, {"txtNumFatt", c.numero}, {"txtData", c.data}};
        const auto textOf = [&](const QString &control) { return window.value(control); };
        EXPECT_EQ(FirstRefusal(c.kind, textOf), c.refusal)
            << c.cliente.toStdString() << " | " << c.numero.toStdString() << " | " << c.data.toStdString();
    }
}

TEST(DocumentNew, ANewDocumentEmptiesAllButTheIssuerPaymentBankIbanAndRate)
{
    const NewDocumentClearing &clearing = NewDocument();
    const QStringList kept = {"txtDitta",    "txtViaDitta", "txtCapDitta",  "txtCittaDitta", "txtProvDitta",
                              "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento",
                              "txtBanca",    "txtIban",     "txtPercIva"};
    EXPECT_EQ(clearing.kept, kept);

    // Every control of the record is emptied, cleared or kept, once.
    const QStringList &controls = DocumentEditorControls();
    QStringList all = clearing.emptied + clearing.unticked + clearing.kept;
    EXPECT_EQ(all.size(), controls.size());
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), QSet<QString>(controls.begin(), controls.end()));

    for (const char *emptied : {"txtNumFatt", "txtData", "txtNote", "memDisco", "txtQuant01", "txtDesc30",
                                "txtImporto17", "txtTotImponibile", "txtTotFattura"})
        EXPECT_TRUE(clearing.emptied.contains(emptied)) << emptied;
    for (const char *unticked : {"chkEs01", "chkEs30", "chkSaldata"})
        EXPECT_TRUE(clearing.unticked.contains(unticked)) << unticked;
    EXPECT_EQ(kNewDocumentFocus, "txtCliente");
}
