#include "shared/ui/Carta.h"

#include "support/CheckerWindowTest.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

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

using CartaTest = CheckerWindowTest<TfrmCarta>;

TEST_F(CartaTest, AsTheUserSeesIt)
{
    expectLook({
        .objectName = u"frmCarta"_s,
        .caption = u" Controllo carta di credito"_s,
        .instructions = u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s,
        .fieldName = u"txtNumero"_s,
        .fieldLabel = u"Numero di carta di credito"_s,
    });
    EXPECT_EQ(window->txtNumero, field());
}

TEST_F(CartaTest, NamesTheTypeOfAValidCard)
{
    expectVerdicts({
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
    });
}

TEST_F(CartaTest, TheFieldTakesDigitsOnlyUpToThirty)
{
    QTest::keyClicks(window->txtNumero, u"4111 1111-1111.1111"_s);
    EXPECT_EQ(window->txtNumero->text(), u"4111111111111111"_s) << "spaces and signs discarded";

    window->txtNumero->clear();
    QTest::keyClicks(window->txtNumero, QString(32, u'1'));
    EXPECT_EQ(window->txtNumero->text(), QString(30, u'1')) << "cut to 30";

    window->txtNumero->setText(u"4111111111111111"_s);
    expectEnterChecks(Valid(u"4111111111111111"_s, u"Visa"_s));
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
    QWidget editor;
    const OpenedChecker opened = PressCheckerButton(OpenCardChecker, editor, u" 5555555555554444  "_s);
    EXPECT_EQ(opened.windowClasses, QStringList{u"TfrmCarta"_s});
    EXPECT_EQ(opened.fieldText, u"5555555555554444"_s);
}

}  // namespace
