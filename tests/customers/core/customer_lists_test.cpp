/*
 * Tests the functions that turn stored customer records into list lines, filter them by their two
 * marks, describe the finder's criteria and map a chosen card onto the controls of the window that
 * asked for it. Records are built with CustomerCards and, where a test needs bytes another program
 * could have left, patched in place with PutRawField before the functions read them.
 * PickerHandBack is checked key by key against the exact ordered list of control writes each
 * caller window receives, and EditorLoad against the editor's own list.
 */
#include "customers/core/CustomerLists.h"

#include "customers/CustomerCards.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using CustomerLists::ControlWrite;

// A line is the code padded to 25 characters, the name to 35 and the contact to 20, each followed
// by two spaces, then "Cod. art. " and the whole article code.
TEST(CustomerLine, ThreePaddedColumnsThenTheArticleCode)
{
    // "CL-0042" is 7 characters, so 18 spaces fill its column and 2 more separate it: the name
    // starts at character 27.
    EXPECT_EQ(CustomerLists::Line(CustomerCards::Full().toRecord()),
              "CL-0042                    Rossi Mario                          cellulare             "
              "Cod. art. NB-001");

    // Longer texts are cut to their columns; the article code is not.
    TSchedaCliente longer = CustomerCards::Listed("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123",
                                                  "De Santis Bianchi Maria Antonietta Giuseppina Luisa",
                                                  "Segreteria, ore 9-13 oppure dopo le 18",
                                                  "SN-0123456789-ABCDEFGHIJKLMNOP");
    // The 30-character code keeps its first 25 characters, the name is cut to "De Santis Bianchi
    // Maria Antonietta " (34 letters and a space, then the two separators), and the contact keeps
    // exactly 20 characters.
    EXPECT_EQ(CustomerLists::Line(longer.toRecord()),
              "ABCDEFGHIJKLMNOPQRSTUVWXY  De Santis Bianchi Maria Antonietta   Segreteria, ore 9-13  "
              "Cod. art. SN-0123456789-ABCDEFGHIJKLMNOP");

    // Fields stored with blanks around them (by another program) line up the
    // same, and a card with nothing but its code keeps every column.
    QByteArray record = CustomerCards::Listed("", "").toRecord();
    // The code is written untrimmed straight into the record, bypassing toRecord, so Line must
    // trim what it reads before padding.
    CustomerCards::PutRawField(record, "CodCliente", "  SCHEDA VUOTA ");
    // The trimmed code "SCHEDA VUOTA" is 12 characters: 13 spaces fill its column, then 2 + 35 + 2
    // + 20 blanks cover the empty name and contact columns, and the empty article still leaves
    // "Cod. art. " with its trailing space.
    const QString blank = CustomerLists::Line(record);
    EXPECT_EQ(blank, QStringLiteral("SCHEDA VUOTA") + QString(13 + 2 + 35 + 2 + 20, u' ') + "  Cod. art. ");
}

// Each mark is tried in each field while the other field holds "No", so the check also proves that
// each function reads only its own field.
TEST(CustomerLists, TheListsTakeOnlyAMarkThatIsSi)
{
    struct Case {
        QByteArray mark;  // the stored bytes of the mark
        bool listed;
    };
    // Only the exact stored text, after trimming blanks, counts; a different case, the unaccented
    // spelling or an extra character all fail.
    const Case cases[] = {
        {"S\xEC", true},          // "Sì" in Windows-1252
        {" S\xEC  ", true},       // blanks around it do not count
        {"No", false},
        {"", false},
        {"s\xEC", false},         // case counts
        {"Si", false},
        {"S\xEC!", false},
    };
    // For every case, both functions are checked twice: once with the mark under test in
    // Ricontatta, once in Pubblicita.
    for (const Case &c : cases) {
        for (const bool callBack : {true, false}) {
            QByteArray record = CustomerCards::Full().toRecord();
            CustomerCards::PutRawField(record, "Ricontatta", callBack ? c.mark : "No");
            CustomerCards::PutRawField(record, "Pubblicita", callBack ? "No" : c.mark);
            EXPECT_EQ(CustomerLists::ToCallBack(record), callBack && c.listed) << c.mark.toStdString();
            EXPECT_EQ(CustomerLists::AcceptsAdvertising(record), !callBack && c.listed) << c.mark.toStdString();
        }
    }
    // A record of zero bytes, and a blank card.
    const QByteArray zeros(TSchedaCliente::Size, '\0');
    EXPECT_FALSE(CustomerLists::ToCallBack(zeros));
    EXPECT_FALSE(CustomerLists::AcceptsAdvertising(zeros));
    // The blank card stores "No" in both marks, so a deleted card never appears in either list.
    const QByteArray blank = TSchedaCliente::blankCard().toRecord();
    EXPECT_FALSE(CustomerLists::ToCallBack(blank));
    EXPECT_FALSE(CustomerLists::AcceptsAdvertising(blank));
}

