/*
 * Drives the computer card editor through the EditorTest<TfrmComputer> fixture, with scripted
 * message boxes, a scripted modal runner and a temporary program folder. Most tests set field
 * texts, click a command and then check three things: the messages shown, the position label, and
 * the archive's raw bytes against the record layout. A second group makes the archive read-only,
 * caps its size or leaves a partial record at its end. These tests check that stored cards survive
 * unchanged and that the next saved card is numbered after the whole ones.
 */
#include "app/ui/Avvio.h"
#include "computers/core/SchedaComputer.h"
#include "computers/ui/Computer.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/ExpComputer.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/Guida.h"

#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/EditorTest.h"
#include "support/EditorWindowChecks.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <sys/stat.h>

// Lets gtest show a QString that fails a comparison as quoted text.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

// The archive file, named relative to the temporary program folder, that the editor reads and
// writes.
const QString kArchive = QStringLiteral("Computer.pro");

class ComputerEditorTest : public EditorTest<TfrmComputer> {
protected:
    // Fills the four fields the save checks, so tests about other behaviour get past those checks.
    void fillRequired()
    {
        set("txtCodice", "PC-001");
        set("txtPrezzo", "999,90");
        set("txtMarca", "Acme");
        set("txtModello", "Uno");
    }
    // One stored field of a record, by its 0-based field number.
    static QByteArray FieldBytes(const QByteArray &record, std::size_t field)
    {
        // A field's bytes start at its length byte, hence capacity + 1. For field 2, the price,
        // that is offset 82 and 16 bytes.
        return record.mid(ComputerLayout.offset(field), ComputerLayout.capacity(field) + 1);
    }
};

}  // namespace

TEST_F(ComputerEditorTest, StartsOnABlankCardEveryTimeItIsShown)
{
    const TSchedaComputer blank = TSchedaComputer::blank();
    // The editor is shown twice. After the first pass fills the card and leaves with cmdEsci,
    // showing it again must give the blank card back.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        for (std::size_t i = 0; i < ComputerFields.size(); ++i) {
            // The first entries of controls pair index for index with ComputerFields, so control i
            // shows record field i.
            const QString name = editor.config().controls[i];
            EXPECT_EQ(text(name), blank.*(ComputerFields[i].member)) << name.toStdString();
        }
        EXPECT_EQ(text("txtPrezzo"), "0,00");
        EXPECT_EQ(text("txtThunderbolt"), "0");
        EXPECT_FALSE(editor.findChild<QCheckBox *>("chkDisponibile")->isChecked());
        EXPECT_EQ(position(), "");
        EXPECT_EQ(focused(), "txtTipologia");

        fillRequired();
        set("chkDisponibile", "Sì");
        set("lblDesc02", "Manuale");
        // A position set by hand checks that leaving and showing again clears the position label
        // as well.
        editor.positionLabel()->setText("4");
        editor.cmdEsciClick();
        editor.show();
    }
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Listino Computer");
    // Leaving without saving creates no archive.
    EXPECT_FALSE(folder.exists(kArchive));
}

