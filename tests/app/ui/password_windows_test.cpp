/*
 * Drives the login frmPassword, the start menu frmAvvio and the change window frmCambiaPassword
 * over a temporary program folder. The fixture stores the first-access password through
 * PasswordFile and TCrypt, keeps those bytes for later comparison, creates the three global
 * windows and shows the login. Its destructor destroys the globals, so each test starts with new
 * windows. ScriptedMessages records each message box instead of showing it, and Box makes those
 * records comparable. The tests check the refusal messages, which fields are emptied and focused,
 * what the accessibility tree exposes, and that the file changes only when a change succeeds.
 */
#include "app/ui/Avvio.h"
#include "app/ui/CambiaPassword.h"
#include "app/ui/Password.h"
#include "shared/core/Crypt.h"
#include "shared/core/PasswordFile.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"

#include "support/AccessibleTree.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QString FileName = u"unins000.dll"_s;

// Message texts are expected word for word. The login refusal is a Warning; the read error and
// every change-window message are Notices.
const QString WrongPassword = u"Attenzione: password errata."_s;
const QString ReadError = u"Attenzione: si è verificato un errore durante la procedura di lettura della "
                          u"password. Si consiglia di reinstallare il software."_s;
const QString Changed = u"Modifica della password completata con successo."_s;
const QString WrongOldPassword = u"Attenzione: vecchia password errata."_s;
const QString NotConfirmed = u"Attenzione: la nuova password non è stata confermata correttamente. E' "
                             u"necessario reinserire entrambi i valori."_s;
const QString TooLong = u"Attenzione: la nuova password non può superare i 255 caratteri. E' necessario "
                        u"reinserire entrambi i valori."_s;
const QString CharacterNotKept = u"Attenzione: la nuova password contiene caratteri che non è possibile "
                                 u"memorizzare, come il simbolo dell'euro. E' necessario reinserire "
                                 u"entrambi i valori."_s;
const QString ChangeError = u"Attenzione: si è verificato un errore durante la procedura di modifica della "
                            u"password. Si consiglia di reinstallare il software."_s;

// Kind and text of one recorded box, with a defaulted == so whole QLists of boxes can be compared.
struct Box {
    MessageKind kind;
    QString text;
    bool operator==(const Box &) const = default;
};

// gtest uses this to print a Box in failure messages; the kind appears as its integer value.
void PrintTo(const Box &box, std::ostream *out)
{
    *out << int(box.kind) << " \"" << box.text.toStdString() << '"';
}

// The login, the start menu and the password change over a program folder
// holding the first-access password file, written by the program's own
// classes as the build writes it; message boxes are recorded, not shown.
class PasswordWindowsTest : public ::testing::Test {
protected:
    PasswordWindowsTest()
    {
        // Written by the program's own classes rather than as literal bytes, so the fixture's file
        // has the format the build writes.
        EXPECT_TRUE(PasswordFile::write(TCrypt::Encripta(u"LAMPADINEROSSO"_s)));
        // Kept so that every test can check the file byte for byte after refusals and logins.
        firstAccessFile = folder.read(FileName);
        Forms::createGlobal(frmPassword);
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmCambiaPassword);
        frmPassword->showWindow();
    }
    // Without this, the globals from one test would remain for the next, carrying their field
    // texts and visibility.
    ~PasswordWindowsTest() override { Forms::destroyGlobals(); }

    QList<Box> boxes() const
    {
        QList<Box> shown;
        for (const ScriptedMessages::Shown &box : messages.shown())
            shown.append({*box.kind, box.text});
        return shown;
    }

    static void logIn(const QString &typed)
    {
        // Sets the field text and then presses OK. If that text leaves OK disabled, the click does
        // nothing.
        frmPassword->txtPassword->setText(typed);
        frmPassword->cmdOK->click();
    }

    // Opens the change window from the login and fills its three fields.
    static void fillChange(const QString &oldPassword, const QString &newPassword, const QString &confirmation)
    {
        // Opening the change window from the login hides the login; the three fields are filled
        // only after the window has opened.
        frmPassword->btnCambiaPassword->click();
        frmCambiaPassword->txtPasswordOld->setText(oldPassword);
        frmCambiaPassword->txtPasswordNew->setText(newPassword);
        frmCambiaPassword->txtConferma->setText(confirmation);
    }

    TempProgramFolder folder;
    QByteArray firstAccessFile;
    ScriptedMessages messages;
};

