// The invoice and receipt editors, side by side: each scenario runs for
// both kinds from a table, so a word, a key, a settings section or an
// archive of one kind showing in the other fails.

#include "app/ui/Avvio.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/ui/ImportaPreventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/EditorWindowChecks.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Kind {
    const char *global;
    const char *archive;  // of 2014
    const char *otherArchive;
    const char *caption;
    const char *numberLabel;
    const char *totalLabel;
    const char *numberRequired;
    const char *dateRequired;
    const char *numberingCaption;
    const char *newNumber;  // with "Inizio" 10 and three documents stored
    QByteArray statusTicked;  // Saldata as stored, the box ticked or not
    bool ticked;
    QStringList windows;  // opened by cmdTrova, cmdSospese, cmdEsporta, cmdImporta and the summaries
    // The hints that name the kind, in toolbar order, then chkSaldata's.
    std::vector<std::pair<const char *, const char *>> hints;
};

const Kind kInvoice = {
    "frmFatture", "2014.fat", "2014.ric", " Tecnodesk - Emissione Fatture anno 2014", "FATTURA N.",
    "TOTALE FATTURA:", "Attenzione: per salvare la scheda è necessario indicare il numero della fattura.",
    "Attenzione: per salvare la scheda è necessario indicare la data della fattura.",
    "Impostazione inizio numerazione fatture",
    // Only the receipts' section asks for the year.
    "13", QByteArray("\x02S\xEC", 3), true,
    {"TfrmTrovaFatture", "TfrmSospese", "TfrmExpFatture", "TfrmImportaPreventivi", "TfrmRiepMensile",
     "TfrmRiepTrimestrale", "TfrmRiepAnnuale"},
    {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
        {"cmdSalva", "Salva o aggiorna la fattura corrente."},
        {"cmdTrova", "Trova una fattura in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle fatture non saldate."},
        {"cmdImporta", "Importa dati da preventivo."},
        {"cmdStampa", "Stampa la fattura corrente."},
        {"cmdPrimo", "Visualizza la prima fattura in archivio."},
        {"cmdIndietro", "Visualizza la fattura precedente in archivio."},
        {"cmdAvanti", "Visualizza la fattura successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima fattura in archivio."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle fatture."},
        {"cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."},
        {"chkSaldata", "Contrassegna come fattura saldata."},
    },
};
const Kind kReceipt = {
    "frmRicevute", "2014.ric", "2014.fat", " Tecnodesk - Emissione Ricevute anno 2014", "RICEVUTA N.",
    "TOTALE RICEVUTA:", "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.",
    "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.",
    "Impostazione inizio numerazione ricevute",
    // The year of the archive open, not of today.
    "13/2014", QByteArray("\x02No", 3), false,
    {"TfrmTrovaRicevute", "TfrmSospeseRic", "TfrmExpRicevute", "TfrmImportaPreventivi", "TfrmRiepMensileRic",
     "TfrmRiepTrimestraleRic", "TfrmRiepAnnualeRic"},
    {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
        {"cmdSalva", "Salva o aggiorna la ricevuta corrente."},
        {"cmdTrova", "Trova una ricevuta in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle ricevute non saldate."},
        {"cmdImporta", "Importa dati da preventivo."},
        {"cmdStampa", "Stampa la ricevuta corrente."},
        {"cmdPrimo", "Visualizza la prima ricevuta in archivio."},
        {"cmdIndietro", "Visualizza la ricevuta precedente in archivio."},
        {"cmdAvanti", "Visualizza la ricevuta successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima ricevuta in archivio."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle ricevute."},
        {"cmdEsporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
        {"cmdRiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
        {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
        {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."},
        {"chkSaldata", "Contrassegna come ricevuta saldata."},
    },
};
const Kind *const kKinds[] = {&kInvoice, &kReceipt};

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

class SalesEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    static RecordEditor &editor(const Kind &k)
    {
        return *static_cast<RecordEditor *>(Forms::global(U(k.global)));
    }
    static QString text(const Kind &k, const QString &control)
    {
        return RecordEditor::textOf(editor(k).control(control));
    }
    static void set(const Kind &k, const QString &control, const QString &value)
    {
        RecordEditor::setTextOf(editor(k).control(control), value);
    }
    // Shows the editor, as the start menu does, and opens 2014.
    void openYear(const Kind &k)
    {
        editor(k).show();
        editor(k).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor(k)));
        set(k, "txtAnno", "2014");
        editor(k).btnApriClick();
    }

    FixedClock clock{QDate(2015, 2, 10)};
    TempProgramFolder folder;
    ScriptedMessages messages;
};

// The window of each kind: its caption and words, the toolbar in its order
// with cmdImporta in its frame, the hints that name the kind, and the window
// each command opens, owned by the editor.
TEST_F(SalesEditorsTest, EachEditorCarriesItsKindsWordsCommandsAndWindows)
{
    for (const Kind *k : kKinds) {
        const std::string what = k->global;
        RecordEditor &window = editor(*k);
        openYear(*k);
        EXPECT_EQ(window.windowTitle(), U(k->caption)) << what;
        EXPECT_EQ(window.findChild<QLabel *>("titNumFatt")->text(), U(k->numberLabel)) << what;
        EXPECT_EQ(window.findChild<QLabel *>("titTotFattura")->text(), U(k->totalLabel)) << what;
        EXPECT_EQ(window.findChild<QCheckBox *>("chkSaldata")->text(), "Saldata") << what;
        EXPECT_EQ(window.findChild<QPushButton *>("cmdSospese")->accessibleName(), "Non saldate") << what;

        // Left to right, as the user sees them.
        QList<QWidget *> commands;
        for (const auto &[name, hint] : k->hints) {
            if (QString::fromLatin1(name).startsWith(u"cmd"))
                commands << window.findChild<QWidget *>(name);
        }
        commands.insert(8, window.findChild<QWidget *>("lblPosizione"));
        commands << window.findChild<QWidget *>("cmdGuida") << window.findChild<QWidget *>("cmdEsci");
        int left = -1;
        for (QWidget *command : commands) {
            ASSERT_NE(command, nullptr) << what;
            const int x = command->mapTo(&window, QPoint(0, 0)).x();
            EXPECT_GT(x, left) << what << ": " << command->objectName().toStdString();
            EXPECT_TRUE(command->isVisible()) << what << ": " << command->objectName().toStdString();
            left = x;
        }
        auto *frame = window.findChild<QFrame *>("shpImporta");
        ASSERT_NE(frame, nullptr) << what;
        EXPECT_EQ(window.findChild<QWidget *>("cmdImporta")->parentWidget(), frame) << what;
        EXPECT_NE(frame->frameShape(), QFrame::NoFrame) << what;

        for (const auto &[name, hint] : k->hints) {
            QWidget *target = window.findChild<QWidget *>(name);
            const QPointF centre = target->rect().center();
            QMouseEvent move(QEvent::MouseMove, centre, target->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            EXPECT_EQ(window.hintLine()->text(), U(hint)) << what << ": " << name;
        }

        ScriptedModalRunner modal;
        QList<QObject *> owners;
        QStringList keys;
        for (int i = 0; i < 7; ++i) {
            modal.then([&](QWidget &shown) {
                owners << shown.parent();
                if (auto *memory = shown.findChild<QLabel *>("lblMemory"))
                    keys << memory->text();
            });
        }
        for (const char *command : {"cmdTrova", "cmdSospese", "cmdEsporta", "cmdImporta", "cmdRiepMensile",
                                    "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QTest::mouseClick(window.findChild<QPushButton *>(command), Qt::LeftButton);
        EXPECT_EQ(modal.shownClasses(), k->windows) << what;
        EXPECT_EQ(owners, QList<QObject *>(7, &window)) << what;
        const QString key = k == &kInvoice ? "fatture" : "ricevute";
        EXPECT_EQ(keys, (QStringList{key, key})) << what << ": the finder's and the quote picker's";

        // The dialogs of other areas get the editor's key too.
        ScriptedModalRunner dialogs;
        QStringList dialogKeys;
        QString numberingCaption;
        for (int i = 0; i < 3; ++i) {
            dialogs.then([&](QWidget &shown) {
                dialogKeys << shown.findChild<QLabel *>("lblMemory")->text();
                if (QString::fromLatin1(shown.metaObject()->className()) == u"TfrmNumerazione")
                    numberingCaption = shown.windowTitle();
            });
        }
        for (const char *command : {"impCliente", "cmdDatiComputer", "cmdNumerazione"})
            QTest::mouseClick(window.findChild<QAbstractButton *>(command), Qt::LeftButton);
        EXPECT_EQ(dialogs.shownClasses(), (QStringList{"TfrmTrovaClienti", "TfrmDatiComputer", "TfrmNumerazione"}))
            << what;
        EXPECT_EQ(dialogKeys, (QStringList{key, key, key})) << what;
        EXPECT_EQ(numberingCaption.trimmed(), U(k->numberingCaption)) << what;
        window.close();
    }
}

// From "Inizio" 10 and three stored documents New proposes 13, with the
// year only where the kind's own section asks for it; Save refuses without
// a number in the kind's words, then appends one record of 4906 bytes with
// the status as ticked; the other kind's archive is never read or written.
TEST_F(SalesEditorsTest, NewAndSaveWorkOnTheKindsOwnSectionAndArchive)
{
    folder.write("Tecnodesk.ini", "[Numerazione Fatture]\nInizio=10\n"
                                  "[Numerazione Ricevute]\nInizio=10\nIndicazione Anno Solare=S\xC3\xAC\n");
    const QByteArray three = Documents::Archive({Documents::Listed("10", "Rossi"), Documents::Listed("11", "Verdi"),
                                                 Documents::Listed("12", "Neri")});
    for (const Kind *k : kKinds) {
        const std::string what = k->global;
        folder.write(k->archive, three);
        const QByteArray other = Documents::Archive({Documents::Listed("1", "Altro")});
        folder.write(k->otherArchive, other);
        openYear(*k);
        EXPECT_EQ(text(*k, "lblFile"), folder.file(k->archive)) << what;
        messages.clear();

        editor(*k).cmdNuovoClick();
        EXPECT_EQ(text(*k, "txtNumFatt"), U(k->newNumber)) << what;
        EXPECT_EQ(text(*k, "txtData"), "10/02/2015") << what;
        EXPECT_EQ(text(*k, "lblPosizione"), "") << what;

        set(*k, "txtCliente", "Bianchi Anna");
        const QString number = text(*k, "txtNumFatt");
        set(*k, "txtNumFatt", "");
        editor(*k).cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{U(k->numberRequired)}) << what;
        EXPECT_EQ(folder.read(k->archive), three) << what;

        messages.clear();
        set(*k, "txtNumFatt", number);
        const QString date = text(*k, "txtData");
        set(*k, "txtData", "");
        editor(*k).cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{U(k->dateRequired)}) << what;
        EXPECT_EQ(folder.read(k->archive), three) << what;

        messages.clear();
        set(*k, "txtData", date);
        editor(*k).findChild<QCheckBox *>("chkSaldata")->setChecked(k->ticked);
        editor(*k).cmdSalvaClick();
        EXPECT_EQ(messages.texts(), QStringList{"La scheda corrente è stata inserita in archivio."}) << what;
        const QByteArray stored = folder.read(k->archive);
        ASSERT_EQ(stored.size(), 4 * 4906) << what;
        EXPECT_EQ(stored.left(3 * 4906), three) << what;
        EXPECT_EQ(stored.mid(3 * 4906 + 4903), k->statusTicked) << what;
        const TSchedaDocumento saved = TSchedaDocumento::fromRecord(stored.mid(3 * 4906));
        EXPECT_EQ(saved.NumFatt, U(k->newNumber)) << what;
        EXPECT_EQ(saved.Cliente, "Bianchi Anna") << what;
        EXPECT_EQ(text(*k, "lblPosizione"), "4") << what;
        EXPECT_EQ(folder.read(k->otherArchive), other) << what;
        editor(*k).close();
    }
}

// The issuer's data are one set for both editors: what the user typed in one
// is stored when it closes, and the other shows it when it is next shown.
TEST_F(SalesEditorsTest, AnIssuerAddressChangedInOneEditorShowsInTheOther)
{
    const struct {
        const Kind *changed;
        const Kind *shown;
        const char *street;
    } cases[] = {{&kInvoice, &kReceipt, "Via Nuova 5"}, {&kReceipt, &kInvoice, "Corso Italia 12"}};
    for (const auto &c : cases) {
        openYear(*c.changed);
        set(*c.changed, "txtViaDitta", QString());
        QTest::keyClicks(editor(*c.changed).control("txtViaDitta"), QString("  ") + c.street + " ");
        editor(*c.changed).cmdEsciClick();
        EXPECT_FALSE(editor(*c.changed).isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());

        frmAvvio->hide();
        editor(*c.shown).show();
        EXPECT_EQ(text(*c.shown, "txtViaDitta"), c.street) << c.shown->global;
        editor(*c.shown).close();
    }
}

// A quote taken over into a new document: everything but the number, the
// date, the status and the position comes from the quote; Save then
// appends the document under its own number.
TEST_F(SalesEditorsTest, TheQuotePickerFillsTheEditorThatOpenedIt)
{
    TSchedaDocumento quote = Documents::Full("7", "01/02/2014");
    quote.Saldata = "Sì";
    folder.write("2014.pre", quote.toRecord());
    set(kReceipt, "txtCliente", "Cliente della ricevuta");
    for (const Kind *k : kKinds) {
        const std::string what = k->global;
        folder.write(k->archive, Documents::Listed("1", "Primo").toRecord());
        openYear(*k);
        editor(*k).cmdNuovoClick();
        const QString number = text(*k, "txtNumFatt");
        const Kind *other = k == &kInvoice ? &kReceipt : &kInvoice;
        const QString otherCustomer = RecordEditor::textOf(editor(*other).control("txtCliente"));

        ScriptedModalRunner modal;
        modal.then([](QWidget &shown) {
            auto &picker = ShownAs<TfrmImportaPreventivi>(shown);
            picker.findChild<QLineEdit *>("txtAnno")->setText("2014");
            picker.btnApriClick();
            picker.btnCercaClick();
            picker.selectRow(0);
            picker.lstRecordsDblClick();
        });
        QTest::mouseClick(editor(*k).findChild<QPushButton *>("cmdImporta"), Qt::LeftButton);
        EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmImportaPreventivi"}) << what;

        EXPECT_EQ(text(*k, "txtCliente"), "Rossi Mario") << what;
        EXPECT_EQ(text(*k, "txtDesc02"), "Manodopera") << what;
        EXPECT_EQ(text(*k, "chkEs02"), "Sì") << what;
        EXPECT_EQ(text(*k, "memMarca"), "HP 250 G8") << what;
        EXPECT_EQ(text(*k, "txtNumFatt"), number) << what;
        EXPECT_EQ(text(*k, "txtData"), "10/02/2015") << what;
        EXPECT_EQ(text(*k, "chkSaldata"), "No") << what;
        EXPECT_EQ(text(*k, "lblPosizione"), "") << what;
        EXPECT_EQ(RecordEditor::textOf(editor(*other).control("txtCliente")), otherCustomer) << what;

        messages.clear();
        editor(*k).cmdSalvaClick();
        const QByteArray stored = folder.read(k->archive);
        ASSERT_EQ(stored.size(), 2 * 4906) << what;
        const TSchedaDocumento saved = TSchedaDocumento::fromRecord(stored.mid(4906));
        EXPECT_EQ(saved.NumFatt, number) << what;
        EXPECT_EQ(saved.Cliente, "Rossi Mario") << what;
        EXPECT_EQ(saved.Desc[1], "Manodopera") << what;
        EXPECT_EQ(saved.TotFattura, "137,97") << what;
        EXPECT_EQ(saved.Saldata, "No") << what;
        EXPECT_EQ(folder.read("2014.pre"), quote.toRecord()) << what;
        editor(*k).close();
    }
}

// A year is four digits: four other characters, a pasted "../a" among
// them, would name a file outside the program folder.
TEST_F(SalesEditorsTest, AYearOfFourOtherCharactersIsRefused)
{
    for (const Kind *k : kKinds) {
        for (const char *typed : {"../a", "20a4", "201", "20145"}) {
            const std::string what = std::string(k->global) + " \"" + typed + "\"";
            editor(*k).show();
            messages.clear();
            set(*k, "txtAnno", typed);
            editor(*k).btnApriClick();
            EXPECT_EQ(messages.texts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."})
                << what;
            EXPECT_EQ(text(*k, "lblFile"), "") << what;
            EXPECT_TRUE(editor(*k).findChild<QWidget *>("panAvvio")->isVisible()) << what;
            editor(*k).close();
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(SalesEditorsTest, EachIsItsGlobalAndClosesBackToTheStartMenu)
{
    ExpectGlobalEditorClosesToTheStartMenu(*frmFatture, "frmFatture");
    ExpectGlobalEditorClosesToTheStartMenu(*frmRicevute, "frmRicevute");
}

}  // namespace