TEST_F(ComputerEditorTest, SavedRecordHoldsTheCardByteForByte)
{
    set("txtTipologia", "Portatile");
    set("txtCodice", "  PC-001  ");
    set("txtPrezzo", "999,90");
    set("txtMarca", "Acme €");
    set("txtModello", QString(60, 'M'));
    set("txtUSB", "tre");
    set("chkDisponibile", "Sì");
    set("lblFile01", "/tmp/scheda tecnica.pdf");
    set("lblDesc03", "Garanzia");

    editor.cmdSalvaClick();

    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
    // A new card's first save appends it as record 1.
    EXPECT_EQ(position(), "1");
    const QByteArray record = folder.read(kArchive);
    ASSERT_EQ(record.size(), 3954);
    const auto field = [&](std::size_t i) { return FieldBytes(record, i); };
    // Gives a field's expected bytes: the length byte, the text, then zeros up to capacity.
    // "Portatile" in a field of 50 gives 9, nine letters and 41 zeros.
    const auto stored = [](const QByteArray &text, int capacity) {
        return char(text.size()) + text + QByteArray(capacity - text.size(), '\0');
    };
    EXPECT_EQ(field(0), stored("Portatile", 50));
    EXPECT_EQ(ComputerLayout.offset(1), 51);
    EXPECT_EQ(field(1), stored("PC-001", 30));                   // trimmed
    EXPECT_EQ(field(2), stored("999,90", 15));
    EXPECT_EQ(field(3), stored("Acme \x80", 50));                // the euro sign in Windows-1252
    EXPECT_EQ(field(4), stored(QByteArray(50, 'M'), 50));        // cut to its capacity
    EXPECT_EQ(field(5), stored("", 30));                         // an empty year
    EXPECT_EQ(field(20), stored("tre", 30));                     // a port count holds any text
    EXPECT_EQ(field(21), stored("0", 30));
    // Offset 2445 is Disponibile's length byte, followed by the two single bytes of "Sì".
    EXPECT_EQ(record.mid(2445, 3), QByteArray("\x02\x53\xEC", 3));  // "Sì"
    EXPECT_EQ(field(31), stored("/tmp/scheda tecnica.pdf", 250));
    EXPECT_EQ(field(36), stored("Garanzia", 250));

    // Stored as "No" when the box is cleared, over the same record.
    set("chkDisponibile", "No");
    // The card now has position 1, so this save rewrites that record instead of appending one.
    editor.cmdSalvaClick();
    EXPECT_EQ(folder.read(kArchive).mid(2445, 3), QByteArray("\x02No", 3));
    EXPECT_EQ(folder.read(kArchive).size(), 3954);
}

TEST_F(ComputerEditorTest, BrowsingShowsTheStoredCard)
{
    TSchedaComputer first = TSchedaComputer::blank();
    first.Codice = "A1";
    first.Disponibile = "Sì";
    first.File02 = "/tmp/foto.png";
    TSchedaComputer second = TSchedaComputer::blank();
    second.Codice = "B2";
    second.Tipologia = "Server da rack";  // not one of the drop-down values
    second.Disponibile = "";              // neither "Sì" nor "No"
    // The two records go straight into the archive, without the editor, so browsing shows exactly
    // what is stored.
    folder.write(kArchive, first.toRecord() + second.toRecord());

    editor.cmdPrimoClick();
    EXPECT_EQ(text("txtCodice"), "A1");
    EXPECT_EQ(text("lblFile02"), "/tmp/foto.png");
    EXPECT_EQ(text("chkDisponibile"), "Sì");
    editor.cmdAvantiClick();
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtCodice"), "B2");
    EXPECT_EQ(text("txtTipologia"), "Server da rack");
    EXPECT_EQ(text("lblFile02"), "");
    // An empty Disponibile does not touch the check box, which keeps the value the first card set.
    EXPECT_EQ(text("chkDisponibile"), "Sì");  // left as it was
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ComputerEditorTest, SaveChecksCodePriceBrandAndModelInThisOrder)
{
    struct Case {
        const char *code, *price, *brand, *model;
        const char *warning;
        const char *focus;
    };
    // Each case fills only the fields before the one it tests, so the first field left empty
    // decides the warning. Blank text counts as empty, and "0,00" passes as a price.
    const Case cases[] = {
        {"", "", "", "", "Attenzione: per salvare la scheda è necessario indicare il codice articolo.",
         "txtCodice"},
        {"A1", " ", "", "",
         "Attenzione: per salvare la scheda è necessario indicare il prezzo del computer IVA esclusa.",
         "txtPrezzo"},
        {"A1", "0,00", "", "Uno",
         "Attenzione: per salvare la scheda è necessario indicare la marca del computer.", "txtMarca"},
        {"A1", "0,00", "Acme", "  ",
         "Attenzione: per salvare la scheda è necessario indicare il modello del computer.", "txtModello"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focus);
        // Messages are cleared per case so each case expects exactly one warning.
        messages.clear();
        set("txtCodice", c.code);
        set("txtPrezzo", c.price);
        set("txtMarca", c.brand);
        set("txtModello", c.model);
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_EQ(focused(), c.focus);
        // A failed check never writes the archive.
        EXPECT_FALSE(folder.exists(kArchive));
    }
}