// The controls of `window` whose accessible texts hold `needle` (case
// ignored), each with what it exposes.
QStringList Exposing(QWidget *window, const QString &needle)
{
    QStringList found;
    for (const AccessibleNode &node : NodesHolding(*window, needle))
        found << (node.object ? node.object->objectName() : u"?"_s) + u": "_s + node.texts().join(u" | "_s);
    return found;
}

TEST_F(PasswordWindowsTest, TheLoginWindowSaysHowToGetInTheFirstTime)
{
    EXPECT_EQ(frmPassword->windowTitle(), " Tecnodesk - Lampadinerosso");
    const std::pair<const char *, const char *> lines[] = {
        {"lblRigo01", "E' possibile proteggere l'accesso al programma"},
        {"lblRigo02", "con una password di propria scelta."},
        {"lblRigo03", "Per il primo accesso dopo ogni installazione del software,"},
        {"lblRigo04", "usare la password \"lampadinerosso\" (senza le virgolette)."},
        {"lblRigo05", "Immettere la password e premere OK."},
    };
    for (const auto &[name, text] : lines)
        EXPECT_EQ(frmPassword->findChild<QLabel *>(name)->text(), text) << name;
    // The line giving the first-access password is the one drawn in red.
    EXPECT_EQ(frmPassword->findChild<QLabel *>("lblRigo04")->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_EQ(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(frmPassword->lblMemory->isVisible());
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
    EXPECT_FALSE(frmPassword->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(PasswordWindowsTest, TheFirstAccessPasswordOpensTheStartMenuInAnyCaseAndWithSpaces)
{
    for (const QString &typed : {u"  lampadinerosso  "_s, u"LAMPADINEROSSO"_s, u"LampadineRosso"_s}) {
        SCOPED_TRACE(typed.toStdString());
        // The menu is hidden and the login shown again before each try, so every entry starts from
        // the login.
        frmAvvio->hide();
        frmPassword->showWindow();
        logIn(typed);
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        // After a login, neither the hidden label nor the field holds any password.
        EXPECT_EQ(frmPassword->lblMemory->text(), "") << "no password is kept in a control";
        EXPECT_EQ(frmPassword->txtPassword->text(), "");
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(folder.read(FileName), firstAccessFile) << "the login never writes the file";
}

TEST_F(PasswordWindowsTest, AWrongPasswordIsRefusedAndTheFieldIsReadyForTheNextTry)
{
    frmPassword->txtPassword->setText(u"lampadinerossa"_s);
    frmPassword->txtPassword->clearFocus();
    // Return in the field submits like OK, even without the field having focus first.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);

    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, WrongPassword}}));
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), "");
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
    // The emptied field leaves OK disabled until something is typed again.
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(folder.read(FileName), firstAccessFile);
}

