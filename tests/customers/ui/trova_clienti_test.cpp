/*
 * Tests for the customer finder window, used both as a plain search and as a picker that hands a
 * chosen card to one of six caller windows, chosen by the key text in its lblMemory label. SetUp
 * creates the six callers as global windows, builds their controls and checks that the customer
 * editor has every control its entry in CustomerLists::PickerCallers names. The tests fill the
 * callers with the sentinel "prima", search a temporary archive and double click a line. They then
 * compare snapshots of every named control of every caller with what CustomerLists::PickerHandBack
 * says should change. TearDown destroys the globals, so each test starts from fresh windows.
 */
#include "contracts/ui/Contratti.h"
#include "customers/core/CustomerLists.h"
#include "customers/ui/Anagrafica.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/ui/Lavoro.h"

#include "customers/CustomerCards.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The six windows the snapshot covers. A write into a window outside this list would go unseen by
// the snapshot comparisons.
const QStringList Callers{"frmAnagrafica", "frmPreventivi", "frmRicevute", "frmFatture", "frmLavoro", "frmContratti"};

// Every control of the six callers that the picker may write, with what it
// shows: "frmFatture/txtCliente" -> "Rossi Mario".
using Snapshot = QMap<QString, QString>;

// Walks every named descendant widget of each caller. Unnamed widgets are skipped because they
// cannot be keyed as window/control.
Snapshot TakeSnapshot()
{
    Snapshot shown;
    for (const QString &window : Callers) {
        for (QWidget *control : Forms::global(window)->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty())
                shown.insert(window + u'/' + control->objectName(), RecordEditor::textOf(control));
        }
    }
    return shown;
}