// The finder's ten criteria must come in exactly this order, each pairing a finder control, its
// label and the record field index it searches.
TEST(CustomerLists, TheFindersTenCriteriaInTheirEnterChain)
{
    const std::tuple<const char *, const char *, int> expected[] = {
        {"txtCodCliente", "Codice Cliente:", CustomerField("CodCliente")},
        {"txtCliente", "Cognome e nome:", CustomerField("Cliente")},
        {"txtCitta", "Città:", CustomerField("Citta")},
        {"txtZona", "Zona di appartenenza:", CustomerField("Zona")},
        {"txtCodFisc", "Codice fiscale:", CustomerField("CodFisc")},
        {"txtPartitaIva", "Partita IVA:", CustomerField("PartitaIva")},
        {"txtCodice", "Codice articolo:", CustomerField("Codice")},
        {"txtMarca", "Marca e modello:", CustomerField("Marca")},
        {"txtQuestioni", "Questioni in sospeso:", CustomerField("Questioni")},
        {"txtNote", "Note:", CustomerField("Note")},
    };
    const QList<ListLines::CriterionField> &criteria = CustomerLists::Criteria();
    // ASSERT stops the test here if the count is wrong, so the indexed loop never reads past the
    // list.
    ASSERT_EQ(criteria.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const auto &[control, label, field] = expected[i];
        EXPECT_EQ(criteria[i].control, control);
        EXPECT_EQ(criteria[i].label, QString::fromUtf8(label));
        EXPECT_EQ(criteria[i].field, field) << control;
    }
}

