/*
 * Tests check two things: that TCrypt::Encripta writes each character as two upper-case hex digits
 * chained by a running key, and that Desencripta reverses it or throws CryptError. They also check
 * that PasswordFile stores one such cipher under the Accesso section's Valore key of unins000.dll
 * in a fresh temporary program folder. The file tests cover an exact write, keeping the file's
 * other sections, reads of a missing file or key, a write cut short by a size limit, and a file
 * that cannot be read at all.
 */
#include "shared/core/Crypt.h"
#include "shared/core/PasswordFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// An empty text counts as upper-case hex. Lower-case a to f is refused, so the round-trip test
// also proves that Encripta never writes lower-case digits.
bool isUpperHex(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

// Texts of Latin-1 characters, which the cipher keeps whole.
QStringList latin1Texts()
{
    QString every;
    // The loop runs from 0 to 0xFF, so the text holds all 256 Latin-1 characters, including the
    // NUL character.
    for (char16_t c = 0; c <= 0xFF; ++c)
        every.append(QChar(c));
    // The fixed cases cover the empty text, accented letters, a 300-character run that gives a
    // 600-digit cipher, and three NUL characters that must survive inside the text.
    QStringList texts = {"", "A", "LAMPADINEROSSO", "PASSWORD CON SPAZI", "ÀÈÌÒÙ àèìòù ç",
                         every, QString(300, u'Z'), QString(3, QChar(0))};
    // A fixed seed gives the same 200 texts on every run, so a failure can be repeated. bounded(1,
    // 40) gives lengths 1 to 39, and bounded(256) gives codes 0 to 255.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 200; ++i) {
        QString text;
        const int length = random.bounded(1, 40);
        for (int j = 0; j < length; ++j)
            text.append(QChar(char16_t(random.bounded(256))));
        texts.append(text);
    }
    return texts;
}

// Each test gets its own empty TempProgramFolder, and the tests read and write unins000.dll inside
// it to see what PasswordFile did.
class PasswordFileTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
};

}  // namespace

TEST(TCrypt, EnciphersEveryCharacterAsTwoUpperCaseDigitsAndBack)
{
    for (const QString &plain : latin1Texts()) {
        const QString cipher = TCrypt::Encripta(plain);
        // Each character becomes exactly two digits: "A" gives 2 digits and the 300 Z's give 600.
        EXPECT_EQ(cipher.size(), plain.size() * 2);
        EXPECT_TRUE(isUpperHex(cipher)) << cipher.toStdString();
        EXPECT_EQ(TCrypt::Encripta(plain), cipher) << "the same text gives the same cipher";
        EXPECT_EQ(TCrypt::Desencripta(cipher), plain) << cipher.toStdString();
        // Reading the cipher ignores case, so "4a" deciphers the same as "4A".
        EXPECT_EQ(TCrypt::Desencripta(cipher.toLower()), plain) << "lower-case digits read the same";
    }
}

TEST(TCrypt, TheFirstAccessPasswordKeepsItsStoredForm)
{
    // The password file of every installation holds this text: a change of
    // the cipher's constants would refuse the first-access password.
    EXPECT_EQ(TCrypt::Encripta("LAMPADINEROSSO"), "30C51A49617D931BDCAE1DD07E33");
}

TEST(TCrypt, TheRunningKeyChainsEveryCharacterToThoseBeforeIt)
{
    // The same letter gives different cipher bytes at different places, and
    // changing one character changes everything after it.
    const QString cipher = TCrypt::Encripta("AAAA");
    // With "AAAA", the first and second pairs of digits differ, so the key moves from one
    // character to the next.
    EXPECT_NE(cipher.mid(0, 2), cipher.mid(2, 2));
    const QString changed = TCrypt::Encripta("ABAA");
    // Changing the second character leaves the first pair alone but changes every pair from the
    // third character on, mid(4).
    EXPECT_EQ(changed.left(2), cipher.left(2));
    EXPECT_NE(changed.mid(4), cipher.mid(4));
}

TEST(TCrypt, KeepsOnlyTheLow8BitsOfACharacter)
{
    // Only the low byte of a character is kept. "€" is U+20AC, and its low byte 0xAC is "¬", so
    // both encipher alike and "x€" comes back as "x¬".
    EXPECT_EQ(TCrypt::Encripta("€"), TCrypt::Encripta(QString(QChar(0xAC))));
    EXPECT_EQ(TCrypt::Desencripta(TCrypt::Encripta("x€")), QStringLiteral("x¬"));
}