TEST_F(ComputerEditorTest, EnterRunsThroughTheThirtyFieldsAndBack)
{
    QStringList visited;
    editor.control("txtTipologia")->setFocus();
    // 31 presses from txtTipologia visit the thirty fields in order and wrap back to the first.
    for (int i = 0; i < 31; ++i) {
        visited << focused();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QStringList expected = editor.config().controls.mid(0, 30);
    expected << "txtTipologia";
    EXPECT_EQ(visited, expected);
}

// Each field of the card under its label, cut to the capacity of its record
// field as it is typed, and never upper-cased.
TEST_F(ComputerEditorTest, EveryFieldHasItsLabelAndItsLength)
{
    struct Row {
        const char *control, *label;
        int length;
    };
    const Row rows[] = {
        {"txtTipologia", "Tipologia computer:", 50},
        {"txtCodice", "Codice articolo:", 30},
        {"txtPrezzo", "Prezzo:", 15},
        {"txtMarca", "Marca:", 50},
        {"txtModello", "Modello:", 50},
        {"txtAnno", "Anno produzione:", 30},
        {"txtOS", "Sistema operativo:", 50},
        {"txtSoftware", "Software preinstallati:", 250},
        {"txtProcessore", "Processore:", 50},
        {"txtRAM", "RAM:", 50},
        {"txtDisco", "Disco rigido:", 50},
        {"txtMadre", "Scheda madre:", 50},
        {"txtLettori", "Lettori multimediali / Masterizzatori:", 50},
        {"txtAudio", "Scheda audio:", 50},
        {"txtVideo", "Scheda video:", 50},
        {"txtRete", "Scheda di rete:", 50},
        {"txtModem", "Modem / Router:", 50},
        {"txtAlimentatore", "Alimentatore:", 50},
        {"txtMemoria", "Schede di memoria:", 120},
        {"txtSchede", "Altre schede:", 250},
        {"txtUSB", "N. porte USB:", 30},
        {"txtHDMI", "N. porte HDMI:", 30},
        {"txtFireWire", "N. porte FireWire:", 30},
        {"txtThunderbolt", "N. porte Thunderbolt:", 30},
        {"txtPorte", "Altre porte di comunicazione:", 250},
        {"txtAccessori", "Accessori:", 250},
        {"txtMonitor", "Monitor:", 50},
        {"txtTastiera", "Tastiera:", 50},
        {"txtMouse", "Mouse:", 50},
        {"txtNote", "Note:", 250},
    };
    QStringList order;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.control);
        order << row.control;
        QWidget *field = editor.control(row.control);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(labelOf(row.control), QString::fromUtf8(row.label));

        // The price takes digits only, and empties itself past 15 of them.
        const QString typed = field->objectName() == "txtPrezzo" ? QString(row.length, '7')
                                                                 : QString(row.length + 3, 'x');
        set(row.control, QString());
        // Focus comes first, because the keys are sent to whatever QApplication::focusWidget
        // returns.
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // The lowercase 'x's must survive unchanged and be cut to the field's length. For the
        // price the typed text is already exactly its length.
        EXPECT_EQ(text(row.control), typed.left(row.length));
    }
    // The table's order must also be the order of the first thirty controls.
    EXPECT_EQ(editor.config().controls.mid(0, 30), order);
}

TEST_F(ComputerEditorTest, ThePriceFollowsTheMoneyRuleOnLeaving)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
    // On leaving, empty text or a lone comma gives "0,00", and one or two decimals are padded to
    // two. Three decimals are kept, longer ones are rounded to four (1,23456 gives 1,2346),
    // leading zeros go, and a second comma gives "0,00".
    const Case cases[] = {
        {"12", "12,00"},
        {"12,5", "12,50"},
        {"12,345", "12,345"},
        {"1,23456", "1,2346"},
        {",", "0,00"},
        {"", "0,00"},
        {"1,2,3", "0,00"},
        {"007", "7,00"},
        {"1a.-2 ", "12,00"},  // letters, the point, the minus and spaces cannot be typed
        {"123456789012345", "123456789012345,00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget *price = editor.control("txtPrezzo");
        price->setFocus(Qt::MouseFocusReason);
        qobject_cast<QLineEdit *>(price)->clear();
        QTest::keyClicks(price, c.typed);
        // Moving the focus to another field is what applies the rule.
        editor.control("txtMarca")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(text("txtPrezzo"), c.shown);
    }
}

