#include "shared/ui/Iban.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

const QString kValid = u"L'IBAN digitato è VALIDO."_s;
const QString kWrong = u"Attenzione: l'IBAN digitato è ERRATO!"_s;
const QString kLength = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;

const QString kIban = u"IT60X0542811101000000123456"_s;
const QString kIbanInGroups = u"IT60 X054 2811 1010 0000 0123 456"_s;

// The IBAN window shown and active, as its opener leaves it, with the message
// boxes answered by the test.
class IbanTest : public ::testing::Test {
protected:
    void SetUp() override { show(u""_s); }

    void show(const QString &prefilled)
    {
        window = std::make_unique<TfrmIban>();
        window->setFieldText(prefilled);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool fieldFocused() const { return QApplication::focusWidget() == window->txtIban; }

    ScriptedMessages messages;
    std::unique_ptr<TfrmIban> window;
};

TEST_F(IbanTest, AsTheUserSeesIt)
{
    EXPECT_EQ(window->objectName(), u"frmIban"_s);
    EXPECT_EQ(window->windowTitle(), u" Controllo IBAN"_s);
    EXPECT_EQ(window->lblIstruzioni->text(), u"Immettere l'IBAN e premere il pulsante di controllo."_s);
    EXPECT_EQ(window->btnControlla->text(), u"Controlla"_s);
    EXPECT_EQ(window->btnChiudi->text(), u"Chiudi"_s);
    EXPECT_EQ(window->txtIban->accessibleName(), u"IBAN"_s);
    EXPECT_TRUE(fieldFocused()) << "the show handler gives the field the focus";
}

TEST_F(IbanTest, ReportsTheVerdictOnTheField)
{
    struct Case {
        QString field;
        MessageKind kind;
        QString message;
        bool staysOpen;
    };
    const Case cases[] = {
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
    };
    for (const Case &c : cases) {
        show(c.field);
        messages.clear();
        window->btnControlla->click();
        EXPECT_EQ(messages.kinds(), QList{c.kind}) << c.field.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.field.toStdString();
        EXPECT_EQ(window->isVisible(), c.staysOpen) << c.field.toStdString();
        if (c.staysOpen) {
            EXPECT_TRUE(fieldFocused()) << c.field.toStdString();
        }
    }
}

TEST_F(IbanTest, AnIbanPastedInGroupsOfFourIsCheckedWhole)
{
    QGuiApplication::clipboard()->setText(u" it60 x054 2811 1010 0000 0123 456"_s);
    QTest::keyClick(window->txtIban, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->txtIban->text(), kIban) << "upper case and no spaces once the keys are released";

    QTest::keyClick(window->txtIban, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window->btnControlla);
    QTest::keyClick(window->btnControlla, Qt::Key_Return);
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    EXPECT_EQ(messages.texts(), QStringList{kValid});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(IbanTest, AnIbanTypedInGroupsLosesItsSpacesAsItIsTyped)
{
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
    EXPECT_EQ(window->txtIban->text(), u"IBAN"_s + kIban);
    QTest::mouseClick(window->btnControlla, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kLength});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(fieldFocused());
}

TEST(IbanButton, OpensTheIbanCheckerWithTheTrimmedField)
{
    ScriptedMessages messages;
    ScriptedModalRunner modal;
    QString opened;
    modal.then([&](QWidget &window) {
        opened = window.findChild<QLineEdit *>(u"txtIban"_s)->text();
        window.findChild<QPushButton *>(u"btnControlla"_s)->click();
    });
    QWidget editor;
    OpenIbanChecker(&editor, u"  "_s + kIbanInGroups + u"  "_s);
    EXPECT_EQ(modal.shownClasses(), QStringList{u"TfrmIban"_s});
    EXPECT_EQ(opened, kIbanInGroups);
    EXPECT_EQ(messages.texts(), QStringList{kValid});
}

}  // namespace
