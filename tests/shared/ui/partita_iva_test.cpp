/*
 * Tests the Italian VAT-number checker window: its look, the message kind and text it gives for
 * each number, and what its field accepts from typing. The verdict texts are built from the shared
 * constants below, so each case compares a whole message. The last test presses the VAT-number
 * button from a plain editor widget, checks that the checker opens with the field text prefilled,
 * and checks that it is freed afterwards.
 */
#include "shared/ui/PartitaIva.h"

#include "support/CheckerWindowTest.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The valid verdict ends in two line breaks, so IssuedBy and the unknown-office text can follow it
// directly.
const QString kValid = u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"_s;
const QString kWrong = u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                       u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                       u"rilasciato."_s;
const QString kLength = u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;

// Builds the whole information text for a valid number: IssuedBy("Torino") is kValid, then the
// sentence naming Torino, closed by a full stop.
QString IssuedBy(const QString &office)
{
    return kValid + u"E' stato rilasciato dall'Ufficio IVA del Comune di "_s + office + u'.';
}

using PartitaIvaTest = CheckerWindowTest<TfrmPartitaIva>;

TEST_F(PartitaIvaTest, AsTheUserSeesIt)
{
    expectLook({
        .objectName = u"frmPartitaIva"_s,
        .caption = u" Controllo partita IVA"_s,
        .instructions = u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s,
        .fieldName = u"txtPartitaIva"_s,
        .fieldLabel = u"Partita IVA"_s,
    });
    // The field the fixture finds by name must be the window's own txtPartitaIva member.
    EXPECT_EQ(window->txtPartitaIva, field());
}

TEST_F(PartitaIvaTest, NamesTheOfficeThatIssuedAValidNumber)
{
    // Each row gives a number, the message kind, the expected text and a flag; the flag is true
    // only in the three rows that expect kLength.
    expectVerdicts({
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
    });
}

TEST_F(PartitaIvaTest, TheFieldTakesElevenDigitsOnly)
{
    // Typing "IT 00-488.410" leaves "00488410": only the eight digits are kept.
    QTest::keyClicks(window->txtPartitaIva, u"IT 00-488.410"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488410"_s) << "letters, spaces and signs discarded";
    // Backspace drops the final 0, giving "0048841"; Left moves before the 1, and typing 4 there
    // gives "00488441".
    QTest::keyClick(window->txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClick(window->txtPartitaIva, Qt::Key_Left);
    QTest::keyClicks(window->txtPartitaIva, u"4"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488441"_s) << "Backspace and Left still work";

    window->txtPartitaIva->clear();
    // Twelve digits are typed and the first eleven are kept, which is the Torino number from the
    // verdict test.
    QTest::keyClicks(window->txtPartitaIva, u"004884100109"_s);
    EXPECT_EQ(window->txtPartitaIva->text(), u"00488410010"_s) << "cut to 11";

    // Pressing Enter in the field checks it and gives Torino's issued-by message.
    expectEnterChecks(IssuedBy(u"Torino"_s), Qt::Key_Enter);
}

TEST(VatNumberButton, OpensTheVatCheckerWithTheTrimmedField)
{
    struct Case {
        QString field;
        QString prefilled;
    };
    // Leading and trailing spaces are trimmed, but the IT prefix is passed on unchanged.
    const Case cases[] = {
        {u""_s, u""_s},
        {u"  00488410010 "_s, u"00488410010"_s},
        {u"IT00488410010"_s, u"IT00488410010"_s},
    };
    QWidget editor;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        const OpenedChecker opened = PressCheckerButton(OpenVatNumberChecker, editor, c.field);
        EXPECT_EQ(opened.windowClasses, QStringList{u"TfrmPartitaIva"_s});
        EXPECT_EQ(opened.fieldText, c.prefilled);
    }
    // Once the loop ends, the editor must own no checker window.
    EXPECT_TRUE(editor.findChildren<TfrmPartitaIva *>().isEmpty()) << "each checker freed";
}

}  // namespace