// Save is a picture, which takes no focus: clicked while the price is still
// being typed, it runs the price's rule for leaving first, in place, and
// stores "12,50"; the field keeps the focus, its caret at the end and its
// glow, and the card shows what was stored.
TEST_F(ComputerEditorTest, SaveClickedWhileThePriceIsTypedStoresItAsLeavingWould)
{
    fillRequired();
    type("txtPrezzo", "12,5");
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    // Length byte 5 for "12,50", then ten zero bytes filling the capacity of 15.
    EXPECT_EQ(FieldBytes(folder.read(kArchive), 2), QByteArray("\x05" "12,50") + QByteArray(10, '\0'));
    EXPECT_EQ(focused(), "txtPrezzo");
    EXPECT_EQ(text("txtPrezzo"), "12,50");
    // The caret sits at 5, the end of "12,50".
    EXPECT_EQ(qobject_cast<QLineEdit *>(editor.control("txtPrezzo"))->cursorPosition(), 5);
    EXPECT_TRUE(FieldBehaviour::of(editor.control("txtPrezzo"))->glow()->isLit());

    // A price of 15 digits gains ",00" on leaving, and is stored cut to 15.
    type("txtPrezzo", "123456789012345");
    // Leaving the price first adds ",00" before the click.
    editor.control("txtMarca")->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(text("txtPrezzo"), "123456789012345,00");
    // Length byte 15 and the first 15 characters: the ",00" added on leaving does not fit in the
    // field.
    EXPECT_EQ(FieldBytes(folder.read(kArchive), 2), QByteArray("\x0F" "123456789012345"));
    EXPECT_EQ(folder.read(kArchive).size(), TSchedaComputer::Size);
}

// Esci clicked while the price is being typed: the price's rule runs, the
// window closes, and its glow goes with it; shown again with the focus on
// another field, the editor has no field glowing but that one.
TEST_F(ComputerEditorTest, NoFieldKeepsItsGlowOnceItsWindowIsClosed)
{
    type("txtPrezzo", "12,5");
    // The glow is taken before closing, so the same object can be checked after the window hides.
    TGlowEffect *price = FieldBehaviour::of(editor.control("txtPrezzo"))->glow();
    ASSERT_TRUE(price->isLit());

    QTest::mouseClick(editor.command("cmdEsci"), Qt::LeftButton);

    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(text("txtPrezzo"), "12,50");
    EXPECT_FALSE(price->isLit());

    editor.control("txtMarca")->setFocus(Qt::OtherFocusReason);
    editor.show();
    // After showing again, no field may glow other than txtMarca, which has the focus.
    QStringList lit;
    for (const FieldBehaviour *field : editor.findChildren<FieldBehaviour *>()) {
        if (field->glow() && field->glow()->isLit())
            lit << field->config().name;
    }
    EXPECT_TRUE(lit.isEmpty() || lit == QStringList{"txtMarca"}) << lit.join(u' ').toStdString();
}

TEST_F(ComputerEditorTest, DuplicateKeepsEveryFieldAndTheAttachments)
{
    fillRequired();
    set("chkDisponibile", "Sì");
    set("lblFile01", "/tmp/a.pdf");
    set("lblDesc01", "Scheda");
    editor.cmdSalvaClick();
    const QByteArray original = folder.read(kArchive);
    messages.clear();

    // Duplicate detaches the card from its record: no position, every field and attachment kept,
    // and the focus back on the first field.
    editor.cmdDuplicaClick();
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text("lblFile01"), "/tmp/a.pdf");
    EXPECT_EQ(text("chkDisponibile"), "Sì");
    EXPECT_EQ(focused(), "txtTipologia");
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});

    set("txtCodice", "PC-002");
    editor.cmdSalvaClick();
    // Saving the copy appends record 2, and record 1 stays byte for byte as it was.
    EXPECT_EQ(position(), "2");
    const QByteArray archive = folder.read(kArchive);
    ASSERT_EQ(archive.size(), 2 * 3954);
    EXPECT_EQ(archive.left(3954), original);
    TSchedaComputer copy = TSchedaComputer::fromRecord(archive.mid(3954));
    EXPECT_EQ(copy.Codice, "PC-002");
    EXPECT_EQ(copy.File01, "/tmp/a.pdf");
    EXPECT_EQ(copy.Disponibile, "Sì");
}