// A control the window lacks gives "<missing>", so a wrong name fails the check readably instead
// of dereferencing null.
QString TextOf(QStringView window, const QString &control)
{
    QWidget *widget = Forms::control(window, control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

class CustomerPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All six callers must exist before any pick, since the key of a search may target any of
        // them.
        Forms::createGlobal(frmAnagrafica);
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmRicevute);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmLavoro);
        Forms::createGlobal(frmContratti);
        // Controls are put up on the first showing or the first look-up by
        // name through Forms; the test reads them straight away.
        for (GlobalWindow *window : Forms::globals())
            window->ensureBuilt();
        // The customer editor has a control of the kind the load expects
        // for every field of the card, and its position label.
        const CustomerLists::PickerCaller &editor = CustomerLists::PickerCallers().first();
        // The first entry of PickerCallers() is taken as the customer editor's. Each control it
        // writes must exist, controls named chk must be real check boxes, and controls named lbl
        // must start hidden.
        for (const CustomerLists::PickerWrite &write : editor.writes) {
            QWidget *control = frmAnagrafica->findChild<QWidget *>(write.control);
            ASSERT_NE(control, nullptr) << write.control.toStdString();
            if (write.control.startsWith(u"chk")) {
                EXPECT_NE(qobject_cast<QCheckBox *>(control), nullptr) << write.control.toStdString();
            }
            if (write.control.startsWith(u"lbl")) {
                EXPECT_TRUE(control->isHidden()) << write.control.toStdString();
            }
        }
        // The label that receives the card's 1-based place in the archive.
        ASSERT_NE(frmAnagrafica->findChild<QLabel *>("lblPosizione"), nullptr);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // Every control the picker can write, in every caller, shows "prima";
    // the marks the opposite of the full card's.
    static void fillCallersWithOldValues()
    {
        // The sentinel "prima" lets a snapshot tell the controls a pick wrote from those it left
        // alone.
        for (const CustomerLists::PickerCaller &caller : CustomerLists::PickerCallers()) {
            for (const CustomerLists::PickerWrite &write : caller.writes)
                RecordEditor::setTextOf(Forms::control(caller.window, write.control), QStringLiteral("prima"));
        }
        RecordEditor::setTextOf(Forms::control(u"frmAnagrafica", "lblPosizione"), QStringLiteral("prima"));
        RecordEditor::setTextOf(Forms::control(u"frmAnagrafica", "chkRicontatta"), QStringLiteral("No"));
        RecordEditor::setTextOf(Forms::control(u"frmAnagrafica", "chkPubblicita"), QStringLiteral("Sì"));
    }

    // A picker opened with the key and searched with the criteria given.
    std::unique_ptr<TfrmTrovaClienti> search(const QString &key,
                                             const QList<std::pair<QString, QString>> &criteria = {})
    {
        // The key is set in lblMemory before the search, where a caller's button puts it for the
        // finder to read.
        auto picker = std::make_unique<TfrmTrovaClienti>();
        picker->lblMemory->setText(key);
        picker->show();
        // Each criterion names a line edit of the finder by object name and the text typed into
        // it.
        for (const auto &[control, text] : criteria)
            picker->findChild<QLineEdit *>(control)->setText(text);
        picker->btnCercaClick();
        return picker;
    }

    // The chosen line of a picker searched for the code handed to `key`.
    void pick(const QString &key, const QString &code, int row = 0)
    {
        auto picker = search(key, {{"txtCodCliente", code}});
        // The row must lie within the result. The assert stops the test instead of selecting past
        // the end.
        ASSERT_GT(picker->lines().size(), row) << code.toStdString();
        picker->selectRow(row);
        // The picker hides after the double click whether or not any caller matched its key.
        picker->lstRecordsDblClick();
        EXPECT_FALSE(picker->isVisible());
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(CustomerPickerTest, TheFinderListsTheCardsHoldingEveryFilledCriterion)
{
    // milan has a lowercase name and another city, to probe matching that ignores case and looks
    // for the text anywhere in a field.
    TSchedaCliente milan = CustomerCards::Listed("CL-0007", "bianchi anna", "ufficio", "PC-7");
    milan.Citta = QStringLiteral("Milano");
    folder.write("Clienti.pro", CustomerCards::Archive({TSchedaCliente::blankCard(), CustomerCards::Full(), milan}));
    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList codes;  // the lines' first words, in list order
        QString filled;
    };
    // filled is the count of non-blank criteria shown in lblConta, so a criterion of only spaces
    // counts as empty and filters nothing. Matching ignores case and looks for the text inside the
    // field: "ross" finds Rossi, "BIANCHI" finds "bianchi anna", "cl-00" finds both coded cards.
    // Every filled criterion must match, so Roma together with bianchi finds nothing. With no
    // criteria all three cards are listed, the blank card under SCHEDA, in code order.
    const Case cases[] = {
        {{}, {"CL-0007", "CL-0042", "SCHEDA"}, "0"},
        {{{"txtPartitaIva", "   "}}, {"CL-0007", "CL-0042", "SCHEDA"}, "0"},
        {{{"txtCodCliente", "cl-00"}}, {"CL-0007", "CL-0042"}, "1"},
        {{{"txtCliente", "ross"}}, {"CL-0042"}, "1"},
        {{{"txtCliente", "BIANCHI"}}, {"CL-0007"}, "1"},
        {{{"txtCitta", "roma"}, {"txtCodice", "nb-"}}, {"CL-0042"}, "2"},
        {{{"txtCitta", "roma"}, {"txtCliente", "bianchi"}}, {}, "2"},
        {{{"txtZona", "cent"}, {"txtCodFisc", "rssmra"}, {"txtPartitaIva", "0123"}, {"txtMarca", "aria 14"},
          {"txtQuestioni", "rivedere"}},
         {"CL-0042"},
         "5"},
        {{{"txtNote", "scheda disponibile"}}, {"SCHEDA"}, "1"},
    };
    for (const Case &c : cases) {
        auto picker = search("anagrafica", c.criteria);
        QStringList codes;
        for (const QString &line : picker->lines())
            codes.append(line.section(u' ', 0, 0));
        // The failure message names the case by the text of its first criterion.
        EXPECT_EQ(codes, c.codes) << c.criteria.value(0).second.toStdString();
        EXPECT_EQ(picker->lblConta->text(), c.filled);
        // The found-count sentence uses the number of listed lines, zero included.
        EXPECT_EQ(picker->lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.codes.size()));
        EXPECT_TRUE(picker->panAvvio->isHidden());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The chosen card reaches the controls of the caller of the key, and no
// other control of any caller changes.
TEST_F(CustomerPickerTest, EachKeyWritesItsCallersControlsAndNoOther)
{
    const TSchedaCliente full = CustomerCards::Full();
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Listed("CL-0001", "Verdi"), full}));
    struct Case {
        QString key;
        QString window;  // empty: nothing written
    };
    // Keys are matched after trimming but with case kept: " fatture " reaches the invoices, while
    // "Lavoro", "FATTURE" and the empty key reach no caller, though the picker still closes.
    const Case cases[] = {
        {"anagrafica", "frmAnagrafica"}, {"preventivi", "frmPreventivi"}, {"ricevute", "frmRicevute"},
        {"fatture", "frmFatture"},       {" fatture ", "frmFatture"},     {"lavoro", "frmLavoro"},
        {"contratti", "frmContratti"},   {"Lavoro", ""},                  {"FATTURE", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        fillCallersWithOldValues();
        const Snapshot before = TakeSnapshot();
        // CL-0042 is the second card in the archive, which is why the hand-back model below is
        // asked for position 2.
        pick(c.key, "CL-0042");

        Snapshot expected = before;
        if (!c.window.isEmpty()) {
            // The expected writes come from the same hand-back table. Each must name a control the
            // snapshot already holds for that caller.
            const auto written = CustomerLists::PickerHandBack(c.key, full, 2);
            ASSERT_TRUE(written.has_value());
            for (const ListLines::ControlWrite &write : written->writes) {
                const QString name = c.window + u'/' + write.control;
                ASSERT_TRUE(expected.contains(name)) << name.toStdString();
                expected[name] = write.text;
            }
        }
        // Every control in the after snapshot is compared. A key missing from expected compares
        // against an empty string.
        const Snapshot after = TakeSnapshot();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            EXPECT_EQ(it.value(), expected.value(it.key())) << c.key.toStdString() << ": " << it.key().toStdString();
    }
    // Spot checks of what the table above says, as the user sees it.
    fillCallersWithOldValues();
    pick("anagrafica", "CL-0042");
    EXPECT_EQ(TextOf(u"frmAnagrafica", "txtIban"), "IT60X0542811101000000123456");
    EXPECT_EQ(TextOf(u"frmAnagrafica", "chkRicontatta"), "Sì");
    EXPECT_EQ(TextOf(u"frmAnagrafica", "chkPubblicita"), "No");
    EXPECT_EQ(TextOf(u"frmAnagrafica", "lblDesc03"), "Foto");
    EXPECT_EQ(TextOf(u"frmAnagrafica", "lblPosizione"), "2");
    // A sentinel in a control the customer pick must leave alone.
    RecordEditor::setTextOf(Forms::control(u"frmLavoro", "txtAccessori"), QStringLiteral("prima"));
    pick("lavoro", "CL-0042");
    EXPECT_EQ(TextOf(u"frmLavoro", "txtProvCliente"), "RM");
    EXPECT_EQ(TextOf(u"frmLavoro", "txtEmail"), "mario.rossi@example.it");
    EXPECT_EQ(TextOf(u"frmLavoro", "txtAccessori"), "prima") << "the computer picker's own field";
    pick("contratti", "CL-0042");
    EXPECT_EQ(TextOf(u"frmContratti", "txtProv"), "RM");
    // The card's attachment does not reach the contract's lblFile01.
    EXPECT_EQ(TextOf(u"frmContratti", "lblFile01"), "") << "the contract's attachments stay";
}

