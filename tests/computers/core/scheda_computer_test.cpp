/*
 * Tests the fixed-size record of a computer card. Each field is a length byte followed by its
 * capacity in bytes, at fixed offsets in a record of 3954 bytes. Text is stored one byte per
 * character, cut to capacity on writing and trimmed on reading. Whole records are written and read
 * back in order through RecordFile in a temporary program folder.
 */
#include "computers/core/SchedaComputer.h"
#include "shared/core/ArchiveError.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Builds bytes from ints, so values above 127 such as 0x80 and 0xEC can be written plainly; each
// value is narrowed to char.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// A card with every field filled with a text of its own.
TSchedaComputer filledCard()
{
    TSchedaComputer card;
    int n = 0;
    for (const auto &field : ComputerFields)
        card.*(field.member) = QStringLiteral("%1 %2").arg(QString::fromLatin1(field.name)).arg(++n).left(field.capacity);
    // Disponibile has a capacity of 2, so its generated text would be "Di"; it is set to "Sì"
    // instead.
    card.Disponibile = "Sì";
    return card;
}

}  // namespace

TEST(TSchedaComputer, FieldsLieAtTheirOffsets)
{
    struct Case {
        QString TSchedaComputer::*member;
        qsizetype offset;
        int capacity;
    };
    // The offsets follow from one length byte per field. Tipologia at 0 takes bytes 0 to 50, so
    // Codice starts at 51, and Codice's 31 bytes put Prezzo at 82.
    const Case cases[] = {
        {&TSchedaComputer::Tipologia, 0, 50},    {&TSchedaComputer::Codice, 51, 30},
        {&TSchedaComputer::Prezzo, 82, 15},      {&TSchedaComputer::Software, 282, 250},
        {&TSchedaComputer::Memoria, 1043, 120},  {&TSchedaComputer::Thunderbolt, 1508, 30},
        {&TSchedaComputer::Note, 2194, 250},     {&TSchedaComputer::Disponibile, 2445, 2},
        {&TSchedaComputer::File01, 2448, 250},   {&TSchedaComputer::Desc03, 3703, 250},
    };
    for (const Case &c : cases) {
        TSchedaComputer card;
        // 300 'k's exceed every capacity listed. The record must therefore hold exactly capacity
        // 'k's after the length byte, and the count shows that no other field received any.
        card.*c.member = QString(300, u'k');
        const QByteArray record = card.toRecord();
        ASSERT_EQ(record.size(), 3954);
        EXPECT_EQ(static_cast<unsigned char>(record.at(c.offset)), c.capacity) << c.offset;
        EXPECT_EQ(record.mid(c.offset + 1, c.capacity), QByteArray(c.capacity, 'k')) << c.offset;
        EXPECT_EQ(record.count('k'), c.capacity) << c.offset;
    }
}

TEST(TSchedaComputer, StoresTheYesNoFieldAndTheEuroSignAsSingleBytes)
{
    TSchedaComputer card;
    card.Disponibile = "Sì";
    card.Prezzo = "€ 1.000,00";
    QByteArray record = card.toRecord();
    // Length byte 2, then 'S' and 0xEC: two characters, two bytes.
    EXPECT_EQ(record.mid(2445, 3), bytesOf({0x02, 0x53, 0xEC}));
    // Length byte 10 for the ten characters of "€ 1.000,00", the euro sign taking the single byte
    // 0x80.
    EXPECT_EQ(record.mid(82, 11), bytesOf({10, 0x80, ' ', '1', '.', '0', '0', '0', ',', '0', '0'}));

    card.Disponibile = "No";
    record = card.toRecord();
    EXPECT_EQ(record.mid(2445, 3), bytesOf({0x02, 0x4E, 0x6F}));
    EXPECT_EQ(TSchedaComputer::fromRecord(record).Disponibile, "No");
}

TEST(TSchedaComputer, APriceLongerThanItsFieldKeepsItsFirst15Characters)
{
    TSchedaComputer card;
    card.Prezzo = "123456789012345,00";
    // The 18 characters are cut to the 15-byte capacity on writing, which drops ",00".
    EXPECT_EQ(TSchedaComputer::fromRecord(card.toRecord()).Prezzo, "123456789012345");
}

TEST(TSchedaComputer, ACardComesBackAsItWasStoredApartFromTrimming)
{
    const TSchedaComputer card = filledCard();
    EXPECT_EQ(TSchedaComputer::fromRecord(card.toRecord()), card);

    TSchedaComputer padded = card;
    padded.Marca = "  Lenovo \t";
    padded.Note = "\r\nriga uno\r\nriga due\r\n";
    // Whitespace at either end is trimmed on reading, line breaks included, while the "\r\n"
    // between the two lines stays.
    const TSchedaComputer loaded = TSchedaComputer::fromRecord(padded.toRecord());
    EXPECT_EQ(loaded.Marca, "Lenovo");
    EXPECT_EQ(loaded.Note, "riga uno\r\nriga due");
}

TEST(TSchedaComputer, ARecordOfAnotherSizeGivesNoCard)
{
    // A record one byte short, or an empty one, throws. A zeroed record of the right size reads as
    // a default card whose Disponibile is neither value.
    EXPECT_THROW(TSchedaComputer::fromRecord(QByteArray(3953, '\0')), ArchiveError);
    EXPECT_THROW(TSchedaComputer::fromRecord(QByteArray()), ArchiveError);

    const TSchedaComputer empty = TSchedaComputer::fromRecord(QByteArray(3954, '\0'));
    EXPECT_EQ(empty, TSchedaComputer());
    EXPECT_NE(empty.Disponibile, "Sì");
    EXPECT_NE(empty.Disponibile, "No");
}

TEST(TSchedaComputer, ANewCardStartsWithItsBlankValues)
{
    const TSchedaComputer card = TSchedaComputer::blank();
    EXPECT_EQ(card.Prezzo, "0,00");
    for (const QString &ports : {card.USB, card.HDMI, card.FireWire, card.Thunderbolt})
        EXPECT_EQ(ports, "0");
    EXPECT_EQ(card.Disponibile, "No");
    EXPECT_TRUE(card.Tipologia.isEmpty());
    EXPECT_TRUE(card.File01.isEmpty());
}

TEST(TSchedaComputer, CardsGoThroughTheArchiveFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Points the program folder at the temporary folder, so FileName resolves inside it until it
    // is reset at the end.
    ProgramFolder::setPathForTesting(dir.path());
    const TSchedaComputer first = filledCard();
    TSchedaComputer second = TSchedaComputer::blank();
    second.Codice = "SN-0042";
    {
        RecordFile file(TSchedaComputer::FileName, TSchedaComputer::Size);
        // append returns the 0-based number of the record it wrote.
        EXPECT_EQ(file.append(first.toRecord()), 0);
        EXPECT_EQ(file.append(second.toRecord()), 1);
        file.close();
    }
    // Opened by full path, to show that FileName lands on Computer.pro in the program folder; each
    // read returns the next record.
    RecordFile file(dir.filePath("Computer.pro"), TSchedaComputer::Size);
    EXPECT_EQ(file.size(), 2);
    EXPECT_EQ(TSchedaComputer::fromRecord(file.read()), first);
    EXPECT_EQ(TSchedaComputer::fromRecord(file.read()), second);
    ProgramFolder::setPathForTesting({});
}
