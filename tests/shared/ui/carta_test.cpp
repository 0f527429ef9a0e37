#include "shared/ui/Carta.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

const QString kWrong = u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                       u"Non è quindi possibile fornire informazioni relative al tipo di carta di credito."_s;
const QString kEmpty =
    u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_s;

QString Valid(const QString &number, const QString &type)
{
    return u"Il numero di carta di credito "_s + number + u" risulta valido.\r\n\r\n"_s
        + u"La carta di credito è del tipo "_s + type + u'.';
}

// The card window shown and active, as its opener leaves it, with the
// message boxes answered by the test.
class CartaTest : public ::testing::Test {
protected:
    void SetUp() override { show(u""_s); }

    void show(const QString &prefilled)
    {
        window = std::make_unique<TfrmCarta>();
        window->setFieldText(prefilled);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool fieldFocused() const { return QApplication::focusWidget() == window->txtNumero; }

    ScriptedMessages messages;
    std::unique_ptr<TfrmCarta> window;
};

TEST_F(CartaTest, AsTheUserSeesIt)
{
    EXPECT_EQ(window->objectName(), u"frmCarta"_s);
    EXPECT_EQ(window->windowTitle(), u" Controllo carta di credito"_s);
    EXPECT_EQ(window->lblIstruzioni->text(),
              u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s);
    EXPECT_EQ(window->btnControlla->text(), u"Controlla"_s);
    EXPECT_EQ(window->btnChiudi->text(), u"Chiudi"_s);
    EXPECT_EQ(window->txtNumero->accessibleName(), u"Numero di carta di credito"_s);
    EXPECT_TRUE(fieldFocused()) << "the show handler gives the field the focus";
}

TEST_F(CartaTest, NamesTheTypeOfAValidCard)
{
    struct Case {
        QString field;
        MessageKind kind;
        QString message;
        bool staysOpen;
    };
    const Case cases[] = {
        {u"4111111111111111"_s, MessageKind::Information, Valid(u"4111111111111111"_s, u"Visa"_s), false},
        {u"4012888888881881"_s, MessageKind::Information, Valid(u"4012888888881881"_s, u"Visa"_s), false},
        {u"5555555555554444"_s, MessageKind::Information, Valid(u"5555555555554444"_s, u"MasterCard"_s), false},
        {u"6011111111111117"_s, MessageKind::Information, Valid(u"6011111111111117"_s, u"Discover"_s), false},
        {u"378282246310005"_s, MessageKind::Information,
         Valid(u"378282246310005"_s, u"American Express"_s), false},
        {u"30569309025904"_s, MessageKind::Information,
         Valid(u"30569309025904"_s, u"Diner's Club / Carte Blanche"_s), false},
        {u"3530111333300000"_s, MessageKind::Information, Valid(u"3530111333300000"_s, u"JCB"_s), false},
        // Handed over by the customer card in groups: the spaces are skipped.
        {u"4111 1111 1111 1111"_s, MessageKind::Information, Valid(u"4111 1111 1111 1111"_s, u"Visa"_s),
         false},
        {u"4111111111111112"_s, MessageKind::Warning, kWrong, false},
        // Right check digit, but no card type begins so.
        {u"3211111111111112"_s, MessageKind::Warning, kWrong, false},
        {u"7992739871300000000"_s, MessageKind::Warning, kWrong, false},
        // 21 digits, right on all of them: only the first 20 are checked.
        {u"411111111111111111117"_s, MessageKind::Warning, kWrong, false},
        {u""_s, MessageKind::Warning, kEmpty, true},
        {u"   "_s, MessageKind::Warning, kEmpty, true},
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

TEST_F(CartaTest, TheFieldTakesDigitsOnlyUpToThirty)
{
    QTest::keyClicks(window->txtNumero, u"4111 1111-1111.1111"_s);
    EXPECT_EQ(window->txtNumero->text(), u"4111111111111111"_s) << "spaces and signs discarded";

    window->txtNumero->clear();
    QTest::keyClicks(window->txtNumero, QString(32, u'1'));
    EXPECT_EQ(window->txtNumero->text(), QString(30, u'1')) << "cut to 30";

    window->txtNumero->setText(u"4111111111111111"_s);
    QTest::keyClick(window->txtNumero, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window->btnControlla);
    QTest::keyClick(window->btnControlla, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{Valid(u"4111111111111111"_s, u"Visa"_s)});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CartaTest, EscapeClosesWithoutAVerdictLikeChiudi)
{
    window->txtNumero->setText(u"4111111111111111"_s);
    QTest::keyClick(window->txtNumero, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(CardButton, OpensTheCardCheckerWithTheTrimmedField)
{
    ScriptedModalRunner modal;
    QString opened;
    modal.then([&](QWidget &window) { opened = window.findChild<QLineEdit *>(u"txtNumero"_s)->text(); });
    QWidget editor;
    OpenCardChecker(&editor, u" 5555555555554444  "_s);
    EXPECT_EQ(modal.shownClasses(), QStringList{u"TfrmCarta"_s});
    EXPECT_EQ(opened, u"5555555555554444"_s);
}

}  // namespace
