#include "documents/core/DocumentLists.h"

#include "documents/Documents.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace DocumentLists;

namespace {

constexpr TTipoDocumento kKinds[] = {TTipoDocumento::tdPreventivo, TTipoDocumento::tdFattura,
                                     TTipoDocumento::tdRicevuta};

QString Blanks(int n)
{
    return QString(n, u' ');
}

QString Written(const HandBack &handBack, const QString &control)
{
    for (const ControlWrite &write : handBack.writes) {
        if (write.control == control)
            return write.text;
    }
    return "<not written>";
}

QStringList Controls(const HandBack &handBack)
{
    QStringList controls;
    for (const ControlWrite &write : handBack.writes)
        controls.append(write.control);
    return controls;
}

}  // namespace

// The prefix stands before the column of number and date, which is padded
// or cut to 25 on its own; the customer, VAT number and references have
// their widths; the total is never cut.
TEST(DocumentLists, TheLineOfEachKind)
{
    TSchedaDocumento quote = Documents::Listed(" 12 ", " Rossi Mario ");
    quote.IvaCliente = "09876543210";
    quote.TotFattura = " 1.234,50 ";
    const QString rest = "12 del 05/03/2024" + Blanks(8) + "  Cliente: Rossi Mario" + Blanks(24) + "  P.I. 09876543210"
                         + "  Rif. " + Blanks(40) + "  TOTALE: 1.234,50";
    const std::pair<TTipoDocumento, QString> prefixes[] = {
        {TTipoDocumento::tdPreventivo, "Prev. n. "},
        {TTipoDocumento::tdFattura, "Fatt. n. "},
        {TTipoDocumento::tdRicevuta, "Ric. n. "},
    };
    for (const auto &[kind, prefix] : prefixes)
        EXPECT_EQ(Line(kind, quote.toRecord()), prefix + rest);
}

TEST(DocumentLists, LongFieldsAreCutButNotTheTotal)
{
    TSchedaDocumento d = Documents::Listed("123456/2014", "Bianchi Giovanni Battista e Figli Snc di Bianchi");
    d.Data = "05/03/2014";
    d.IvaCliente = "IT 0123456789012";
    d.Riferimenti = "Vostro ordine numero 4567 del 28 febbraio 2014, consegna";
    d.TotFattura = "1234567,89";
    const QString line = Line(TTipoDocumento::tdPreventivo, d.toRecord());
    // "123456/2014 del 05/03/2014" is 26 characters: the year's last digit goes.
    EXPECT_EQ(line, "Prev. n. 123456/2014 del 05/03/201  Cliente: Bianchi Giovanni Battista e Figli S"
                    "  P.I. IT 01234567  Rif. Vostro ordine numero 4567 del 28 febbrai  TOTALE: 1234567,89");
    EXPECT_EQ(line.indexOf("  TOTALE: "), 9 + 25 + 11 + 35 + 7 + 11 + 7 + 40);
}

// Number and date are trimmed each on its own and joined; the joined text
// is not trimmed again, so a document without a number lists " del " first.
TEST(DocumentLists, TheNumberAndDateAreTrimmedEachAndNotTogether)
{
    TSchedaDocumento d = Documents::Listed("   ", "Rossi");
    d.Data = " 05/03/2014 ";
    EXPECT_TRUE(Line(TTipoDocumento::tdFattura, d.toRecord()).startsWith("Fatt. n.  del 05/03/2014" + Blanks(10) + "  Cliente: "));
    d.Data = "";
    d.NumFatt = " 7 ";
    EXPECT_TRUE(Line(TTipoDocumento::tdFattura, d.toRecord()).startsWith("Fatt. n. 7 del " + Blanks(19) + "  Cliente: "));
}

// The ten criteria in the order of their Enter chain, each with its label
// and the field it looks in; only the number's label depends on the kind.
TEST(DocumentLists, TheFinderCriteriaLookInTheirFields)
{
    const QList<CriterionField> expected = {
        {"txtNumFatt", "", DocumentField("NumFatt")},
        {"txtData", "Data emissione (GG/MM/AAAA):", DocumentField("Data")},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", DocumentField("Cliente")},
        {"txtViaCliente", "Via e numero civico:", DocumentField("ViaCliente")},
        {"txtCittaCliente", "Città:", DocumentField("CittaCliente")},
        {"txtPagamento", "Pagamento:", DocumentField("Pagamento")},
        {"txtIvaCliente", "Partita IVA:", DocumentField("IvaCliente")},
        {"txtCodFiscCliente", "Codice fiscale:", DocumentField("CodFiscCliente")},
        {"txtRiferimenti", "Riferimenti:", DocumentField("Riferimenti")},
        {"txtNote", "Note:", DocumentField("Note")},
    };
    const std::pair<TTipoDocumento, QString> numberLabels[] = {
        {TTipoDocumento::tdPreventivo, "PREVENTIVO N."},
        {TTipoDocumento::tdFattura, "FATTURA N."},
        {TTipoDocumento::tdRicevuta, "RICEVUTA N."},
    };
    for (const auto &[kind, numberLabel] : numberLabels) {
        const QList<CriterionField> criteria = Criteria(kind);
        ASSERT_EQ(criteria.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(criteria[i].control, expected[i].control);
            EXPECT_EQ(criteria[i].label, i == 0 ? numberLabel : expected[i].label);
            EXPECT_EQ(criteria[i].field, expected[i].field) << expected[i].control.toStdString();
        }
    }
}

