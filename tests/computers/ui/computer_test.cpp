#include "app/ui/Avvio.h"
#include "computers/core/SchedaComputer.h"
#include "computers/ui/Computer.h"
#include "computers/ui/TrovaComputer.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"

#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace RecordEditorRules;

namespace {

const QString kArchive = QStringLiteral("Computer.pro");

class ComputerEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        messages.clear();
    }

    QString text(const QString &name) const { return RecordEditor::textOf(editor.control(name)); }
    void set(const QString &name, const QString &value) { RecordEditor::setTextOf(editor.control(name), value); }
    QString position() const { return editor.positionLabel()->text(); }
    QString focused() const
    {
        QWidget *w = editor.focusWidget();
        // A combo edit's own line edit stands for the combo.
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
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
        return record.mid(ComputerLayout.offset(field), ComputerLayout.capacity(field) + 1);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    TfrmComputer editor;
};

}  // namespace

TEST_F(ComputerEditorTest, StartsOnABlankCardEveryTimeItIsShown)
{
    const TSchedaComputer blank = TSchedaComputer::blank();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        for (std::size_t i = 0; i < ComputerFields.size(); ++i) {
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
        editor.positionLabel()->setText("4");
        editor.cmdEsciClick();
        editor.show();
    }
    EXPECT_EQ(editor.windowTitle(), " Tecnodesk - Listino Computer");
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
    EXPECT_EQ(position(), "1");
    const QByteArray record = folder.read(kArchive);
    ASSERT_EQ(record.size(), 3954);
    const auto field = [&](std::size_t i) { return FieldBytes(record, i); };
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
    EXPECT_EQ(record.mid(2445, 3), QByteArray("\x02\x53\xEC", 3));  // "Sì"
    EXPECT_EQ(field(31), stored("/tmp/scheda tecnica.pdf", 250));
    EXPECT_EQ(field(36), stored("Garanzia", 250));

    // Stored as "No" when the box is cleared, over the same record.
    set("chkDisponibile", "No");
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
        messages.clear();
        set("txtCodice", c.code);
        set("txtPrezzo", c.price);
        set("txtMarca", c.brand);
        set("txtModello", c.model);
        editor.cmdSalvaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.warning)});
        EXPECT_EQ(focused(), c.focus);
        EXPECT_FALSE(folder.exists(kArchive));
    }
}

TEST_F(ComputerEditorTest, EnterRunsThroughTheThirtyFieldsAndBack)
{
    QStringList visited;
    editor.control("txtTipologia")->setFocus();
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
        QString label;
        for (const QLabel *candidate : editor.findChildren<QLabel *>()) {
            if (candidate->buddy() == field)
                label = candidate->text();
        }
        EXPECT_EQ(label, QString::fromUtf8(row.label));

        // The price takes digits only, and empties itself past 15 of them.
        const QString typed = field->objectName() == "txtPrezzo" ? QString(row.length, '7')
                                                                 : QString(row.length + 3, 'x');
        set(row.control, QString());
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        EXPECT_EQ(text(row.control), typed.left(row.length));
    }
    EXPECT_EQ(editor.config().controls.mid(0, 30), order);
}

TEST_F(ComputerEditorTest, ThePriceFollowsTheMoneyRuleOnLeaving)
{
    struct Case {
        const char *typed;
        const char *shown;
    };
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
        editor.control("txtMarca")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(text("txtPrezzo"), c.shown);
    }
}

TEST_F(ComputerEditorTest, APriceTypedAndSavedAtOnceIsStoredNormalised)
{
    fillRequired();
    QWidget *price = editor.control("txtPrezzo");
    price->setFocus(Qt::MouseFocusReason);
    qobject_cast<QLineEdit *>(price)->clear();
    QTest::keyClicks(price, "12,5");
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
    EXPECT_EQ(FieldBytes(folder.read(kArchive), 2), QByteArray("\x05" "12,50") + QByteArray(10, '\0'));

    // A price of 15 digits gains ",00" on leaving, and is stored cut to 15.
    price->setFocus(Qt::MouseFocusReason);
    qobject_cast<QLineEdit *>(price)->clear();
    QTest::keyClicks(price, "123456789012345");
    QTest::mouseClick(editor.command("cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(text("txtPrezzo"), "123456789012345,00");
    EXPECT_EQ(FieldBytes(folder.read(kArchive), 2), QByteArray("\x0F" "123456789012345"));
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

    editor.cmdDuplicaClick();
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text("lblFile01"), "/tmp/a.pdf");
    EXPECT_EQ(text("chkDisponibile"), "Sì");
    EXPECT_EQ(focused(), "txtTipologia");
    EXPECT_EQ(messages.texts(), QStringList{kDuplicateReady});

    set("txtCodice", "PC-002");
    editor.cmdSalvaClick();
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
    folder.blockWithFolder(kArchive);
    fillRequired();
    editor.cmdSalvaClick();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma."});
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text("txtCodice"), "PC-001");
    EXPECT_EQ(text("txtPrezzo"), "999,90");
}