TEST_F(ComputerEditorTest, AFailingSaveShowsTheErrorOnceAndKeepsTheCard)
{
    // blockWithFolder keeps the archive from being written, so the save fails with the access
    // error below.
    folder.blockWithFolder(kArchive);
    fillRequired();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma."});
    // The card stays filled and unnumbered, ready for another try.
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text("txtCodice"), "PC-001");
    EXPECT_EQ(text("txtPrezzo"), "999,90");
}

TEST_F(ComputerEditorTest, WebSearchNeedsBrandAndModelAndHandsOverOneEncodedAddress)
{
    // Collects every target the editor hands over for opening. The warning cases below must leave
    // it empty.
    RecordingOpener opener;
    struct Case {
        const char *brand, *model;
        const char *warning;  // nothing opened when there is one
        const char *focus;
    };
    // The brand is checked before the model, and a brand of one space counts as empty.
    const Case cases[] = {
        {" ", "Uno",
         "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo "
         "alla marca del computer.",
         "txtMarca"},
        {"Acme", "",
         "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo "
         "al modello del computer.",
         "txtModello"},
    };
    for (const Case &c : cases) {
        messages.clear();
        set("txtMarca", c.brand);
        set("txtModello", c.model);
        editor.cmdWebClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_EQ(focused(), c.focus);
    }
    EXPECT_TRUE(opener.targets().isEmpty());

    messages.clear();
    set("txtMarca", " AT&T ");
    set("txtModello", "PC 6300+");
    QTest::mouseClick(editor.command("cmdWeb"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_EQ(opener.targets().size(), 1);
    // The target is the fully encoded address in double quotes, made from the brand and model
    // trimmed and joined by one space.
    EXPECT_EQ(opener.targets()[0], "\"https://www.google.com/search?q=AT%26T%20PC%206300%2B\"");
    // urlFor turns the quoted target back into an address, whose query decodes to the words typed,
    // trimmed.
    const QUrl handed = Opener::urlFor(opener.targets()[0]);
    EXPECT_EQ(handed.path(), "/search");
    EXPECT_EQ(QUrlQuery(handed).queryItemValue("q", QUrl::FullyDecoded), "AT&T PC 6300+");
}

TEST_F(ComputerEditorTest, CommandsOpenTheirWindows)
{
    ScriptedModalRunner modal;
    QString finderKey;
    // Each then() handles the next modal window shown, in order: the finder first, then the help.
    modal.then([&](QWidget &finder) {
        finderKey = static_cast<TfrmTrovaComputer &>(finder).lblMemory->text();
    });
    QString helpTitle;
    modal.then([&](QWidget &help) { helpTitle = help.findChild<QLabel *>("lblTitolo")->text(); });

    const char *commands[] = {"cmdTrova", "cmdGuida", "cmdDisponibili", "cmdIndisponibili", "cmdEsporta"};
    for (const char *name : commands)
        editor.command(name)->click();

    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaComputer", "TfrmGuida", "TfrmDisponibili",
                                                 "TfrmDaOrdinare", "TfrmExpComputer"}));
    // The finder is shown with "computer" in lblMemory, and the help window with this editor's
    // title.
    EXPECT_EQ(finderKey, "computer");
    EXPECT_EQ(helpTitle, "Applicazione Listino Computer.");
}

TEST_F(ComputerEditorTest, PrintAsksFirstAndAnswerNoPrintsNothing)
{
    // No is queued before the click, so the confirmation gets that answer.
    messages.answerNo();
    editor.command("cmdStampa")->click();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
}

TEST_F(ComputerEditorTest, HintsOfTheCommandsAndTheCheckBox)
{
    // kCardCommandHints holds the hints checked for every card editor; this table adds this
    // editor's own, where an empty text means no hint.
    const std::pair<const char *, const char *> hints[] = {
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdDisponibili", "Visualizza il riepilogo dei computer disponibili subito."},
        {"cmdIndisponibili", "Visualizza il riepilogo dei computer disponibili su ordinazione."},
        {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative alla marca e modello del computer "
                   "corrente."},
        {"chkDisponibile", "Spunta questa casella per annotare che il computer è disponibile subito."},
        {"txtMarca", "Spunta questa casella per annotare che il computer è disponibile subito."},  // kept
        {"lblPosizione", ""},
    };
    expectHints(kCardCommandHints);
    expectHints(hints);
}