// Qt exposes a hidden label's text as its accessible name: a password kept
// there is read by any accessibility inspector at the login. No control of
// either window ever holds the stored password, and nothing they expose to
// assistive technology does, whatever the user tries.
TEST_F(PasswordWindowsTest, TheAccessibilityTreeNeverHoldsTheStoredPassword)
{
    // Replaces the stored password. "segreto" is then searched, case ignored, in everything the
    // windows expose.
    ASSERT_TRUE(PasswordFile::write(TCrypt::Encripta(u"SEGRETO DI BOTTEGA"_s)));
    const QString secret = u"segreto"_s;

    logIn(u"sbagliata"_s);
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, WrongPassword}}));
    EXPECT_EQ(Exposing(frmPassword, secret), QStringList());

    // Typed, it shows as bullets only.
    frmPassword->txtPassword->setText(u"segreto di bottega"_s);
    EXPECT_EQ(Exposing(frmPassword, secret), QStringList());

    // First a wrong old password, then the right one with a mismatched confirmation. Only the old
    // field was emptied by the first refusal, so the new field still holds "nuova".
    fillChange(u"sbagliata"_s, u"nuova"_s, u"nuova"_s);
    frmCambiaPassword->cmdOK->click();
    EXPECT_EQ(boxes().last(), (Box{MessageKind::Notice, WrongOldPassword}));
    frmCambiaPassword->txtPasswordOld->setText(u"segreto di bottega"_s);
    frmCambiaPassword->txtConferma->setText(u"nuove"_s);
    frmCambiaPassword->cmdOK->click();
    EXPECT_EQ(boxes().last(), (Box{MessageKind::Notice, NotConfirmed}));
    EXPECT_EQ(Exposing(frmCambiaPassword, secret), QStringList());
    frmCambiaPassword->cmdEsci->click();

    // Logging in with a different case succeeds, after which no exposed text and no field of
    // either window holds any part of the password.
    logIn(u"Segreto di bottega"_s);
    ASSERT_TRUE(frmAvvio->isVisible());
    for (QWidget *window : std::initializer_list<QWidget *>{frmPassword, frmCambiaPassword}) {
        EXPECT_EQ(Exposing(window, secret), QStringList()) << window->objectName().toStdString();
        for (QLineEdit *field : window->findChildren<QLineEdit *>())
            EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    }
}

// The case first met: the first-access password, one wrong try. The word
// is read only where the window shows it on purpose, in its caption and in
// the line that tells the user the first-access password; no control
// exposes the password alone.
TEST_F(PasswordWindowsTest, AfterAWrongTryTheFirstAccessPasswordIsOnlyInItsHint)
{
    logIn(u"lampadinerossa"_s);
    ASSERT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, WrongPassword}}));

    // Case is ignored, so the capitalised caption counts. Only the caption and the hint line may
    // hold the word.
    EXPECT_EQ(Exposing(frmPassword, u"lampadinerosso"_s),
              (QStringList{u"frmPassword:  Tecnodesk - Lampadinerosso"_s,
                           u"lblRigo04: usare la password \"lampadinerosso\" (senza le virgolette)."_s}));
    for (const AccessibleNode &node : AccessibleTree(*frmPassword)) {
        for (const QString &text : node.texts())
            EXPECT_NE(text.trimmed().compare(u"LAMPADINEROSSO"_s, Qt::CaseInsensitive), 0);
    }
}

TEST_F(PasswordWindowsTest, OKWaitsForAPasswordAndEnterDoesNothingWithoutOne)
{
    QLineEdit *field = frmPassword->txtPassword;
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    // Texts that are empty once trimmed keep OK disabled, and neither Return nor keypad Enter
    // submits them or raises a box.
    for (const QString &blank : {u""_s, u"   "_s, u"\t \t"_s}) {
        field->setText(blank);
        EXPECT_FALSE(frmPassword->cmdOK->isEnabled()) << '"' << blank.toStdString() << '"';
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(frmPassword->isVisible());

    field->clear();
    // Typed key by key, so OK is enabled by real input; keypad Enter then logs in.
    QTest::keyClicks(field, u"lampadinerosso"_s);
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(PasswordWindowsTest, WithoutAPasswordFileEveryPasswordIsWrong)
{
    // While this folder exists, Login reads it instead of the fixture's. With no file, every try
    // is simply a wrong password, not a read error, and no file is created.
    TempProgramFolder empty;
    for (const QString &typed : {u"lampadinerosso"_s, u"x"_s}) {
        logIn(typed);
        EXPECT_FALSE(frmAvvio->isVisible());
    }
    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Warning, WrongPassword}, {MessageKind::Warning, WrongPassword}}));
    EXPECT_FALSE(empty.exists(FileName));
}

