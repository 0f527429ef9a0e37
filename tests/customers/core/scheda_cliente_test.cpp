/*
 * Tests the fixed binary layout of a customer record and its conversion to and from
 * TSchedaCliente, then the twenty lines CustomerCard builds for the printed card. Each field is
 * stored as a length byte followed by its room of bytes, so toRecord must cut, trim and encode
 * texts to fit, and fromRecord must trim and decode them back. The layout table fixes where every
 * field lies in the 3002-byte record; the other tests cover the one-byte marks and euro sign, the
 * blank card left by deletion, trimming both ways and records of the wrong size.
 */
#include "customers/core/CustomerCard.h"
#include "customers/core/SchedaCliente.h"
#include "shared/core/ArchiveError.h"

#include "support/StoredField.h"

#include <gtest/gtest.h>

#include <QMap>

#include <ostream>

// Lets gtest print QString values in failure messages as quoted text.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Every field of the record in order, at its offset and with its room: the
// layout the files of every shop already hold.
TEST(TSchedaCliente, FieldsLieInOrderAtTheirOffsets)
{
    // Each field takes one length byte plus its capacity, so the next offset is offset + capacity
    // + 1: CodCliente uses bytes 0 to 30 and Cliente starts at 31, and Desc03 at 2751 with 250
    // ends exactly at 3002.
    const struct {
        const char *name;
        qsizetype offset;
        int capacity;
    } expected[] = {
        {"CodCliente", 0, 30},    {"Cliente", 31, 50},     {"Recapito", 82, 50},    {"Via", 133, 120},
        {"Cap", 254, 12},         {"Citta", 267, 50},      {"Prov", 318, 2},        {"Zona", 321, 50},
        {"TelCasa", 372, 30},     {"TelUff", 403, 30},     {"TelCel", 434, 30},     {"Fax", 465, 30},
        {"Email", 496, 50},       {"CodFisc", 547, 16},    {"Carta", 564, 30},      {"ScadeCarta", 595, 30},
        {"PartitaIva", 626, 11},  {"Iban", 638, 27},       {"Codice", 666, 30},     {"Marca", 697, 50},
        {"OS", 748, 50},          {"Processore", 799, 50}, {"RAM", 850, 50},        {"Disco", 901, 50},
        {"Questioni", 952, 250},  {"Note", 1203, 250},     {"Ricontatta", 1454, 20}, {"Pubblicita", 1475, 20},
        {"File01", 1496, 250},    {"File02", 1747, 250},   {"File03", 1998, 250},   {"Desc01", 2249, 250},
        {"Desc02", 2500, 250},    {"Desc03", 2751, 250},
    };
    // The table must name every field of CustomerFields, so a field added to the record without a
    // place here fails the test.
    ASSERT_EQ(std::size(expected), CustomerFields.size());
    EXPECT_EQ(TSchedaCliente::Size, 3002);
    EXPECT_EQ(TSchedaCliente::FileName, "Clienti.pro");
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &field = expected[i];
        SCOPED_TRACE(field.name);
        EXPECT_STREQ(CustomerFields[i].name, field.name);
        // A text longer than any field lands in this field's room only.
        TSchedaCliente card;
        // 300 characters exceed every capacity, the largest being 250.
        card.*(CustomerFields[i].member) = QString(300, u'k');
        const QByteArray record = card.toRecord();
        ASSERT_EQ(record.size(), 3002);
        // The slice is the length byte and the full room: the text is cut to exactly the capacity,
        // e.g. 2 bytes for Prov.
        EXPECT_EQ(record.mid(field.offset, field.capacity + 1), StoredField(QByteArray(field.capacity, 'k'), field.capacity));
        // Counting 'k' in the whole record proves the overflow spilled into no other field.
        EXPECT_EQ(record.count('k'), field.capacity);
    }
}

