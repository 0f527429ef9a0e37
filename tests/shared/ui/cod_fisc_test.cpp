/*
 * Drives the fiscal-code checker window through CheckerWindowTest. It checks how the window looks,
 * which message each entered text brings, and the upper-casing and 16-character cut on key release
 * or on leaving the field. It also checks that Chiudi closes without a message. The last two tests
 * press the editors' tax-code button through PressCheckerButton, check which checker it opens with
 * what prefilled text, and check that the opened checker gives its verdict.
 */
#include "shared/ui/CodFisc.h"
#include "shared/ui/PartitaIva.h"

#include "support/CheckerWindowTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QString kValid = u"Il codice fiscale digitato è VALIDO."_s;
const QString kWrong = u"Attenzione: il codice fiscale digitato è ERRATO."_s;
const QString kLength = u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;

using CodFiscTest = CheckerWindowTest<TfrmCodFisc>;

TEST_F(CodFiscTest, AsTheUserSeesIt)
{
    expectLook({
        .objectName = u"frmCodFisc"_s,
        .caption = u" Controllo codice fiscale"_s,
        .instructions = u"Immettere il codice fiscale e premere il pulsante di controllo."_s,
        .fieldName = u"txtCodFisc"_s,
        .fieldLabel = u"Codice fiscale"_s,
    });
    EXPECT_EQ(window->txtCodFisc, field());
}

TEST_F(CodFiscTest, ReportsTheVerdictOnTheField)
{
    // Each row gives the entered text, the expected message kind and text, and a flag that is true
    // on exactly the rows that break the 16-character length rule. A trailing space counts toward
    // the length. A text of the right length with a wrong or non-alphanumeric character gets the
    // ERRATO text instead.
    expectVerdicts({
        {u"RSSMRA85T10A562S"_s, MessageKind::Information, kValid, false},
        {u"rssmra85t10a562s"_s, MessageKind::Information, kValid, false},  // upper-cased to check
        {u"BNCLRA70A41F205E"_s, MessageKind::Information, kValid, false},
        {u"RSSMRA85T10A562T"_s, MessageKind::Warning, kWrong, false},
        {u"RSSMRA85T10A56S2"_s, MessageKind::Warning, kWrong, false},
        {u"RSSMRA85T10A562"_s, MessageKind::Warning, kLength, true},
        {u""_s, MessageKind::Warning, kLength, true},
        {u"RSSMRA85T10A562S "_s, MessageKind::Warning, kLength, true},  // not trimmed
        {u"RSSMRA85T10A562-"_s, MessageKind::Warning, kWrong, false},
    });
}

TEST_F(CodFiscTest, TypedInLowerCaseItIsUpperCasedAndAccepted)
{
    QTest::keyClicks(window->txtCodFisc, u"rssmra"_s);
    EXPECT_EQ(window->txtCodFisc->text(), u"RSSMRA"_s) << "upper-cased at every key release";
    // Twelve more characters make eighteen, and the field keeps the first sixteen, dropping "xy".
    QTest::keyClicks(window->txtCodFisc, u"85t10a562sxy"_s);
    EXPECT_EQ(window->txtCodFisc->text(), u"RSSMRA85T10A562S"_s) << "cut to 16";
    expectEnterChecks(kValid);
}

TEST_F(CodFiscTest, ATextLeftTooLongIsCutOnLeavingTheField)
{
    // The nineteen-character text is not typed, so no key release cuts it; pressing Controlla must
    // leave it at sixteen characters before the verdict.
    show(u"RSSMRA85T10A562SXYZ"_s);
    QTest::mouseClick(window->btnControlla, Qt::LeftButton);
    EXPECT_EQ(window->txtCodFisc->text(), u"RSSMRA85T10A562S"_s);
    EXPECT_EQ(messages.texts(), QStringList{kValid});
}

TEST_F(CodFiscTest, ChiudiClosesWithoutAVerdict)
{
    window->txtCodFisc->setText(u"RSSMRA85T10A562S"_s);
    window->btnChiudi->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// ---- The tax-code buttons of the editors

TEST(TaxCodeButton, OpensTheCheckerTheFieldCallsFor)
{
    struct Case {
        QString field;
        QString windowClass;
        QString prefilled;
    };
    // A blank or space-only field opens the fiscal-code checker empty. A trimmed text made only of
    // digits, of any length (even "123"), goes to the VAT-number checker. A country prefix or any
    // non-digit keeps the fiscal-code checker. The prefill is trimmed but not upper-cased.
    const Case cases[] = {
        {u""_s, u"TfrmCodFisc"_s, u""_s},
        {u"   "_s, u"TfrmCodFisc"_s, u""_s},
        {u"  rssmra85t10a562s "_s, u"TfrmCodFisc"_s, u"rssmra85t10a562s"_s},
        {u" 00488410010 "_s, u"TfrmPartitaIva"_s, u"00488410010"_s},
        {u"123"_s, u"TfrmPartitaIva"_s, u"123"_s},
        {u"IT00488410010"_s, u"TfrmCodFisc"_s, u"IT00488410010"_s},
        {u"0048841001-"_s, u"TfrmCodFisc"_s, u"0048841001-"_s},
    };
    QWidget editor;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        const OpenedChecker opened = PressCheckerButton(OpenTaxCodeChecker, editor, c.field);
        EXPECT_EQ(opened.windowClasses, QStringList{c.windowClass});
        EXPECT_EQ(opened.fieldText, c.prefilled);
    }
}

TEST(TaxCodeButton, TheCheckerOpenedShowsItsVerdict)
{
    ScriptedMessages messages;
    QWidget editor;
    PressCheckerButton(OpenTaxCodeChecker, editor, u"RSSMRA85T10A562S"_s, ClickControlla);
    PressCheckerButton(OpenTaxCodeChecker, editor, u"01234560488"_s, ClickControlla);
    EXPECT_EQ(messages.texts(),
              (QStringList{kValid, u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                   u"E' stato rilasciato dall'Ufficio IVA del Comune di Firenze 1."_s}));
}

}  // namespace