TEST_F(ComputerEditorTest, WebSearchNeedsBrandAndModelAndHandsOverOneEncodedAddress)
{
    RecordingOpener opener;
    struct Case {
        const char *brand, *model;
        const char *warning;  // nothing opened when there is one
        const char *focus;
    };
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
    EXPECT_EQ(opener.targets()[0], "\"https://www.google.com/search?q=AT%26T%20PC%206300%2B\"");
    const QUrl handed = Opener::urlFor(opener.targets()[0]);
    EXPECT_EQ(handed.path(), "/search");
    EXPECT_EQ(QUrlQuery(handed).queryItemValue("q", QUrl::FullyDecoded), "AT&T PC 6300+");
}

TEST_F(ComputerEditorTest, CommandsOpenTheirWindows)
{
    ScriptedModalRunner modal;
    QString finderKey;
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
    EXPECT_EQ(finderKey, "computer");
    EXPECT_EQ(helpTitle, "Applicazione Listino Computer.");
}

TEST_F(ComputerEditorTest, PrintAsksFirstAndAnswerNoPrintsNothing)
{
    messages.answerNo();
    editor.command("cmdStampa")->click();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
}

TEST_F(ComputerEditorTest, HintsOfTheCommandsAndTheCheckBox)
{
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdDisponibili", "Visualizza il riepilogo dei computer disponibili subito."},
        {"cmdIndisponibili", "Visualizza il riepilogo dei computer disponibili su ordinazione."},
        {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative alla marca e modello del computer "
                   "corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"chkDisponibile", "Spunta questa casella per annotare che il computer è disponibile subito."},
        {"txtMarca", "Spunta questa casella per annotare che il computer è disponibile subito."},  // kept
        {"lblPosizione", ""},
    };
    for (const auto &[name, hint] : hints) {
        QWidget *target = editor.findChild<QWidget *>(name);
        ASSERT_NE(target, nullptr) << name;
        QTest::mouseMove(target, target->rect().center());
        EXPECT_EQ(editor.hintLine()->text(), QString::fromUtf8(hint)) << name;
    }
}

TEST(ComputerEditorWindow, AttachmentsGoToTheDialogAndComeBackIntoTheHiddenLabels)
{
    TempProgramFolder folder;
    Forms::createGlobal(frmComputer);
    RecordEditor::setTextOf(frmComputer->control("lblFile01"), " /tmp/scheda.pdf ");
    RecordEditor::setTextOf(frmComputer->control("lblDesc01"), "Scheda tecnica");

    ScriptedModalRunner modal;
    QStringList offered;
    modal.then([&](QWidget &window) {
        auto &dialog = static_cast<TfrmAllegaCartella &>(window);
        offered << dialog.lblMemory->text() << dialog.txtFile[0]->text() << dialog.txtDesc[0]->text()
                << dialog.txtFile[1]->text();
        dialog.txtFile[1]->setText("/tmp/foto.png");
        dialog.txtDesc[1]->setText("Foto");
        dialog.btnApplica->click();
    });
    frmComputer->command("cmdAllega")->click();

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmAllegaCartella"});
    EXPECT_EQ(offered, (QStringList{"computer", "/tmp/scheda.pdf", "Scheda tecnica", ""}));
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblFile02")), "/tmp/foto.png");
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblDesc02")), "Foto");
    EXPECT_EQ(RecordEditor::textOf(frmComputer->control("lblFile01")), "/tmp/scheda.pdf");
    EXPECT_FALSE(folder.exists(kArchive));  // stored only by the next Save
    Forms::destroyGlobals();
}

TEST(ComputerEditorWindow, IsTheGlobalFrmComputerAndClosesBackToTheStartMenu)
{
    Forms::createGlobal(frmAvvio);
    Forms::createGlobal(frmComputer);
    EXPECT_EQ(Forms::global(u"frmComputer"), frmComputer);
    EXPECT_EQ(Forms::control<QLabel>(u"frmComputer", "lblPosizione"), frmComputer->positionLabel());

    frmComputer->showWindow();
    EXPECT_TRUE(frmComputer->isVisible());
    frmComputer->command("cmdEsci")->click();
    EXPECT_FALSE(frmComputer->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    Forms::destroyGlobals();
}

// On a screen of 1280 x 800 the whole card is readable at once: no scrolling,
// every label whole, every field wide enough for a usual value. Set
// TECNODESK_SCREENSHOTS to a folder to keep a picture of the window there.
TEST(ComputerEditorWindow, TheCardFitsAScreenOf1280By800)
{
    TempProgramFolder folder;
    TfrmComputer editor;
    // Shown maximised, then restored to the size of that screen.
    editor.show();
    editor.setWindowState(Qt::WindowNoState);
    editor.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QApplication::processEvents();

    const auto *card = editor.findChild<QScrollArea *>("panScheda");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(card->horizontalScrollBar()->maximum(), 0);
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        if (label->buddy())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    const int usual = editor.fontMetrics().horizontalAdvance(QString(24, 'x'));
    for (const QString &name : editor.config().controls.mid(0, 30))
        EXPECT_GE(editor.control(name)->width(), usual) << name.toStdString();
    for (const char *name : {"cmdNuovo", "cmdEsci", "cmdPrimo", "cmdUltimo", "lblPosizione", "panInfo"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        const QRect shown(w->mapTo(&editor, QPoint(0, 0)), w->size());
        EXPECT_TRUE(editor.rect().contains(shown)) << name;
    }

    if (const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !dir.isEmpty())
        editor.grab().save(dir + "/computer-1280x800.png");
}
