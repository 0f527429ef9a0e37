#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/RecordLayout.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

namespace {

// A small record of three fields: 1 + 5, 1 + 3, 1 + 250 bytes.
constexpr RecordLayout<3> kLayout({5, 3, 250});
constexpr qsizetype S = 261;
static_assert(kLayout.size() == S);

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// A record whose every byte is the same, so records are easy to tell apart.
QByteArray recordOf(char fill) { return QByteArray(S, fill); }

class RecordFileTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
};

}  // namespace

TEST(RecordLayout, PlacesFieldsWithoutGaps)
{
    EXPECT_EQ(kLayout.offset(0), 0);
    EXPECT_EQ(kLayout.offset(1), 6);
    EXPECT_EQ(kLayout.offset(2), 10);
    EXPECT_EQ(kLayout.capacity(2), 250);
    EXPECT_EQ(kLayout.size(), 6 + 4 + 251);
}

TEST(RecordBuffer, StoresTrimmedWindows1252TextCutToTheCapacity)
{
    struct Case {
        const char *what;
        std::size_t field;
        QString text;
        QByteArray stored;  // length byte and text bytes
        QString loaded;
    };
    const QString long300 = QString(300, u'x');
    const Case cases[] = {
        {"plain", 0, "HP", bytesOf({2, 'H', 'P'}), "HP"},
        {"trimmed both ends", 0, " \t HP\r\n", bytesOf({2, 'H', 'P'}), "HP"},
        {"cut to 5", 0, "ABCDEFG", bytesOf({5, 'A', 'B', 'C', 'D', 'E'}), "ABCDE"},
        {"Sì", 1, "Sì", bytesOf({2, 0x53, 0xEC}), "Sì"},
        {"euro sign is in the code page", 1, "€ 5", bytesOf({3, 0x80, ' ', '5'}), "€ 5"},
        {"ideograph becomes ?", 1, "a漢b", bytesOf({3, 'a', '?', 'b'}), "a?b"},
        {"empty", 0, "", bytesOf({0}), ""},
        {"300 characters into 250", 2, long300, bytesOf({250}) + QByteArray(250, 'x'), long300.left(250)},
    };
    for (const Case &c : cases) {
        RecordBuffer buffer(kLayout);
        buffer.setField(c.field, c.text);
        const FieldSlot slot = kLayout.slot(c.field);
        EXPECT_EQ(buffer.bytes().mid(slot.offset, c.stored.size()), c.stored) << c.what;
        EXPECT_EQ(buffer.field(c.field), c.loaded) << c.what;
    }
}

TEST(RecordBuffer, StoringZeroesWhatAnOlderCardLeftInTheField)
{
    RecordBuffer buffer(kLayout);
    buffer.setField(0, "Sì ok");
    buffer.setField(1, "abc");
    buffer.setField(0, "No");
    EXPECT_EQ(buffer.bytes().left(6), bytesOf({2, 'N', 'o', 0, 0, 0}));
    EXPECT_EQ(buffer.field(0), "No");
    EXPECT_EQ(buffer.field(1), "abc") << "the next field is untouched";

    buffer.setField(0, "   ");
    EXPECT_EQ(buffer.bytes().left(6), QByteArray(6, '\0'));
}

TEST(RecordBuffer, ReadsAtMostTheCapacityWhateverTheLengthByteSays)
{
    // The first field claims 200 bytes; only its 5 are taken, and the bytes
    // after the text are never looked at.
    QByteArray bytes(S, '\0');
    bytes.replace(0, 6, bytesOf({200, 'A', 'B', 'C', 'D', 'E'}));
    bytes.replace(6, 4, bytesOf({1, 'z', 'q', 'q'}));
    const RecordBuffer buffer(kLayout, bytes);
    EXPECT_EQ(buffer.field(0), "ABCDE");
    EXPECT_EQ(buffer.field(1), "z");
    EXPECT_EQ(buffer.field(2), "");
}

TEST(RecordBuffer, RefusesBytesOfAnotherSize)
{
    EXPECT_THROW(RecordBuffer(kLayout, QByteArray(S - 1, 'a')), ArchiveError);
    EXPECT_THROW(RecordBuffer(kLayout, QByteArray(S + 1, 'a')), ArchiveError);
    RecordBuffer buffer(kLayout);
    EXPECT_THROW(buffer.setField(3, "x"), std::out_of_range);
}

TEST_F(RecordFileTest, CreatesAMissingArchiveEmptyInTheProgramFolder)
{
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.path(), folder.file("Prova.pro"));
    EXPECT_EQ(file.size(), 0);
    EXPECT_TRUE(file.eof());
    EXPECT_EQ(file.position(), 0);
    EXPECT_THROW(file.read(), ArchiveError);
    EXPECT_TRUE(QFileInfo(folder.file("Prova.pro")).isFile());
    EXPECT_EQ(QFileInfo(folder.file("Prova.pro")).size(), 0);
}