// A quote is open while pending ("Sì"), an invoice or a receipt while not
// paid ("No"); the stored text must be exactly that, blanks aside.
TEST(DocumentLists, TheOpenFilterOfEachKind)
{
    struct Case {
        QString saldata;
        bool openQuote;
        bool openInvoice;
    };
    const Case cases[] = {
        {"Sì", true, false}, {" Sì ", true, false}, {"No", false, true}, {" No", false, true},
        {"", false, false},  {"sì", false, false},  {"Si", false, false}, {"NO", false, false},
    };
    for (const Case &c : cases) {
        const QByteArray record = Documents::Listed("1", "Rossi", c.saldata).toRecord();
        EXPECT_EQ(IsOpen(TTipoDocumento::tdPreventivo, record), c.openQuote) << c.saldata.toStdString();
        EXPECT_EQ(IsOpen(TTipoDocumento::tdFattura, record), c.openInvoice) << c.saldata.toStdString();
        EXPECT_EQ(IsOpen(TTipoDocumento::tdRicevuta, record), c.openInvoice) << c.saldata.toStdString();
    }
    // A record of zero bytes (a failed append) is open for no kind.
    for (TTipoDocumento kind : kKinds)
        EXPECT_FALSE(IsOpen(kind, QByteArray(TSchedaDocumento::Size, '\0')));
}

// The editor gets every field into its control and the record's number,
// nothing else; the finder loads only with its own kind's key.
TEST(DocumentLists, ALoadWritesEveryFieldAndThePosition)
{
    const TSchedaDocumento quote = TSchedaDocumento::fromRecord(Documents::Full().toRecord());
    for (TTipoDocumento kind : kKinds) {
        const HandBack load = EditorLoad(kind, quote, 7);
        EXPECT_EQ(load.window, KindValues(kind).editorInstance);
        EXPECT_EQ(Controls(load), DocumentEditorControls() + QStringList{"lblPosizione"});
        EXPECT_EQ(Written(load, "txtNumFatt"), "12");
        EXPECT_EQ(Written(load, "txtData"), "05/03/2024");
        EXPECT_EQ(Written(load, "memDisco"), "512 GB SSD");
        EXPECT_EQ(Written(load, "txtQuant03"), "3");
        EXPECT_EQ(Written(load, "txtDesc02"), "Manodopera");
        EXPECT_EQ(Written(load, "txtImporto01"), "72,00");
        EXPECT_EQ(Written(load, "txtQuant04"), "");
        EXPECT_EQ(Written(load, "chkEs02"), "Sì");
        EXPECT_EQ(Written(load, "chkEs30"), "No");
        EXPECT_EQ(Written(load, "txtPercIva"), "22");
        EXPECT_EQ(Written(load, "txtTotFattura"), "137,97");
        EXPECT_EQ(Written(load, "chkSaldata"), "Sì");
        EXPECT_EQ(load.writes.last(), (ControlWrite{"lblPosizione", "7"}));
    }

    struct Case {
        TTipoDocumento kind;
        QString key;
        bool loads;
    };
    const Case cases[] = {
        {TTipoDocumento::tdPreventivo, "preventivi", true},  {TTipoDocumento::tdPreventivo, " preventivi ", true},
        {TTipoDocumento::tdPreventivo, "Preventivi", false}, {TTipoDocumento::tdPreventivo, "fatture", false},
        {TTipoDocumento::tdPreventivo, "", false},           {TTipoDocumento::tdFattura, "fatture", true},
        {TTipoDocumento::tdFattura, "ricevute", false},      {TTipoDocumento::tdRicevuta, "ricevute", true},
        {TTipoDocumento::tdRicevuta, "preventivi", false},
    };
    for (const Case &c : cases) {
        const auto handBack = FinderHandBack(c.kind, c.key, quote, 3);
        ASSERT_EQ(handBack.has_value(), c.loads) << c.key.toStdString();
        if (handBack) {
            EXPECT_EQ(handBack->window, KindValues(c.kind).editorInstance);
            EXPECT_EQ(Written(*handBack, "lblPosizione"), "3");
        }
    }
}

// What an imported quote writes into the invoice and receipt editors; the
// number, the date, the status and the position are never written.
TEST(DocumentLists, TheQuotePickerWritesItsTableForItsTwoKeys)
{
    const QStringList expected = Documents::ImportedControls();
    const QSet<QString> expectedSet(expected.begin(), expected.end());
    const QStringList &written = QuotePicker::WrittenControls();
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()), expectedSet);
    EXPECT_EQ(written.size(), expected.size()) << "each control once";

    const TSchedaDocumento quote = TSchedaDocumento::fromRecord(Documents::Full().toRecord());
    const std::pair<QString, QString> keys[] = {
        {"fatture", "frmFatture"}, {" ricevute ", "frmRicevute"}, {"ricevute", "frmRicevute"},
    };
    for (const auto &[key, window] : keys) {
        const auto import = QuotePicker::Import(key, quote);
        ASSERT_TRUE(import.has_value()) << key.toStdString();
        EXPECT_EQ(import->window, window);
        EXPECT_EQ(Controls(*import), written);
        for (const char *never : {"txtNumFatt", "txtData", "chkSaldata", "lblPosizione"})
            EXPECT_EQ(Written(*import, never), "<not written>") << never;
        EXPECT_EQ(Written(*import, "txtCliente"), "Rossi Mario");
        EXPECT_EQ(Written(*import, "memCodice"), "NB-450");
        EXPECT_EQ(Written(*import, "txtPercSconto01"), "10");
        EXPECT_EQ(Written(*import, "txtCodice30"), "");
        EXPECT_EQ(Written(*import, "chkEs02"), "Sì");
        EXPECT_EQ(Written(*import, "txtPercIva"), "22");
        EXPECT_EQ(Written(*import, "txtNote"), "Consegna entro fine mese");
    }
    for (const char *key : {"x", "", "preventivi", "FATTURE", "Ricevute", "fatture ricevute"})
        EXPECT_FALSE(QuotePicker::Import(key, quote).has_value()) << key;
}
