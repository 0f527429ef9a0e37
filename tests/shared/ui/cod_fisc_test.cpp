#include "shared/ui/CodFisc.h"
#include "shared/ui/PartitaIva.h"

#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;

const QString kValid = u"Il codice fiscale digitato è VALIDO."_s;
const QString kWrong = u"Attenzione: il codice fiscale digitato è ERRATO."_s;
const QString kLength = u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;

// The tax-code window shown and active, as its opener leaves it, with the
// message boxes answered by the test.
class CodFiscTest : public ::testing::Test {
protected:
    void SetUp() override { show(u""_s); }

    void show(const QString &prefilled)
    {
        window = std::make_unique<TfrmCodFisc>();
        window->setFieldText(prefilled);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool fieldFocused() const { return QApplication::focusWidget() == window->txtCodFisc; }

    ScriptedMessages messages;
    std::unique_ptr<TfrmCodFisc> window;
};

TEST_F(CodFiscTest, AsTheUserSeesIt)
{
    EXPECT_EQ(window->objectName(), u"frmCodFisc"_s);
    EXPECT_EQ(window->windowTitle(), u" Controllo codice fiscale"_s);
    EXPECT_EQ(window->lblIstruzioni->text(),
              u"Immettere il codice fiscale e premere il pulsante di controllo."_s);
    EXPECT_EQ(window->btnControlla->text(), u"Controlla"_s);
    EXPECT_EQ(window->btnChiudi->text(), u"Chiudi"_s);
    EXPECT_EQ(window->txtCodFisc->accessibleName(), u"Codice fiscale"_s);
    EXPECT_TRUE(fieldFocused()) << "the show handler gives the field the focus";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
}

TEST_F(CodFiscTest, ReportsTheVerdictOnTheField)
{
    struct Case {
        QString field;
        MessageKind kind;
        QString message;
        bool staysOpen;
    };
    const Case cases[] = {
        {u"RSSMRA85T10A562S"_s, MessageKind::Information, kValid, false},
        {u"rssmra85t10a562s"_s, MessageKind::Information, kValid, false},  // upper-cased to check
        {u"BNCLRA70A41F205E"_s, MessageKind::Information, kValid, false},
        {u"RSSMRA85T10A562T"_s, MessageKind::Warning, kWrong, false},
        {u"RSSMRA85T10A56S2"_s, MessageKind::Warning, kWrong, false},
        {u"RSSMRA85T10A562"_s, MessageKind::Warning, kLength, true},
        {u""_s, MessageKind::Warning, kLength, true},
        {u"RSSMRA85T10A562S "_s, MessageKind::Warning, kLength, true},  // not trimmed
        {u"RSSMRA85T10A562-"_s, MessageKind::Warning, kWrong, false},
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

TEST_F(CodFiscTest, TypedInLowerCaseItIsUpperCasedAndAccepted)
{
    QTest::keyClicks(window->txtCodFisc, u"rssmra"_s);
    EXPECT_EQ(window->txtCodFisc->text(), u"RSSMRA"_s) << "upper-cased at every key release";
    QTest::keyClicks(window->txtCodFisc, u"85t10a562sxy"_s);
    EXPECT_EQ(window->txtCodFisc->text(), u"RSSMRA85T10A562S"_s) << "cut to 16";

    // Enter leads to the check button, and Enter there checks.
    QTest::keyClick(window->txtCodFisc, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window->btnControlla);
    EXPECT_TRUE(messages.shown().isEmpty());
    QTest::keyClick(window->btnControlla, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{kValid});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CodFiscTest, ATextLeftTooLongIsCutOnLeavingTheField)
{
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

struct Opened {
    QString windowClass;
    QString fieldText;
};

// Presses a tax-code button over a field holding `fieldText`: the window
// the button opened and what its field held.
Opened PressTaxCodeButton(QWidget &editor, const QString &fieldText)
{
    ScriptedModalRunner modal;
    Opened opened;
    QPointer<QWidget> checker;
    modal.then([&](QWidget &window) {
        checker = &window;
        EXPECT_EQ(window.parent(), &editor) << "owned by the editor";
        const auto *field = window.findChild<QLineEdit *>(
            window.inherits("TfrmPartitaIva") ? u"txtPartitaIva"_s : u"txtCodFisc"_s);
        opened.fieldText = field ? field->text() : u"(no field)"_s;
    });
    OpenTaxCodeChecker(&editor, fieldText);
    EXPECT_EQ(modal.shownClasses().size(), 1);
    opened.windowClass = modal.shownClasses().value(0);
    EXPECT_TRUE(checker.isNull()) << "freed when it closes";
    return opened;
}

TEST(TaxCodeButton, OpensTheCheckerTheFieldCallsFor)
{
    struct Case {
        QString field;
        QString windowClass;
        QString prefilled;
    };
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
        const Opened opened = PressTaxCodeButton(editor, c.field);
        EXPECT_EQ(opened.windowClass, c.windowClass) << c.field.toStdString();
        EXPECT_EQ(opened.fieldText, c.prefilled) << c.field.toStdString();
    }
}

TEST(TaxCodeButton, TheCheckerOpenedShowsItsVerdict)
{
    ScriptedMessages messages;
    ScriptedModalRunner modal;
    modal.then([](QWidget &window) { window.findChild<QPushButton *>(u"btnControlla"_s)->click(); });
    modal.then([](QWidget &window) { window.findChild<QPushButton *>(u"btnControlla"_s)->click(); });
    QWidget editor;
    OpenTaxCodeChecker(&editor, u"RSSMRA85T10A562S"_s);
    OpenTaxCodeChecker(&editor, u"01234560488"_s);
    EXPECT_EQ(messages.texts(),
              (QStringList{kValid, u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                   u"E' stato rilasciato dall'Ufficio IVA del Comune di Firenze 1."_s}));
}

}  // namespace