TEST(ComputerEditorWindow, AttachmentsGoToTheDialogAndComeBackIntoTheHiddenLabels)
{
    TempProgramFolder folder;
    // Without a fixture, the global editor is created here and destroyed at the end.
    Forms::createGlobal(frmComputer);
    RecordEditor::setTextOf(frmComputer->control("lblFile01"), " /tmp/scheda.pdf ");
    RecordEditor::setTextOf(frmComputer->control("lblDesc01"), "Scheda tecnica");

    // offered is what the attachment dialog received: the archive's key, then the first file
    // trimmed, its description, and an empty slot.
    const QStringList offered = AddSecondAttachment(*frmComputer, "cmdAllega", "/tmp/foto.png", "Foto");
    EXPECT_EQ(offered, (QStringList{"computer", "/tmp/scheda.pdf", "Scheda tecnica", ""}));
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblFile02")), "/tmp/foto.png");
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblDesc02")), "Foto");
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblFile01")), "/tmp/scheda.pdf");
    EXPECT_FALSE(folder.exists(kArchive));  // stored only by the next Save
    Forms::destroyGlobals();
}

TEST(ComputerEditorWindow, IsTheGlobalFrmComputerAndClosesBackToTheStartMenu)
{
    ExpectNewGlobalEditorClosesToTheStartMenu(frmComputer, "frmComputer");
}

// On a screen of 1280 x 800 the whole card is readable at once: no scrolling,
// every label whole, every field wide enough for a usual value. Set
// TECNODESK_SCREENSHOTS to a folder to keep a picture of the window there.
TEST(ComputerEditorWindow, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    TfrmComputer editor;
    ExpectCardFitsA1280By800Screen(editor, editor.config().controls.mid(0, 30), 24, "computer-1280x800");
}

// --- the archive refusing writing, filling up, or ending in a partial record

namespace {

// A stored card whose code is repeated in its brand and model, priced 100,00 and available as
// given.
QByteArray ArchivedCard(const QString &code, const QString &available = QStringLiteral("Sì"))
{
    TSchedaComputer card = TSchedaComputer::blank();
    card.Codice = code;
    card.Marca = QStringLiteral("Marca ") + code;
    card.Modello = QStringLiteral("Modello ") + code;
    card.Prezzo = QStringLiteral("100,00");
    card.Disponibile = available;
    return card.toRecord();
}

class ComputerArchiveTest : public ComputerEditorTest {
protected:
    static constexpr qsizetype Size = TSchedaComputer::Size;

    void fillNewCard(const QString &code)
    {
        // New clears the card, so the next save appends instead of rewriting the card shown.
        editor.cmdNuovoClick();
        fillRequired();
        set("txtCodice", code);
    }
    // The archive holds what it held, then the new card.
    void expectAppended(const QByteArray &before, const QString &code)
    {
        const QByteArray after = folder.read(kArchive);
        // The archive must be exactly one record longer, with its old bytes untouched.
        ASSERT_EQ(after.size(), before.size() + Size);
        EXPECT_EQ(after.left(before.size()), before);
        EXPECT_EQ(TSchedaComputer::fromRecord(after.mid(before.size())).Codice, code);
    }
};

// An archive of three cards with mode 444, used by an ordinary user.
class ReadOnlyComputerArchive : public ComputerArchiveTest {
protected:
    void SetUp() override
    {
        ComputerArchiveTest::SetUp();
        folder.write(kArchive, stored);
        // Mode 444 makes the file read-only. The ordinary user is needed because a root process
        // ignores file modes, and the test is skipped when that user cannot be taken.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.file(kArchive)).constData(), 0444), 0);
        user.emplace(folder.path());
        if (!user->active())
            GTEST_SKIP() << "cannot take the identity of an ordinary user";
    }

    // Three cards, the middle one marked "No".
    const QByteArray stored = ArchivedCard("A1") + ArchivedCard("B2", "No") + ArchivedCard("C3");
    std::optional<OrdinaryUser> user;
};

}  // namespace

