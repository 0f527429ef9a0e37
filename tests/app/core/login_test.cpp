/*
 * Tests the login's password logic against a temporary program folder that holds the password
 * file. Each test starts from the first-access file as an installation ships it.
 * Login::CheckPassword, ReadStored and ChangePassword then read or rewrite that file. The tests
 * compare its bytes afterwards, which proves that checks and refused changes write nothing. The
 * cases cover matching that ignores case and surrounding blanks, missing and damaged files, and
 * which new passwords a change can store.
 */
#include "app/core/Login.h"
#include "shared/core/Crypt.h"
#include "shared/core/IniFile.h"
#include "shared/core/PasswordFile.h"

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using Login::ChangeOutcome;
using Login::CheckOutcome;

// Name of the password file inside the program folder; every test reads and writes through it.
const QString FileName = QStringLiteral("unins000.dll");

// The first-access password file as an installation ships it, written by
// an older copy of the program: no byte-order mark, Windows line ends, and
// a second section the login must never lose.
const QByteArray FirstAccessFile =
    "[Accesso]\r\nValore=30C51A49617D931BDCAE1DD07E33\r\n[Setup]\r\nLingua=it\r\n";

class LoginTest : public ::testing::Test {
protected:
    // Later cases make their own TempProgramFolder and expect Login to read that one, not this
    // fixture's folder, while it exists.
    LoginTest() { folder.write(FileName, FirstAccessFile); }

    QByteArray fileBytes() const { return folder.read(FileName); }

    TempProgramFolder folder;
};

TEST_F(LoginTest, TheFirstAccessPasswordOpensWhateverItsCaseAndSpaces)
{
    // Surrounding spaces, tabs and line ends are trimmed and case is ignored, so all five match.
    // ReadStored shows that the stored form is in capitals.
    const QString accepted[] = {"lampadinerosso", "  lampadinerosso  ", "LAMPADINEROSSO",
                                "LampadineRosso", "\tlampadinerosso\r\n"};
    for (const QString &typed : accepted)
        EXPECT_EQ(Login::CheckPassword(typed), CheckOutcome::Accepted) << typed.toStdString();
    EXPECT_EQ(Login::ReadStored(), "LAMPADINEROSSO");

    // One letter changed, an inner space, an extra digit, and two texts that are empty once
    // trimmed; none of them match.
    const QString refused[] = {"lampadinerossa", "lampadine rosso", "lampadinerosso1", "", "   "};
    for (const QString &typed : refused)
        EXPECT_EQ(Login::CheckPassword(typed), CheckOutcome::Refused) << typed.toStdString();

    EXPECT_EQ(fileBytes(), FirstAccessFile) << "checking a password never writes the file";
}

