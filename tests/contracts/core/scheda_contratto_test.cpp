/*
 * Checks the fixed-length record of a contract card. Thirty-two fields lie back to back, each
 * taking its capacity plus one byte, for 3953 bytes per card. The tests cover where each field
 * lies, how its text is cut, trimmed and encoded, the exact bytes of the blank card written by
 * Delete, the rejection of records of the wrong size, and how a file that ends partway through a
 * record is counted and appended to.
 */
#include "contracts/core/SchedaContratto.h"
#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"

#include "support/QStringPrinter.h"
#include "support/StoredField.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

// Every field in order, at its offset, with its room and its control: the
// layout the contract files of every shop already hold.
TEST(TSchedaContratto, FieldsLieInOrderAtTheirOffsets)
{
    // Each offset is the previous offset plus its capacity plus one, because a length byte comes
    // before the text. For example, Data at 0 with 20 bytes puts Luogo at 21, and Luogo's 50 bytes
    // put Scadenza at 72.
    const struct {
        const char *name;
        qsizetype offset;
        int capacity;
        const char *control;
    } expected[] = {
        {"Data", 0, 20, "txtData"},
        {"Luogo", 21, 50, "txtLuogo"},
        {"Scadenza", 72, 20, "txtScadenza"},
        {"Ditta", 93, 250, "txtDitta"},
        {"Cliente", 344, 50, "txtCliente"},
        {"CodFisc", 395, 16, "txtCodFisc"},
        {"PartitaIva", 412, 11, "txtPartitaIva"},
        {"Citta", 424, 50, "txtCitta"},
        {"Prov", 475, 2, "txtProv"},
        {"Cap", 478, 12, "txtCap"},
        {"Via", 491, 120, "txtVia"},
        {"Recapito", 612, 50, "txtRecapito"},
        {"Email", 663, 50, "txtEmail"},
        {"Hardware", 714, 250, "txtHardware"},
        {"Software", 965, 250, "txtSoftware"},
        {"Sistemi", 1216, 250, "txtSistemi"},
        {"Antivirus", 1467, 250, "txtAntivirus"},
        {"Ore", 1718, 11, "txtOre"},
        {"Lavorate", 1730, 11, "txtLavorate"},
        {"Rimanenti", 1742, 11, "txtRimanenti"},
        {"Corrispettivo", 1754, 15, "txtCorrispettivo"},
        {"Pagamento", 1770, 250, "txtPagamento"},
        {"Foro", 2021, 50, "txtForo"},
        {"Note", 2072, 250, "txtNote"},
        {"Titolare", 2323, 120, "txtTitolare"},
        {"Archivia", 2444, 2, "chkArchivia"},
        {"File01", 2447, 250, "lblFile01"},
        {"File02", 2698, 250, "lblFile02"},
        {"File03", 2949, 250, "lblFile03"},
        {"Desc01", 3200, 250, "lblDesc01"},
        {"Desc02", 3451, 250, "lblDesc02"},
        {"Desc03", 3702, 250, "lblDesc03"},
    };
    // Desc03 at 3702 plus 250 plus 1 ends the layout at 3953, so the table and the record size
    // must agree.
    ASSERT_EQ(std::size(expected), ContractFields.size());
    ASSERT_EQ(ContractEditorControls().size(), qsizetype(std::size(expected)));
    EXPECT_EQ(TSchedaContratto::Size, 3953);
    EXPECT_EQ(ContractLayout.size(), 3953);
    EXPECT_EQ(TSchedaContratto::FileName, "Contratti_Assistenza.pro");
    // The first 25 entries are the typed text fields; Archivia and the six attachment labels
    // follow them.
    EXPECT_EQ(ContractTextFields, 25);
    EXPECT_EQ(ContractAttachmentLabels(),
              QStringList({"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"}));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &field = expected[i];
        SCOPED_TRACE(field.name);
        EXPECT_STREQ(ContractFields[i].name, field.name);
        EXPECT_EQ(ContractEditorControls()[qsizetype(i)], field.control);
        // A text longer than any field lands in this field's room only, cut.
        TSchedaContratto card;
        // A 300-character text is longer than any capacity. If exactly capacity 'k' bytes appear
        // in the whole record, the cut text did not spill into a neighbouring field.
        card.*(ContractFields[i].member) = QString(300, u'k');
        const QByteArray record = card.toRecord();
        ASSERT_EQ(record.size(), 3953);
        EXPECT_EQ(record.mid(field.offset, field.capacity + 1),
                  StoredField(QByteArray(field.capacity, 'k'), field.capacity));
        EXPECT_EQ(record.count('k'), field.capacity);
    }
}