TEST_F(ReadOnlyComputerArchive, TheEditorBrowsesButASaveShowsTheErrorAndChangesNothing)
{
    editor.cmdPrimoClick();
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtCodice"), "A1");
    editor.cmdUltimoClick();
    EXPECT_EQ(position(), "3");
    EXPECT_EQ(text("txtCodice"), "C3");
    editor.cmdIndietroClick();
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtCodice"), "B2");
    EXPECT_TRUE(messages.shown().isEmpty());

    // Changes to the card shown, then a new card.
    set("txtNote", "cambiata");
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    // The failed save keeps the position and the edited text.
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtNote"), "cambiata");

    messages.clear();
    fillNewCard("D4");
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text("txtCodice"), "D4");

    // Neither save changed a byte of the archive.
    EXPECT_EQ(folder.read(kArchive), stored);
}

TEST_F(ReadOnlyComputerArchive, TheFinderTheListAndTheExportWork)
{
    TfrmTrovaComputer finder;
    finder.lblMemory->setText("computer");
    finder.show();
    finder.btnCercaClick();
    EXPECT_EQ(finder.lines().size(), 3);

    TfrmDisponibili available;
    available.show();
    // Two lines: only A1 and C3 are marked "Sì".
    EXPECT_EQ(available.lines().size(), 2);
    EXPECT_TRUE(messages.shown().isEmpty());

    TfrmExpComputer exporter;
    exporter.show();
    const QAbstractItemModel *grid = exporter.findChild<QTableView *>("grdRecords")->model();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->index(2, 2).data().toString(), "C3");
    // The export asks two questions, answered Yes and then No.
    messages.answerYes();
    messages.answerNo();
    exporter.cmdEsportaClick();
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    // The export writes its own file in the program folder while the archive stays read-only.
    const QByteArray exported = folder.read("Computer.xls");
    for (const char *code : {">A1<", ">B2<", ">C3<"})
        EXPECT_TRUE(exported.contains(code)) << code;

    EXPECT_EQ(folder.read(kArchive), stored);
}

TEST_F(ComputerArchiveTest, ASaveCutShortLeavesNothingAndTheNextCardIsNumberedRight)
{
    const QByteArray stored = ArchivedCard("A1") + ArchivedCard("B2");
    folder.write(kArchive, stored);

    // Room for part of a card only, as on a disk about to fill up.
    fillNewCard("PERSA");
    {
        // The file may grow to 2.5 records, 9885 bytes, so only part of the third card fits. The
        // failed save must leave exactly the two stored cards.
        const FileSizeLimit limit(2 * Size + Size / 2);
        editor.cmdSalvaClick();
    }
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(position(), "");
    EXPECT_EQ(folder.read(kArchive), stored);

    // The changes to a stored card, cut short halfway through it.
    messages.clear();
    editor.cmdUltimoClick();
    set("txtNote", "cambiata");
    {
        // Rewriting record 2, bytes 3954 to 7907, under a cap of 5931 bytes fails halfway through.
        // The record must keep its old bytes.
        const FileSizeLimit limit(Size + Size / 2);
        editor.cmdSalvaClick();
    }
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(folder.read(kArchive), stored);

    messages.clear();
    fillNewCard("NUOVA");
    // Without a cap the next card gets number 3, so the failed saves left nothing that counts as a
    // record.
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(position(), "3");
    expectAppended(stored, "NUOVA");
}

TEST_F(ComputerArchiveTest, AnArchiveEndingInAPartialRecordShowsItsWholeCardsAndTheNextCardTakesItsPlace)
{
    const QByteArray stored = ArchivedCard("A1") + ArchivedCard("B2");
    // The first 1000 bytes of a third card make the file 8908 bytes long, which is not a whole
    // number of records.
    folder.write(kArchive, stored + ArchivedCard("TAGLIATA").left(1000));

    // The last card is the second whole one; the partial bytes are not shown.
    editor.cmdUltimoClick();
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(text("txtCodice"), "B2");

    fillNewCard("NUOVA");
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(position(), "3");
    // The new record starts at 7908, in place of the partial bytes.
    expectAppended(stored, "NUOVA");
}