TEST_F(CustomerPickerTest, OfEqualLinesTheLaterCardIsTakenWithItsNumber)
{
    // first and last share every field the list line shows, so their lines are equal. Only the
    // note and street tell which one was loaded.
    TSchedaCliente first = CustomerCards::Listed("CL-0099", "Neri Paolo", "casa", "PC-1");
    first.Note = QStringLiteral("prima scheda");
    first.Via = QStringLiteral("Via Vecchia 1");
    TSchedaCliente last = first;
    last.Note = QStringLiteral("ultima scheda");
    last.Via = QStringLiteral("Via Nuova 2");
    folder.write("Clienti.pro", CustomerCards::Archive({first, CustomerCards::Full(), last}));
    // Either of the two equal rows loads the later card, at archive position 3.
    for (const int row : {0, 1}) {
        fillCallersWithOldValues();
        {
            // Scoped so this picker is destroyed before pick opens another.
            auto picker = search("anagrafica", {{"txtCodCliente", "CL-0099"}});
            ASSERT_EQ(picker->lines().size(), 2);
            EXPECT_EQ(picker->lines()[0], picker->lines()[1]);
        }
        pick("anagrafica", "CL-0099", row);
        EXPECT_EQ(TextOf(u"frmAnagrafica", "txtNote"), "ultima scheda");
        EXPECT_EQ(TextOf(u"frmAnagrafica", "lblPosizione"), "3");
        pick("fatture", "CL-0099", row);
        EXPECT_EQ(TextOf(u"frmFatture", "txtViaCliente"), "Via Nuova 2");
    }
}

TEST_F(CustomerPickerTest, ABlankCardIntoADocumentEmptiesItsCustomer)
{
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Full(), TSchedaCliente::blankCard()}));
    pick("ricevute", "CL-0042");
    EXPECT_EQ(TextOf(u"frmRicevute", "txtCliente"), "Rossi Mario");
    EXPECT_EQ(TextOf(u"frmRicevute", "memDisco"), "SSD 1 TB");

    // The blank card is found through the code it lists under.
    pick("ricevute", "SCHEDA VUOTA");
    // Every customer and computer field of the receipt is emptied, not left with Rossi's values.
    for (const char *control : {"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente",
                                   "txtCodFiscCliente", "txtIvaCliente", "memCodice", "memMarca", "memOS",
                                   "memProcessore", "memRAM", "memDisco"})
        EXPECT_EQ(TextOf(u"frmRicevute", QString::fromLatin1(control)), "") << control;
}