TEST_F(PasswordWindowsTest, ADamagedPasswordFileGivesTheReadErrorAndLeavesTheWindowAsItWas)
{
    // A value that is not hexadecimal gives the read error as a Notice. The typed text stays in
    // the field and the file is not touched.
    const QByteArray damaged = "[Accesso]\r\nValore=30C51A49617D9ZZB\r\n";
    folder.write(FileName, damaged);
    logIn(u"lampadinerosso"_s);

    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Notice, ReadError}}));
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), "lampadinerosso");
    EXPECT_EQ(folder.read(FileName), damaged);
}

TEST_F(PasswordWindowsTest, AChangeStoresTheNewPasswordAndGoesBackToTheLogin)
{
    // The new password is trimmed before it is compared, so it equals the confirmation, which has
    // no spaces.
    fillChange(u"lampadinerosso"_s, u"  Nuova parola "_s, u"Nuova parola"_s);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    frmCambiaPassword->cmdOK->click();

    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Notice, Changed}}));
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), "");
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
    // The new file holds only the [Accesso] section, with a byte-order mark, LF line ends and a
    // blank line at the end.
    EXPECT_EQ(folder.read(FileName),
              "\xEF\xBB\xBF[Accesso]\nValore=" + TCrypt::Encripta(u"NUOVA PAROLA"_s).toLatin1() + "\n\n");

    // The first-access password no longer opens the menu; the new one does, typed in lower case.
    logIn(u"lampadinerosso"_s);
    EXPECT_FALSE(frmAvvio->isVisible());
    logIn(u"nuova parola"_s);
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(PasswordWindowsTest, AChangeKeepsEveryOtherSectionOfThePasswordFile)
{
    // A section before [Accesso] and a key after Valore. The change rewrites only Valore, keeps
    // the rest in order and turns CRLF into LF.
    const QByteArray file = "[Setup]\r\nLingua=it\r\n[Accesso]\r\nValore=30C51A49617D931BDCAE1DD07E33\r\n"
                            "Data=2024\r\n";
    folder.write(FileName, file);
    fillChange(u"lampadinerosso"_s, u"alfa"_s, u"alfa"_s);
    frmCambiaPassword->cmdOK->click();

    EXPECT_EQ(folder.read(FileName), "\xEF\xBB\xBF[Setup]\nLingua=it\n\n[Accesso]\nValore="
                                         + TCrypt::Encripta(u"ALFA"_s).toLatin1() + "\nData=2024\n\n");
}