TEST(TSchedaCliente, MarksAndTheEuroSignAreSingleBytes)
{
    TSchedaCliente card;
    card.Ricontatta = "Sì";
    card.Pubblicita = "No";
    card.Note = "Acconto di 50 € versato";
    const QByteArray record = card.toRecord();
    // Length byte 2, then 'S' and one byte for ì: the mark takes two bytes, not the three of
    // UTF-8.
    EXPECT_EQ(record.mid(1454, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(record.mid(1475, 3), QByteArray("\x02\x4E\x6F", 3));
    // The euro sign is stored as the single byte 0x80 within the 250-byte room of Note.
    EXPECT_EQ(record.mid(1203, 251), StoredField("Acconto di 50 \x80 versato", 250));

    // Reading the bytes back turns the single bytes into ì and € again.
    const TSchedaCliente loaded = TSchedaCliente::fromRecord(record);
    EXPECT_EQ(loaded.Ricontatta, "Sì");
    EXPECT_EQ(loaded.Note, "Acconto di 50 € versato");
}

// The blank card of Delete, byte for byte: the code, the note and the two
// marks, and zeros everywhere else, so nothing of the deleted customer stays.
TEST(TSchedaCliente, TheBlankCardIsZerosButItsFourTexts)
{
    // Everything not written below stays zero, including every byte after each text within its
    // room.
    QByteArray expected(3002, '\0');
    // The code holds the 12 characters of "SCHEDA VUOTA" after its length byte: 13 bytes at offset
    // 0.
    expected.replace(0, 13, StoredField("SCHEDA VUOTA", 12));
    // The note text is 45 characters, so 46 bytes from Note's offset 1203.
    expected.replace(1203, 46, StoredField("Scheda disponibile per registrare nuovi dati.", 45));
    expected.replace(1454, 3, QByteArray("\x02No", 3));
    expected.replace(1475, 3, QByteArray("\x02No", 3));
    EXPECT_EQ(TSchedaCliente::blankCard().toRecord(), expected);
    // The conversion holds both ways: these exact bytes read back as the blank card.
    EXPECT_EQ(TSchedaCliente::fromRecord(expected), TSchedaCliente::blankCard());
}

TEST(TSchedaCliente, TextsAreTrimmedBothWaysAndCutToTheirRoom)
{
    TSchedaCliente card;
    // Blanks and a tab around the name are removed when the card is stored.
    card.Cliente = "  Rossi Mario \t";
    // Prov has room for 2 characters, so "roma" is stored as "ro", with its case kept.
    card.Prov = "roma";
    // The 30-character IBAN is cut to the 27 characters its field holds.
    card.Iban = "IT60X0542811101000000123456789";
    card.Note = QString(300, u'n');
    const TSchedaCliente loaded = TSchedaCliente::fromRecord(card.toRecord());
    EXPECT_EQ(loaded.Cliente, "Rossi Mario");
    EXPECT_EQ(loaded.Prov, "ro");
    EXPECT_EQ(loaded.Iban, "IT60X0542811101000000123456");
    EXPECT_EQ(loaded.Note, QString(250, u'n'));

    // Stored spaces and control characters around a text never reach a card.
    QByteArray record(3002, '\0');
    record.replace(31, 51, StoredField("  Bianchi\t", 50));
    EXPECT_EQ(TSchedaCliente::fromRecord(record).Cliente, "Bianchi");
}

TEST(TSchedaCliente, ARecordOfAnotherSizeGivesNoCard)
{
    // Only exactly 3002 bytes form a card: one byte short or a longer block both throw
    // ArchiveError.
    EXPECT_THROW(TSchedaCliente::fromRecord(QByteArray(3001, '\0')), ArchiveError);
    EXPECT_THROW(TSchedaCliente::fromRecord(QByteArray(3954, '\0')), ArchiveError);
    // A record of zeros is a card with neither mark.
    const TSchedaCliente empty = TSchedaCliente::fromRecord(QByteArray(3002, '\0'));
    EXPECT_EQ(empty, TSchedaCliente());
}

// The 20 lines of the printed card, each value trimmed, the composites built
// whole even from empty parts.
TEST(CustomerCard, TheTwentyLinesAndTheirComposites)
{
    // Only some controls are filled; the lookup below gives an empty text for every other control
    // name.
    const QMap<QString, QString> full{
        {"txtCodCliente", " C001 "}, {"txtCliente", "Rossi Mario"}, {"txtVia", "Via Roma 1"},
        {"txtCap", "00100"},         {"txtCitta", "Roma"},          {"txtProv", "RM"},
        {"txtCarta", "4111111111111111"}, {"txtScadeCarta", "12/30"}, {"txtProcessore", "i5"},
        {"txtRAM", "8 GB"},          {"txtDisco", "SSD 256 GB"},    {"txtNote", "nota"},
        {"chkRicontatta", "Sì"},     {"lblFile01", "/tmp/a.pdf"}};
    // CardLines asks the passed function for each control's text, so the print can read the screen
    // rather than the archive.
    const QList<CardLine> lines = CustomerCard::CardLines([&](const QString &c) { return full.value(c); });
    const QStringList labels = {
        "Codice Cliente:",   "Cognome e nome Cliente:", "Recapito preferenziale:", "Indirizzo:",
        "Zona di appartenenza:", "Tel. casa:",          "Tel. ufficio:",           "Tel. cellulare:",
        "Fax:",              "E-mail:",                 "Codice fiscale:",         "Carta di credito:",
        "Partita IVA:",      "IBAN:",                   "Codice articolo:",        "Marca e modello:",
        "Sistema operativo:", "Hardware:",              "Questioni in sospeso:",   "Note:"};
    // ASSERT keeps the indexed checks below inside the list.
    ASSERT_EQ(lines.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lines[i].label, labels[i]) << i;
    EXPECT_EQ(lines[0].value, "C001");
    // The address is Via, " - ", then CAP, city and province separated by single spaces.
    EXPECT_EQ(lines[3].value, "Via Roma 1 - 00100 Roma RM");
    EXPECT_EQ(lines[11].value, "N. 4111111111111111 - Scadenza: 12/30");
    // The hardware line joins processor, RAM and disk with two spaces between the parts.
    EXPECT_EQ(lines[17].value, "CPU: i5  RAM: 8 GB  HD: SSD 256 GB");
    EXPECT_EQ(lines[19].value, "nota");
    // No line shows a mark or an attachment, whatever those controls hold.
    for (const CardLine &line : lines) {
        EXPECT_NE(line.value, "Sì");
        EXPECT_FALSE(line.value.contains("/tmp/a.pdf"));
    }

    const struct {
        QMap<QString, QString> shown;
        int line;
        const char *value;
    } composites[] = {
        {{{"txtVia", "Via Roma 1"}, {"txtCap", "00100"}, {"txtCitta", "Roma"}}, 3, "Via Roma 1 - 00100 Roma "},
        {{}, 3, " -   "},
        {{{"txtCitta", " Roma "}}, 3, " -  Roma "},
        {{}, 11, "N.  - Scadenza: "},
        {{}, 17, "CPU:   RAM:   HD: "},
        {{{"txtRAM", "16 GB"}}, 17, "CPU:   RAM: 16 GB  HD: "},
    };
    for (const auto &c : composites) {
        SCOPED_TRACE(c.value);
        const QList<CardLine> built = CustomerCard::CardLines([&](const QString &name) { return c.shown.value(name); });
        EXPECT_EQ(built[c.line].value, QString::fromUtf8(c.value));
    }
}