TEST_F(CustomerPickerTest, ADoubleClickWithNoLineOrInAnEmptyListClosesAndWritesNothing)
{
    fillCallersWithOldValues();
    const Snapshot before = TakeSnapshot();
    {
        // First case: a missing archive lists nothing. Second case below: a listed card but no
        // selected line.
        auto empty = search("fatture");
        EXPECT_TRUE(empty->lines().isEmpty());
        empty->lstRecordsDblClick();
        EXPECT_FALSE(empty->isVisible());
    }
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Full()}));
    auto none = search("fatture");
    none->lstRecordsDblClick();
    EXPECT_FALSE(none->isVisible());
    // Neither double click changed any control of any caller.
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CustomerPickerTest, AnArchiveThatCannotBeOpenedStopsTheSearchWithANotice)
{
    // A folder placed where the archive file goes makes the open fail.
    folder.blockWithFolder("Clienti.pro");
    auto picker = search("fatture", {{"txtCliente", "rossi"}});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    // The start panel stays up and the result container hidden, so no list is shown.
    EXPECT_FALSE(picker->panAvvio->isHidden());
    EXPECT_TRUE(picker->panContainer->isHidden());
}

TEST_F(CustomerPickerTest, AFixedWindowCentredOnTheScreenWithNoTitleBarButtons)
{
    // The opener is moved to the corner, so centring over it and centring on the screen would land
    // in different places.
    frmFatture->move(0, 0);
    TfrmTrovaClienti picker(frmFatture);
    picker.show();
    const QPoint centre = picker.screen()->availableGeometry().center();
    // Allows one pixel for rounding when halving the sizes.
    EXPECT_LE((picker.frameGeometry().center() - centre).manhattanLength(), 1) << "not over its opener";
    EXPECT_EQ(picker.windowTitle(), " Trova Clienti in archivio");
    EXPECT_EQ(picker.minimumSize(), QSize(862, 560));
    EXPECT_EQ(picker.maximumSize(), QSize(862, 560));
    EXPECT_FALSE(picker.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(picker.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Each caller not built yet has its customer command: a click opens a fresh
// picker with the caller's key, and the chosen customer lands in the caller.
TEST_F(CustomerPickerTest, EachCallersButtonOpensThePickerWithItsKey)
{
    // Only the full card matches "rossi", so the search must list exactly one line.
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Listed("CL-0001", "Verdi"), CustomerCards::Full()}));
    struct Case {
        QString window;
        QString button;
        QString key;
        QString provinceControl;
    };
    const Case cases[] = {
        {"frmPreventivi", "impCliente", "preventivi", "txtProvCliente"},
        {"frmRicevute", "impCliente", "ricevute", "txtProvCliente"},
        {"frmFatture", "impCliente", "fatture", "txtProvCliente"},
        {"frmLavoro", "impCliente", "lavoro", "txtProvCliente"},
        {"frmContratti", "cmdImporta", "contratti", "txtProv"},
    };
    for (const Case &c : cases) {
        GlobalWindow *caller = Forms::global(c.window);
        // The province is a combo edit, as in the real editors.
        auto *province = caller->findChild<QComboBox *>(c.provinceControl);
        ASSERT_NE(province, nullptr) << c.window.toStdString();
        EXPECT_TRUE(province->isEditable());

        // The runner records the class of each window the caller shows modally and runs this
        // callback on it while it is shown.
        ScriptedModalRunner modal;
        QString key;
        modal.then([&](QWidget &shown) {
            auto &picker = static_cast<TfrmTrovaClienti &>(shown);
            // Read while the picker is up, so it checks the key the caller's button set.
            key = picker.lblMemory->text();
            picker.findChild<QLineEdit *>("txtCliente")->setText("rossi");
            picker.findChild<QPushButton *>("btnCerca")->click();
            ASSERT_EQ(picker.lines().size(), 1);
            // A real double click on the line.
            QListView *list = picker.lstRecords;
            const QRect line = list->visualRect(list->model()->index(0, 0));
            // A click selects the line, then a real double click on the viewport triggers the
            // hand-back through the list view rather than a direct handler call.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
            EXPECT_FALSE(picker.isVisible()) << "the picker closes after the hand-over";
        });
        caller->findChild<QAbstractButton *>(c.button)->click();

        // Each button click showed exactly one modal window, of the finder's class.
        EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmTrovaClienti"}) << c.window.toStdString();
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(TextOf(c.window, "txtCliente"), "Rossi Mario") << c.window.toStdString();
        // The province reaches the current text of the editable combo.
        EXPECT_EQ(province->currentText(), "RM") << c.window.toStdString();
        // No finder remains a child of the caller once the click returns.
        EXPECT_TRUE(caller->findChildren<TfrmTrovaClienti *>().isEmpty()) << "freed after showing";
    }
}

}  // namespace
