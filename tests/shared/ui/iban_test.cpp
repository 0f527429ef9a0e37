/*
 * Checks the IBAN checker window through the shared CheckerWindowTest fixture: its look, the
 * message given for each kind of input, and how pasted or typed groups of four are joined. It also
 * checks that a text too long is reported by length, and that the editor's button opens the
 * checker with the field trimmed.
 */
#include "shared/ui/Iban.h"

#include "support/CheckerWindowTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QString kValid = u"L'IBAN digitato è VALIDO."_s;
const QString kWrong = u"Attenzione: l'IBAN digitato è ERRATO!"_s;
const QString kLength = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;

// A valid IBAN of 27 characters; the other cases below change one character of it, or its length.
const QString kIban = u"IT60X0542811101000000123456"_s;
// The same IBAN written in groups of four, as a customer card holds it.
const QString kIbanInGroups = u"IT60 X054 2811 1010 0000 0123 456"_s;

using IbanTest = CheckerWindowTest<TfrmIban>;

TEST_F(IbanTest, AsTheUserSeesIt)
{
    expectLook({
        .objectName = u"frmIban"_s,
        .caption = u" Controllo IBAN"_s,
        .instructions = u"Immettere l'IBAN e premere il pulsante di controllo."_s,
        .fieldName = u"txtIban"_s,
        .fieldLabel = u"IBAN"_s,
    });
    EXPECT_EQ(window->txtIban, field());
}

TEST_F(IbanTest, ReportsTheVerdictOnTheField)
{
    // IT61 and a last digit 7 break the check digits, and a trailing "-" keeps 27 characters, so
    // these read as wrong. A length of 26 or 28 and an empty field get the length message instead.
    // The last column is true only for those length rows.
    expectVerdicts({
        {kIban, MessageKind::Information, kValid, false},
        {u"IT40S0542811101000000123456"_s, MessageKind::Information, kValid, false},
        {u"it60x0542811101000000123456"_s, MessageKind::Information, kValid, false},
        // Handed over by the customer card as it is written there.
        {kIbanInGroups, MessageKind::Information, kValid, false},
        {u"IT61X0542811101000000123456"_s, MessageKind::Warning, kWrong, false},
        {u"IT60X0542811101000000123457"_s, MessageKind::Warning, kWrong, false},
        {u"IT60X054281110100000012345-"_s, MessageKind::Warning, kWrong, false},
        {u"IT60X054281110100000012345"_s, MessageKind::Warning, kLength, true},
        {u"IT60X05428111010000001234567"_s, MessageKind::Warning, kLength, true},
        {u"DE89370400440532013000"_s, MessageKind::Warning, kLength, true},
        {u""_s, MessageKind::Warning, kLength, true},
    });
}

TEST_F(IbanTest, AnIbanPastedInGroupsOfFourIsCheckedWhole)
{
    // A leading space and lower case are pasted too; both must be gone once Ctrl+V has been
    // handled.
    QGuiApplication::clipboard()->setText(u" it60 x054 2811 1010 0000 0123 456"_s);
    QTest::keyClick(window->txtIban, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->txtIban->text(), kIban) << "upper case and no spaces once the keys are released";

    expectEnterChecks(kValid);
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
}

TEST_F(IbanTest, AnIbanTypedInGroupsLosesItsSpacesAsItIsTyped)
{
    // Each typed space is dropped at once and letters turn upper case, so "it60 x054 " leaves
    // "IT60X054".
    QTest::keyClicks(window->txtIban, u"it60 x054 "_s);
    EXPECT_EQ(window->txtIban->text(), u"IT60X054"_s);
    QTest::keyClicks(window->txtIban, u"2811 1010 0000 0123 456"_s);
    EXPECT_EQ(window->txtIban->text(), kIban);
    QTest::mouseClick(window->btnControlla, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kValid});
}

TEST_F(IbanTest, ATextTooLongIsToldSoRatherThanCutAndCalledWrong)
{
    // An account copied with its "IBAN" heading: too long for an IBAN, so
    // the user hears about the length and can mend it in the open window.
    QTest::keyClicks(window->txtIban, u"IBAN "_s + kIbanInGroups);
    // The heading's space is dropped but its letters stay: "IBAN" plus 27 characters gives 31,
    // which brings the length message rather than a wrong verdict.
    EXPECT_EQ(window->txtIban->text(), u"IBAN"_s + kIban);
    QTest::mouseClick(window->btnControlla, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kLength});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(fieldFocused());
}

TEST(IbanButton, OpensTheIbanCheckerWithTheTrimmedField)
{
    ScriptedMessages messages;
    QWidget editor;
    // Two spaces are added on each side. The checker's field shows the grouped text with the outer
    // spaces gone and the inner ones kept.
    const OpenedChecker opened =
        PressCheckerButton(OpenIbanChecker, editor, u"  "_s + kIbanInGroups + u"  "_s, ClickControlla);
    EXPECT_EQ(opened.windowClasses, QStringList{u"TfrmIban"_s});
    EXPECT_EQ(opened.fieldText, kIbanInGroups);
    EXPECT_EQ(messages.texts(), QStringList{kValid});
}

}  // namespace
