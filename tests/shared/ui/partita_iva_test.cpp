#include "shared/ui/PartitaIva.h"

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

const QString kValid = u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"_s;
const QString kWrong = u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                       u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                       u"rilasciato."_s;
const QString kLength = u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;

QString IssuedBy(const QString &office)
{
    return kValid + u"E' stato rilasciato dall'Ufficio IVA del Comune di "_s + office + u'.';
}

// The VAT window shown and active, as its opener leaves it, with the message
// boxes answered by the test.
class PartitaIvaTest : public ::testing::Test {
protected:
    void SetUp() override { show(u""_s); }

    void show(const QString &prefilled)
    {
        window = std::make_unique<TfrmPartitaIva>();
        window->setFieldText(prefilled);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool fieldFocused() const { return QApplication::focusWidget() == window->txtPartitaIva; }

    ScriptedMessages messages;
    std::unique_ptr<TfrmPartitaIva> window;
};

TEST_F(PartitaIvaTest, AsTheUserSeesIt)
{
    EXPECT_EQ(window->objectName(), u"frmPartitaIva"_s);
    EXPECT_EQ(window->windowTitle(), u" Controllo partita IVA"_s);
    EXPECT_EQ(window->lblIstruzioni->text(),
              u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s);
    EXPECT_EQ(window->btnControlla->text(), u"Controlla"_s);
    EXPECT_EQ(window->btnChiudi->text(), u"Chiudi"_s);
    EXPECT_EQ(window->txtPartitaIva->accessibleName(), u"Partita IVA"_s);
    EXPECT_TRUE(fieldFocused()) << "the show handler gives the field the focus";
}

TEST_F(PartitaIvaTest, NamesTheOfficeThatIssuedAValidNumber)
{
    struct Case {
        QString field;
        MessageKind kind;
        QString message;
        bool staysOpen;
    };
    const Case cases[] = {
        {u"00488410010"_s, MessageKind::Information, IssuedBy(u"Torino"_s), false},
        {u"00743110157"_s, MessageKind::Information, IssuedBy(u"Milano 1"_s), false},
        {u"00905811006"_s, MessageKind::Information, IssuedBy(u"Roma 2"_s), false},
        {u"04107060966"_s, MessageKind::Information, IssuedBy(u"Monza (Milano 2)"_s), false},
        {u"01234560488"_s, MessageKind::Information, IssuedBy(u"Firenze 1"_s), false},
        {u"00000001206"_s, MessageKind::Information, IssuedBy(u"Bologna 2"_s), false},
        // The check digit 0 passes; no office has the code 000.
        {u"00000000000"_s, MessageKind::Information,
         kValid + u"Il codice 000 dell'Ufficio IVA che lo ha rilasciato non è presente nell'elenco "
                  u"degli uffici conosciuti."_s,
         false},
        {u"00488410011"_s, MessageKind::Warning, kWrong, false},
        {u"00488410100"_s, MessageKind::Warning, kWrong, false},
        {u"0048841001A"_s, MessageKind::Warning, kWrong, false},  // handed over by a tax-code field
        {u"0048841001"_s, MessageKind::Warning, kLength, true},
        {u"004884100100"_s, MessageKind::Warning, kLength, true},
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

TEST_F(PartitaIvaTest, TheFieldTakesElevenDigitsOnly)
{
    QTest::keyClicks(window->txtPartitaIva, u"IT 00-488.410"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488410"_s) << "letters, spaces and signs discarded";
    QTest::keyClick(window->txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClick(window->txtPartitaIva, Qt::Key_Left);
    QTest::keyClicks(window->txtPartitaIva, u"4"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488441"_s) << "Backspace and Left still work";

    window->txtPartitaIva->clear();
    QTest::keyClicks(window->txtPartitaIva, u"004884100109"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488410010"_s) << "cut to 11";

    QTest::keyClick(window->txtPartitaIva, Qt::Key_Enter);
    ASSERT_EQ(QApplication::focusWidget(), window->btnControlla);
    QTest::keyClick(window->btnControlla, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{IssuedBy(u"Torino"_s)});
    EXPECT_FALSE(window->isVisible());
}

TEST(VatNumberButton, OpensTheVatCheckerWithTheTrimmedField)
{
    struct Case {
        QString field;
        QString prefilled;
    };
    const Case cases[] = {
        {u""_s, u""_s},
        {u"  00488410010 "_s, u"00488410010"_s},
        {u"IT00488410010"_s, u"IT00488410010"_s},
    };
    QWidget editor;
    for (const Case &c : cases) {
        ScriptedModalRunner modal;
        QString opened;
        modal.then([&](QWidget &window) {
            EXPECT_EQ(window.parent(), &editor);
            opened = window.findChild<QLineEdit *>(u"txtPartitaIva"_s)->text();
        });
        OpenVatNumberChecker(&editor, c.field);
        EXPECT_EQ(modal.shownClasses(), QStringList{u"TfrmPartitaIva"_s}) << c.field.toStdString();
        EXPECT_EQ(opened, c.prefilled) << c.field.toStdString();
    }
    EXPECT_TRUE(editor.findChildren<TfrmPartitaIva *>().isEmpty()) << "each checker freed";
}

}  // namespace