TEST_F(LoginTest, WithoutAStoredPasswordNothingOpensNotEvenAnEmptyText)
{
    struct Case {
        const char *what;
        // When empty, nothing is written, so the folder has no password file at all.
        std::optional<QByteArray> content;  // nothing: no file at all
    };
    const Case cases[] = {
        {"no password file", std::nullopt},
        {"an empty file", QByteArray()},
        {"no key Valore", QByteArray("[Accesso]\r\nAltro=41\r\n")},
        {"an empty value", QByteArray("[Accesso]\r\nValore=\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder empty;
        if (c.content)
            empty.write(FileName, *c.content);
        // An empty or blank entry is refused too, so an empty stored value can never be matched by
        // typing nothing.
        for (const QString &typed : {QString(), QStringLiteral(" "), QStringLiteral("lampadinerosso")})
            EXPECT_EQ(Login::CheckPassword(typed), CheckOutcome::Refused);
        // With no usable stored password, ReadStored gives an empty string, not nullopt; nullopt
        // is kept for read failures.
        EXPECT_EQ(Login::ReadStored(), QString());
        EXPECT_EQ(empty.exists(FileName), c.content.has_value()) << "no file is created";
        // An empty old password does not count as matching an absent one, so the change neither
        // succeeds nor creates the file.
        EXPECT_EQ(Login::ChangePassword("", "nuova", "nuova"), ChangeOutcome::WrongOldPassword);
        EXPECT_EQ(empty.exists(FileName), c.content.has_value());
    }
}

TEST_F(LoginTest, ADamagedOrUnreadableFileIsAReadFailure)
{
    struct Case {
        const char *what;
        // An empty content selects blockWithFolder below, not an empty file.
        QByteArray content;  // empty: a folder stands where the file should be
    };
    const Case cases[] = {
        {"not hexadecimal", "[Accesso]\r\nValore=30C51A49617D9ZZB\r\n"},
        {"spaces inside the value", "[Accesso]\r\nValore=30 C5\r\n"},
        {"a folder in place of the file", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder damaged;
        if (c.content.isEmpty())
            damaged.blockWithFolder(FileName);
        else
            damaged.write(FileName, c.content);

        EXPECT_EQ(Login::CheckPassword("lampadinerosso"), CheckOutcome::ReadFailed);
        // Unlike the missing-password cases, a damaged file makes ReadStored give nullopt rather
        // than an empty string.
        EXPECT_EQ(Login::ReadStored(), std::nullopt);
        EXPECT_EQ(Login::ChangePassword("lampadinerosso", "nuova", "nuova"), ChangeOutcome::Failed);
        // In the folder case, read gives empty bytes, which equals the empty content, so the same
        // check covers all three cases.
        EXPECT_EQ(damaged.read(FileName), c.content) << "a failed change writes nothing";
    }
}

TEST_F(LoginTest, AChangeStoresTheNewPasswordAndKeepsTheRestOfTheFile)
{
    // The old password matches despite its leading space and different case. The new password is
    // trimmed before it is compared, so "  Nuova parola " equals the confirmation "Nuova parola".
    ASSERT_EQ(Login::ChangePassword(" Lampadinerosso", "  Nuova parola ", "Nuova parola"), ChangeOutcome::Changed);

    // Trimmed, a to z in capitals, enciphered; the other section kept.
    const QByteArray stored = TCrypt::Encripta("NUOVA PAROLA").toLatin1();
    // The rewrite adds a UTF-8 byte-order mark, writes LF line ends with a blank line after each
    // section, and keeps [Setup] after [Accesso].
    EXPECT_EQ(fileBytes(), "\xEF\xBB\xBF[Accesso]\nValore=" + stored + "\n\n[Setup]\nLingua=it\n\n");
    EXPECT_EQ(TCrypt::Desencripta(QString::fromLatin1(stored)), "NUOVA PAROLA");

    EXPECT_EQ(Login::CheckPassword("nuova parola"), CheckOutcome::Accepted);
    EXPECT_EQ(Login::CheckPassword("lampadinerosso"), CheckOutcome::Refused);
}

TEST_F(LoginTest, AccentedLettersMustBeTypedAsTheyWereStored)
{
    // Only a to z is put in capitals, so "caffè" is stored as "CAFFè" and the accented letter
    // keeps its case.
    ASSERT_EQ(Login::ChangePassword("lampadinerosso", "caffè", "caffè"), ChangeOutcome::Changed);
    EXPECT_EQ(Login::CheckPassword("CAFFè"), CheckOutcome::Accepted);
    EXPECT_EQ(Login::CheckPassword("caffè"), CheckOutcome::Accepted);
    // "È" is not folded to "è" when checked, so it fails against the stored lower-case letter.
    EXPECT_EQ(Login::CheckPassword("CAFFÈ"), CheckOutcome::Refused);
}

// Every refusal leaves the file byte for byte as it was.
TEST_F(LoginTest, ARefusedChangeWritesNothing)
{
    struct Case {
        const char *what;
        QString oldPassword;
        QString newPassword;
        QString confirmation;
        ChangeOutcome outcome;
    };
    // The confirmation is compared case-sensitively. The 255-character limit applies after
    // trimming, so 256 letters with spaces around them are still too long. The euro sign, a
    // character outside 16 bits and a Greek letter all lie beyond U+00FF and are refused before
    // any write.
    const Case cases[] = {
        {"wrong old password", "lampadinerossa", "nuova", "nuova", ChangeOutcome::WrongOldPassword},
        {"confirmation differs", "lampadinerosso", "nuova", "nuove", ChangeOutcome::NotConfirmed},
        {"confirmation differs only in case", "lampadinerosso", "nuova", "Nuova",
         ChangeOutcome::NotConfirmed},
        {"256 characters", "lampadinerosso", QString(256, u'a'), QString(256, u'a'),
         ChangeOutcome::TooLong},
        {"256 characters once trimmed", "lampadinerosso", " " + QString(256, u'a') + " ",
         QString(256, u'a'), ChangeOutcome::TooLong},
        {"the euro sign", "lampadinerosso", "prezzo€", "prezzo€", ChangeOutcome::CharacterNotKept},
        {"a character beyond 16 bits", "lampadinerosso", "ciao\U0001F600", "ciao\U0001F600",
         ChangeOutcome::CharacterNotKept},
        {"a Greek letter", "lampadinerosso", "alfaα", "alfaα", ChangeOutcome::CharacterNotKept},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Login::ChangePassword(c.oldPassword, c.newPassword, c.confirmation), c.outcome) << c.what;
        EXPECT_EQ(fileBytes(), FirstAccessFile) << c.what;
    }
}

// What the cipher keeps whole is stored and opens the program afterwards.
TEST_F(LoginTest, ThePasswordsTheCipherKeepsWholeOpenAfterTheChange)
{
    // 255 letters is the longest accepted length. Latin-1 accented and inverted marks are kept,
    // and "=", ";" and brackets, which mean something in ini syntax, still read back whole.
    const QString kept[] = {QString(255, u'k'), "ÿþ ÀÉ ¿?", "a=b;[c]"};
    // Each change needs the previous password as its old one, so current follows along.
    QString current = "lampadinerosso";
    for (const QString &password : kept) {
        ASSERT_EQ(Login::ChangePassword(current, password, password), ChangeOutcome::Changed)
            << password.toStdString();
        EXPECT_EQ(Login::CheckPassword(password), CheckOutcome::Accepted) << password.toStdString();
        current = password;
    }
    // After three rewrites, the [Setup] section still gives its value.
    EXPECT_EQ(IniFile::open(folder.file(FileName)).value("Setup", "Lingua"), "it");
}

}  // namespace