TEST(TCrypt, DeciphersAnyTextOrSaysItIsNoCipher)
{
    struct Case {
        const char *what;
        QString cipher;
        bool fails;
        int length;  // of the deciphered text
    };
    // A lone trailing character is dropped without a check, even "Z". Every complete pair must be
    // two ASCII hex digits. A space, a sign, non-ASCII or full-width digits and a surrogate pair
    // all throw, and so does a bad pair after valid ones, with no partial result.
    const Case cases[] = {
        {"empty", "", false, 0},
        {"a lone digit is ignored", "4", false, 0},
        {"an odd last digit is ignored", "41F", false, 1},
        {"odd last character ignored even if not a digit", "41Z", false, 1},
        {"letter after F", "G0", true, 0},
        {"space", " 41", true, 0},
        {"sign", "-1", true, 0},
        {"non-ASCII digits", "٣٣", true, 0},
        {"full-width digits", "１２", true, 0},
        {"a surrogate pair", "\U0001F600", true, 0},
        {"valid then damaged", "4142ZZ", true, 0},
    };
    for (const Case &c : cases) {
        if (c.fails) {
            EXPECT_THROW(TCrypt::Desencripta(c.cipher), CryptError) << c.what;
        } else {
            EXPECT_EQ(TCrypt::Desencripta(c.cipher).size(), c.length) << c.what;
        }
    }
}

TEST_F(PasswordFileTest, WritesTheValueAndReadsItBack)
{
    const QString cipher = TCrypt::Encripta("NUOVA");
    ASSERT_TRUE(PasswordFile::write(cipher));
    // The exact bytes written are a UTF-8 byte-order mark, the section header, the key line with
    // LF endings, and an empty line after the section.
    EXPECT_EQ(folder.read("unins000.dll"),
              "\xEF\xBB\xBF[Accesso]\nValore=" + cipher.toLatin1() + "\n\n");
    EXPECT_EQ(PasswordFile::read(), cipher);
    EXPECT_EQ(TCrypt::Desencripta(*PasswordFile::read()), "NUOVA");
}

TEST_F(PasswordFileTest, WritingKeepsEveryOtherSectionAndKey)
{
    // The existing file has CRLF endings, a lower-case section and key, and a key after Valore.
    // Writing matches the section and key without regard to case and replaces only the value. It
    // keeps the written case, keeps both other keys, and rewrites every line with LF and an empty
    // line after each section.
    folder.write("unins000.dll", "[Setup]\r\nLingua=it\r\n[accesso]\r\nvalore=00\r\nData=2024\r\n");
    ASSERT_TRUE(PasswordFile::write("ABCD"));
    EXPECT_EQ(folder.read("unins000.dll"), "\xEF\xBB\xBF[Setup]\nLingua=it\n\n[accesso]\nvalore=ABCD\nData=2024\n\n");
}

TEST_F(PasswordFileTest, AMissingFileOrKeyReadsEmptyAndReadingWritesNothing)
{
    // A missing file reads as an empty QString, not nullopt, and reading it must not create the
    // file.
    EXPECT_EQ(PasswordFile::read(), QString());
    EXPECT_FALSE(folder.exists("unins000.dll"));

    const QByteArray content = "[Altro]\r\nValore=41\r\n";
    folder.write("unins000.dll", content);
    // A Valore key under another section does not count, and the read leaves the bytes unchanged.
    EXPECT_EQ(PasswordFile::read(), QString());
    EXPECT_EQ(folder.read("unins000.dll"), content);
}

// A new password whose file cannot be written whole (a full disk) is
// reported, and the old password file stays byte for byte, so the old
// password still opens the program.
TEST_F(PasswordFileTest, AWriteCutShortKeepsTheOldFile)
{
    const QByteArray old = "\xEF\xBB\xBF[Accesso]\nValore=" + TCrypt::Encripta("VECCHIA").toLatin1() + "\n\n";
    folder.write("unins000.dll", old);
    {
        // The limit equals the old file's size, and the new cipher is longer, so the write cannot
        // finish. The block ends the limit before the file is checked.
        const FileSizeLimit limit(old.size());
        EXPECT_FALSE(PasswordFile::write(TCrypt::Encripta("UNA PASSWORD NUOVA E LUNGA")));
    }
    EXPECT_EQ(folder.read("unins000.dll"), old);
    // QDir::Files lists only files, so any temporary file left behind by the failed write would
    // show up here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"unins000.dll"}) << "no temporary file left";
    EXPECT_EQ(TCrypt::Desencripta(*PasswordFile::read()), "VECCHIA");
}

TEST_F(PasswordFileTest, AFileThatCannotBeReadIsAFailureAndIsNotWritten)
{
    // A folder stands where the file should be. Reading gives nullopt, which is not the empty
    // string of a missing file, and the write refuses to replace the folder.
    folder.blockWithFolder("unins000.dll");
    EXPECT_EQ(PasswordFile::read(), std::nullopt);
    EXPECT_FALSE(PasswordFile::write("41"));
    EXPECT_TRUE(QFileInfo(folder.file("unins000.dll")).isDir());
}