TEST(TSchedaContratto, TheFlagAndAccentsAreSingleBytes)
{
    TSchedaContratto card;
    card.Archivia = "Sì";
    card.Citta = "Forlì";
    QByteArray record = card.toRecord();
    // Both "ì" and "Sì" are stored as one Latin-1 byte per character: the length byte 0x02, then
    // 'S' and 0xEC.
    EXPECT_EQ(record.mid(2444, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(record.mid(424, 6), QByteArray("\x05" "Forl\xEC", 6));
    EXPECT_EQ(TSchedaContratto::fromRecord(record).Archivia, "Sì");

    card.Archivia = "No";
    record = card.toRecord();
    EXPECT_EQ(record.mid(2444, 3), QByteArray("\x02\x4E\x6F", 3));
}

// The blank card of Delete, byte for byte: its seven texts and zeros
// everywhere else, so nothing of the deleted contract stays.
TEST(TSchedaContratto, TheBlankCardIsZerosButItsSevenTexts)
{
    // Every byte outside the seven written texts must stay zero, so no part of the earlier
    // contract survives the delete.
    QByteArray expected(3953, '\0');
    // StoredField(text, capacity) fills capacity plus 1 bytes, which is why 13 bytes are replaced
    // for a room of 12.
    expected.replace(344, 13, StoredField("SCHEDA VUOTA", 12));
    expected.replace(2072, 46, StoredField("Scheda disponibile per registrare nuovi dati.", 45));
    for (const qsizetype offset : {1718, 1730, 1742})
        expected.replace(offset, 2, QByteArray("\x01" "0", 2));
    expected.replace(1754, 5, QByteArray("\x04" "0,00", 5));
    expected.replace(2444, 3, QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(TSchedaContratto::blankCard().toRecord(), expected);
    // Reading the blank record back must give a card equal to blankCard().
    EXPECT_EQ(TSchedaContratto::fromRecord(expected), TSchedaContratto::blankCard());
}

TEST(TSchedaContratto, TextsAreTrimmedBothWaysAndCutToTheirRoom)
{
    TSchedaContratto card;
    card.Cliente = "  Rossi Mario \t";
    card.Prov = "FOR";
    card.Data = " 5/3/2026 ";
    card.Note = QString(251, u'n');
    const TSchedaContratto loaded = TSchedaContratto::fromRecord(card.toRecord());
    EXPECT_EQ(loaded.Cliente, "Rossi Mario");
    // "FOR" does not fit the two-byte Prov room and comes back as "FO".
    EXPECT_EQ(loaded.Prov, "FO");
    EXPECT_EQ(loaded.Data, "5/3/2026");
    EXPECT_EQ(loaded.Note, QString(250, u'n'));

    // A record even one byte short or one byte long is refused with an error instead of being
    // read.
    EXPECT_THROW(TSchedaContratto::fromRecord(QByteArray(3952, '\0')), ArchiveError);
    EXPECT_THROW(TSchedaContratto::fromRecord(QByteArray(3954, '\0')), ArchiveError);
    // A record of all zeros has every length byte at 0, so it reads as a default card with empty
    // texts.
    EXPECT_EQ(TSchedaContratto::fromRecord(QByteArray(3953, '\0')), TSchedaContratto());
}

// A file cut inside its last record counts only its whole cards; the next
// card appended is written over the partial one.
TEST(TSchedaContratto, APartialLastRecordIsNoCardAndIsWrittenOver)
{
    TempProgramFolder folder;
    TSchedaContratto first;
    first.Cliente = "Rossi Mario";
    const QByteArray partial = QByteArray(100, 'x');
    // The file holds 3953 plus 100 bytes. Integer division by the record size gives one card.
    folder.write(TSchedaContratto::FileName, first.toRecord() + partial);

    TSchedaContratto second;
    second.Cliente = "Bianchi";
    {
        // The braces end the archive's life before the file is read back.
        RecordFile archive(folder.file(TSchedaContratto::FileName), TSchedaContratto::Size);
        EXPECT_EQ(archive.size(), 1);
        // The new record is written at offset 3953, over the 100 'x' bytes, so the file ends at
        // exactly two whole cards.
        archive.append(second.toRecord());
        EXPECT_EQ(archive.size(), 2);
    }
    EXPECT_EQ(folder.read(TSchedaContratto::FileName), first.toRecord() + second.toRecord());
}