TEST_F(RecordFileTest, WritesReadsAndCountsWholeRecords)
{
    {
        RecordFile file(folder.file("Prova.pro"), S);
        file.write(recordOf('a'));
        file.write(recordOf('b'));
        EXPECT_EQ(file.position(), 2);
        file.seek(0);
        file.write(recordOf('c'));  // over the first card
        file.close();
        EXPECT_FALSE(file.isOpen());
    }
    RecordFile file(folder.file("Prova.pro"), S);
    EXPECT_EQ(file.size(), 2);
    EXPECT_EQ(file.read(), recordOf('c'));
    EXPECT_EQ(file.position(), 1);
    EXPECT_FALSE(file.eof());
    EXPECT_EQ(file.read(), recordOf('b'));
    EXPECT_TRUE(file.eof());
}

TEST_F(RecordFileTest, APartialRecordAtTheEndIsNeitherCountedNorRead)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b') + QByteArray(100, 'p'));
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.size(), 2);
    file.seek(1);
    EXPECT_FALSE(file.eof());
    EXPECT_EQ(file.read(), recordOf('b'));
    EXPECT_TRUE(file.eof());
    EXPECT_THROW(file.read(), ArchiveError);
}

TEST_F(RecordFileTest, AFailedOperationIsAnErrorAndClosesTheFile)
{
    folder.write("Prova.pro", recordOf('a'));
    struct Case {
        const char *what;
        std::function<void(RecordFile &)> operation;
    };
    const Case cases[] = {
        {"negative seek", [](RecordFile &f) { f.seek(-1); }},
        {"read past the end", [](RecordFile &f) {
             f.seek(5);
             f.read();
         }},
        {"write of a short record", [](RecordFile &f) { f.write(QByteArray(S - 1, 'x')); }},
        {"append of a long record", [](RecordFile &f) { f.append(QByteArray(S + 1, 'x')); }},
    };
    for (const Case &c : cases) {
        RecordFile file("Prova.pro", S);
        EXPECT_THROW(c.operation(file), ArchiveError) << c.what;
        EXPECT_FALSE(file.isOpen()) << c.what;
        EXPECT_THROW(file.size(), ArchiveError) << c.what;
    }
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a')) << "nothing was written";
}

TEST_F(RecordFileTest, SeekingBeyondTheEndIsAcceptedAndAWriteThereExtendsTheFile)
{
    RecordFile file("Prova.pro", S);
    file.seek(2);
    EXPECT_EQ(file.position(), 2);
    EXPECT_TRUE(file.eof());
    file.write(recordOf('z'));
    EXPECT_EQ(file.size(), 3);
    file.seek(0);
    EXPECT_EQ(file.read(), QByteArray(S, '\0'));
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheArchiveFailsAndStaysAsItWas)
{
    folder.blockWithFolder("Prova.pro");
    EXPECT_THROW(RecordFile("Prova.pro", S), ArchiveError);
    EXPECT_TRUE(QFileInfo(folder.file("Prova.pro")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"Prova.pro"});
}

TEST_F(RecordFileTest, AnArchiveInAMissingFolderIsAnErrorAndNothingIsCreated)
{
    EXPECT_THROW(RecordFile(folder.file("manca/Prova.pro"), S), ArchiveError);
    EXPECT_FALSE(QFileInfo::exists(folder.file("manca")));
}

TEST_F(RecordFileTest, AReadOnlyArchiveIsNeverTruncatedOrReplaced)
{
    const QByteArray content = recordOf('a') + recordOf('b');
    folder.write("Prova.pro", content);
    ASSERT_TRUE(QFile::setPermissions(folder.file("Prova.pro"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (::geteuid() != 0) {
        EXPECT_THROW(RecordFile("Prova.pro", S), ArchiveError);
    } else {
        // The superuser may open it anyway; it must still find its records.
        RecordFile file("Prova.pro", S);
        EXPECT_EQ(file.size(), 2);
    }
    EXPECT_EQ(folder.read("Prova.pro"), content);
}

TEST_F(RecordFileTest, AppendLandsAtTheTrueEndWhenAnotherCopyAppendedMeanwhile)
{
    RecordFile mine("Prova.pro", S);
    ASSERT_EQ(mine.size(), 0);  // what this copy saw before saving

    RecordFile other("Prova.pro", S);
    EXPECT_EQ(other.append(recordOf('o')), 0);
    EXPECT_EQ(other.append(recordOf('p')), 1);

    EXPECT_EQ(mine.append(recordOf('m')), 2);
    EXPECT_EQ(mine.position(), 3);
    mine.seek(2);
    EXPECT_EQ(mine.read(), recordOf('m'));
    mine.close();
    other.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('o') + recordOf('p') + recordOf('m'));
}

TEST_F(RecordFileTest, AppendAfterAnOrdinaryWriteKeepsWritingInPlace)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b'));
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.append(recordOf('c')), 2);
    file.seek(0);
    file.write(recordOf('d'));  // the append mode does not outlive the append
    EXPECT_EQ(file.size(), 3);
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('d') + recordOf('b') + recordOf('c'));
}

TEST_F(RecordFileTest, AppendCompletesAPartialRecordBeforeAddingTheNewOne)
{
    const QByteArray partial(100, 'p');
    folder.write("Prova.pro", recordOf('a') + partial);
    RecordFile file("Prova.pro", S);
    const qint64 landed = file.append(recordOf('n'));
    EXPECT_EQ(landed, 2);
    file.seek(landed);
    EXPECT_EQ(file.read(), recordOf('n'));
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"),
              recordOf('a') + partial + QByteArray(S - partial.size(), '\0') + recordOf('n'));
}