// Each refusal: its box, the fields it empties, where the focus goes, and
// the file left as it was. The window stays open.
TEST_F(PasswordWindowsTest, EachRefusedChangeSaysWhyAndStoresNothing)
{
    struct Case {
        const char *what;
        QString oldPassword;
        QString newPassword;
        QString confirmation;
        Box box;
        QStringList emptied;
        QString focused;
    };
    // One character over the 255 limit.
    const QString longest(256, u'x');
    const std::vector<Case> cases = {
        {"wrong old password", u"lampadinerossa"_s, u"nuova"_s, u"nuova"_s,
         {MessageKind::Notice, WrongOldPassword}, {u"txtPasswordOld"_s}, u"txtPasswordOld"_s},
        {"confirmation differs in case", u"lampadinerosso"_s, u"nuova"_s, u"Nuova"_s,
         {MessageKind::Notice, NotConfirmed}, {u"txtPasswordNew"_s, u"txtConferma"_s}, u"txtPasswordNew"_s},
        {"more than 255 characters", u"lampadinerosso"_s, longest, longest,
         {MessageKind::Notice, TooLong}, {u"txtPasswordNew"_s, u"txtConferma"_s}, u"txtPasswordNew"_s},
        {"a character above U+00FF", u"lampadinerosso"_s, u"costo€"_s, u"costo€"_s,
         {MessageKind::Notice, CharacterNotKept}, {u"txtPasswordNew"_s, u"txtConferma"_s},
         u"txtPasswordNew"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh: old boxes are dropped, the change window is hidden, the login
        // is shown again, and fillChange reopens the change window.
        messages.clear();
        frmCambiaPassword->hide();
        frmPassword->showWindow();
        fillChange(c.oldPassword, c.newPassword, c.confirmation);
        frmCambiaPassword->cmdOK->click();

        EXPECT_EQ(boxes(), QList<Box>{c.box});
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        // A wrong old password empties only its own field. The other refusals empty both new
        // fields and keep the old one.
        for (QLineEdit *field : frmCambiaPassword->findChildren<QLineEdit *>()) {
            const bool emptied = c.emptied.contains(field->objectName());
            EXPECT_EQ(field->text().isEmpty(), emptied) << field->objectName().toStdString();
        }
        // The focus goes to the first emptied field, so the user can retype there straight away.
        EXPECT_EQ(frmCambiaPassword->focusWidget()->objectName(), c.focused);
        EXPECT_EQ(frmCambiaPassword->lblMemory->text(), "") << "no password is kept in a control";
        EXPECT_EQ(folder.read(FileName), firstAccessFile);
    }
}

TEST_F(PasswordWindowsTest, ADamagedPasswordFileGivesTheChangeErrorAndTheWindowStaysAsItWas)
{
    // "ZZ" is not hexadecimal, so reading fails during the change. Every field keeps its text and
    // the file is left as it was.
    const QByteArray damaged = "[Accesso]\r\nValore=ZZ\r\n";
    folder.write(FileName, damaged);
    fillChange(u"lampadinerosso"_s, u"nuova"_s, u"nuova"_s);
    frmCambiaPassword->cmdOK->click();

    EXPECT_EQ(boxes(), (QList<Box>{{MessageKind::Notice, ChangeError}}));
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), "lampadinerosso");
    EXPECT_EQ(frmCambiaPassword->txtConferma->text(), "nuova");
    EXPECT_EQ(folder.read(FileName), damaged);
}

TEST_F(PasswordWindowsTest, TheChangeWindowStartsEmptyWaitsForThreeFieldsAndEnterGoesRound)
{
    fillChange(u"a"_s, u"b"_s, u"c"_s);
    // Fields and label are filled, the window is closed and then reopened; opening must empty all
    // of them again.
    frmCambiaPassword->lblMemory->setText(u"LAMPADINEROSSO"_s);
    frmCambiaPassword->cmdEsci->click();
    frmPassword->btnCambiaPassword->click();

    QLineEdit *fields[] = {frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew,
                           frmCambiaPassword->txtConferma};
    for (QLineEdit *field : fields) {
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        // Each field carries a FieldBehaviour with a glow effect attached.
        ASSERT_NE(FieldBehaviour::of(field), nullptr);
        EXPECT_NE(FieldBehaviour::of(field)->glow(), nullptr);
    }
    EXPECT_EQ(frmCambiaPassword->lblMemory->text(), "");
    EXPECT_EQ(frmCambiaPassword->focusWidget(), fields[0]);
    EXPECT_EQ(frmCambiaPassword->windowTitle(), " Modifica Password");
    EXPECT_EQ(frmCambiaPassword->cmdEsci->text(), "Chiudi");

    // OK is enabled only when all three fields hold text that is not blank once trimmed.
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    fields[0]->setText(u"vecchia"_s);
    fields[1]->setText(u"nuova"_s);
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    fields[2]->setText(u"  "_s);
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    fields[2]->setText(u"nuova"_s);
    EXPECT_TRUE(frmCambiaPassword->cmdOK->isEnabled());

    // Enter moves on round the three fields and never presses OK.
    fields[0]->setFocus();
    // The focus moves to fields[step % 3]: step 1 goes to the new field, step 2 to the
    // confirmation, and step 3 back to the old field.
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(frmCambiaPassword->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(frmCambiaPassword->focusWidget(), fields[step % 3]) << step;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