// What each caller key writes, control by control in the order written.
TEST(CustomerPicker, EachKeyWritesItsCallersControlsAndNothingElse)
{
    // The 13 writes the document windows (preventivi, ricevute, fatture) receive: seven customer
    // fields, then six computer fields in mem controls, in this order.
    const QList<ControlWrite> document{
        {"txtCliente", "Rossi Mario"},
        {"txtViaCliente", "Via Roma 1"},
        {"txtCapCliente", "00100"},
        {"txtCittaCliente", "Roma"},
        {"txtProvCliente", "RM"},
        {"txtCodFiscCliente", "RSSMRA80A01H501U"},
        {"txtIvaCliente", "01234567890"},
        {"memCodice", "NB-001"},
        {"memMarca", "Lumina Aria 14"},
        {"memOS", "Linux"},
        {"memProcessore", "8 core"},
        {"memRAM", "16 GB"},
        {"memDisco", "SSD 1 TB"},
    };
    // The work sheet: the document's seven edits, then its own computer
    // edits, the preferred contact and the mail.
    QList<ControlWrite> sheet = document.first(7);
    sheet += QList<ControlWrite>{
        {"txtCodice", "NB-001"},
        {"txtMarca", "Lumina Aria 14"},
        {"txtOS", "Linux"},
        {"txtProcessore", "8 core"},
        {"txtRAM", "16 GB"},
        {"txtDisco", "SSD 1 TB"},
        {"txtRecapito", "cellulare"},
        {"txtEmail", "mario.rossi@example.it"},
    };
    // The contract window takes nine writes: address, tax codes, contact and mail, but no computer
    // fields.
    const QList<ControlWrite> contract{
        {"txtCliente", "Rossi Mario"},
        {"txtVia", "Via Roma 1"},
        {"txtCap", "00100"},
        {"txtCitta", "Roma"},
        {"txtProv", "RM"},
        {"txtCodFisc", "RSSMRA80A01H501U"},
        {"txtPartitaIva", "01234567890"},
        {"txtRecapito", "cellulare"},
        {"txtEmail", "mario.rossi@example.it"},
    };
    // The editor receives every stored field in record order, then lblPosizione with the card
    // number passed to the hand-back, here 7.
    const QList<ControlWrite> editor{
        {"txtCodCliente", "CL-0042"},
        {"txtCliente", "Rossi Mario"},
        {"txtRecapito", "cellulare"},
        {"txtVia", "Via Roma 1"},
        {"txtCap", "00100"},
        {"txtCitta", "Roma"},
        {"txtProv", "RM"},
        {"txtZona", "Centro"},
        {"txtTelCasa", "06 1234567"},
        {"txtTelUff", "06 7654321"},
        {"txtTelCel", "333 1234567"},
        {"txtFax", "06 1111111"},
        {"txtEmail", "mario.rossi@example.it"},
        {"txtCodFisc", "RSSMRA80A01H501U"},
        {"txtCarta", "4111111111111111"},
        {"txtScadeCarta", "12/2027"},
        {"txtPartitaIva", "01234567890"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtCodice", "NB-001"},
        {"txtMarca", "Lumina Aria 14"},
        {"txtOS", "Linux"},
        {"txtProcessore", "8 core"},
        {"txtRAM", "16 GB"},
        {"txtDisco", "SSD 1 TB"},
        {"txtQuestioni", "Preventivo da rivedere"},
        {"txtNote", "Cliente dal 2019"},
        {"chkRicontatta", "Sì"},
        {"chkPubblicita", "No"},
        {"lblFile01", "/allegati/contratto.pdf"},
        {"lblFile02", "/allegati/fattura.pdf"},
        {"lblFile03", "/allegati/foto.jpg"},
        {"lblDesc01", "Contratto"},
        {"lblDesc02", "Fattura"},
        {"lblDesc03", "Foto"},
        {"lblPosizione", "7"},
    };
    // An empty window name stands for a key that no caller answers to, so PickerHandBack must give
    // nothing at all.
    struct Case {
        QString key;
        QString window;  // empty: nothing is handed back
        QList<ControlWrite> writes;
    };
    // Keys are trimmed of blanks, tabs and line ends, but compared with case: "Lavoro" and
    // "FATTURE" find no caller, nor does the singular "fattura".
    const Case cases[] = {
        {"anagrafica", "frmAnagrafica", editor},
        {"preventivi", "frmPreventivi", document},
        {"ricevute", "frmRicevute", document},
        {"fatture", "frmFatture", document},
        {" fatture ", "frmFatture", document},  // the key is trimmed
        {"\tlavoro\r\n", "frmLavoro", sheet},
        {"lavoro", "frmLavoro", sheet},
        {"contratti", "frmContratti", contract},
        {"Lavoro", "", {}},  // case counts
        {"FATTURE", "", {}},
        {"fattura", "", {}},
        {"computer", "", {}},
        {"magazzino", "", {}},
        {"", "", {}},
        {"lblMemory", "", {}},
    };
    // The name stored with blanks around it reaches every caller trimmed.
    QByteArray record = CustomerCards::Full().toRecord();
    // The name is stored with blanks around it, and fromRecord trims it, so every caller's writes
    // hold "Rossi Mario" exactly as in the lists above.
    CustomerCards::PutRawField(record, "Cliente", "  Rossi Mario ");
    const TSchedaCliente card = TSchedaCliente::fromRecord(record);
    for (const Case &c : cases) {
        // The position 7 passed here is what the editor case writes into lblPosizione.
        const std::optional<ListLines::HandBack> result = CustomerLists::PickerHandBack(c.key, card, 7);
        if (c.window.isEmpty()) {
            EXPECT_FALSE(result.has_value()) << c.key.toStdString();
            continue;
        }
        ASSERT_TRUE(result.has_value()) << c.key.toStdString();
        EXPECT_EQ(result->window, c.window) << c.key.toStdString();
        EXPECT_EQ(result->writes, c.writes) << c.key.toStdString();
    }
    // Loading a card into the editor gives the same writes as picking it for the "anagrafica" key.
    EXPECT_EQ(CustomerLists::EditorLoad(card, 7).writes, editor);
}

// Choosing the blank card for a document writes an empty text to all 13 document controls: the
// blank card's code and note are not among them, and its other fields are empty.
TEST(CustomerPicker, ABlankCardEmptiesADocumentsCustomer)
{
    const std::optional<ListLines::HandBack> result =
        CustomerLists::PickerHandBack("preventivi", TSchedaCliente::blankCard(), 3);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->writes.size(), 13);
    for (const ControlWrite &write : result->writes)
        EXPECT_EQ(write.text, "") << write.control.toStdString();
}

}  // namespace
