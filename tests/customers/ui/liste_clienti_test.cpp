/*
 * Tests for the two result-only customer lists, the call-back list and the advertising list, run
 * against a customer archive written into a temporary program folder. The customer editor is
 * created as a global window in SetUp and destroyed in TearDown, so a test can read what a double
 * click on a list line loads into it. Cards are written as whole records, some with their two
 * marks set as raw bytes, and each test checks the lines, captions, loaded fields, notices and
 * print jobs the windows produce. ScriptedMessages records every message shown, so a test can
 * assert that none appeared or exactly which ones did.
 */
#include "customers/ui/Anagrafica.h"
#include "customers/ui/Pubblicita.h"
#include "customers/ui/Ricontatta.h"
#include "customers/ui/TrovaClienti.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "customers/CustomerCards.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"


#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads a control of the customer editor by name. A control the editor lacks gives the text
// "<missing>", so a bad name fails the comparison with a readable value instead of dereferencing
// null.
QString TextOf(const QString &control)
{
    QWidget *widget = Forms::control(u"frmAnagrafica", control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

// The lists are read straight after this call with no search step, so showing the window is all it
// takes to fill them.
std::unique_ptr<ListWindow> Shown(std::unique_ptr<ListWindow> window)
{
    window->show();
    return window;
}

// Each call builds a fresh window, so opening a list a second time reads the archive as it was
// rewritten in between.
std::unique_ptr<ListWindow> CallBackList()
{
    return Shown(std::make_unique<TfrmRicontatta>());
}

std::unique_ptr<ListWindow> AdvertisingList()
{
    return Shown(std::make_unique<TfrmPubblicita>());
}

class CustomerListsTest : public ::testing::Test {
protected:
    // The editor must exist before any list opens, because a double click writes the chosen card
    // into its controls.
    void SetUp() override
    {
        Forms::createGlobal(frmAnagrafica);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // A card listed under `code` with the two marks stored as given.
    static QByteArray Marked(const QString &code, const QByteArray &callBack, const QByteArray &advertising)
    {
        // Starts from a listed card so the record has a code and a name, then overwrites the two
        // mark fields, so the test sets the exact stored bytes of each mark.
        QByteArray record = CustomerCards::Listed(code, "Cliente " + code).toRecord();
        CustomerCards::PutRawField(record, "Ricontatta", callBack);
        CustomerCards::PutRawField(record, "Pubblicita", advertising);
        return record;
    }

    // Keeps only the first space-separated word of each line, the code, so the checks do not
    // depend on the rest of the line. For example, a line starting "C-both " gives "C-both".
    static QStringList Codes(const ListWindow &list)
    {
        QStringList codes;
        for (const QString &line : list.lines())
            codes.append(line.section(u' ', 0, 0));
        return codes;
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(CustomerListsTest, EachListShowsTheCardsWhoseMarkIsSi)
{
    // The mark is stored as raw bytes, and the cards are written out of code order.
    const QByteArray si = "S\xEC";
    // The archive mixes in records the lists must skip: empty marks, a zero-filled record, a blank
    // card, and F-case, whose marks differ in case or spelling and appear in neither list.
    // B-blanks shows that blanks around a mark are ignored. Both results come out in code order,
    // not file order.
    folder.write("Clienti.pro", Marked("E-yes-no", si, "No") + Marked("A-no-yes", "No", si)
                                    + Marked("C-both", si, si) + Marked("D-empty", "", "")
                                    + QByteArray(TSchedaCliente::Size, '\0') + TSchedaCliente::blankCard().toRecord()
                                    + Marked("B-blanks", " " + si + " ", "no") + Marked("F-case", "s\xEC", "SI"));

    auto callBack = CallBackList();
    EXPECT_EQ(Codes(*callBack), (QStringList{"B-blanks", "C-both", "E-yes-no"}));
    auto advertising = AdvertisingList();
    EXPECT_EQ(Codes(*advertising), (QStringList{"A-no-yes", "C-both"}));
    // Neither the zero-filled record nor the blank card raises a message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CustomerListsTest, TheTwoWindowsAreResultsOnlyWithTheirCaptions)
{
    // No archive is written here, so both windows open on a missing file.
    auto callBack = CallBackList();
    auto advertising = AdvertisingList();
    EXPECT_EQ(callBack->windowTitle(), " Clienti da ricontattare");
    EXPECT_EQ(advertising->windowTitle(), " Clienti che accettano pubblicità");
    for (const ListWindow *list : {callBack.get(), advertising.get()}) {
        EXPECT_EQ(list->panAvvio, nullptr);
        EXPECT_EQ(list->lblTrovate, nullptr) << "no count label";
        EXPECT_EQ(list->lblMemory, nullptr) << "no caller key";
        EXPECT_EQ(list->size(), QSize(862, 560));
        EXPECT_FALSE(list->windowFlags() & Qt::WindowCloseButtonHint);
    }
    EXPECT_TRUE(folder.exists("Clienti.pro")) << "a missing archive is created empty";
}

// A double click loads the card into the editor with its number, so Save
// updates it in place; of equal lines the later card stays, marked or not.
TEST_F(CustomerListsTest, ADoubleClickLoadsTheCardIntoTheEditorWithItsNumber)
{
    TSchedaCliente marked = CustomerCards::Full();
    // The full card already carries the call-back mark (chkRicontatta reads "Sì" once it is loaded
    // below), so with this mark it appears in both lists.
    marked.Pubblicita = QStringLiteral("Sì");
    // unmarked shares marked's code and list line but differs in street, marks and attachment, so
    // the editor shows which of the two was loaded.
    TSchedaCliente unmarked = marked;
    unmarked.Ricontatta = unmarked.Pubblicita = QStringLiteral("No");
    unmarked.Via = QStringLiteral("Via Nuova 2");
    unmarked.File01.clear();
    // other sorts before CL-0042, so the last row is CL-0042 in both lists.
    TSchedaCliente other = CustomerCards::Listed("CL-0001", "Verdi");
    other.Ricontatta = QStringLiteral("Sì");

    const std::function<std::unique_ptr<ListWindow>()> lists[] = {CallBackList, AdvertisingList};
    for (const auto &open : lists) {
        folder.write("Clienti.pro", CustomerCards::Archive({other, marked}));
        // Resets the position label and a mark, so values left by the previous pass cannot satisfy
        // the checks.
        RecordEditor::setTextOf(Forms::control(u"frmAnagrafica", "lblPosizione"), "");
        RecordEditor::setTextOf(Forms::control(u"frmAnagrafica", "chkRicontatta"), "No");
        auto list = open();
        const int row = int(list->lines().size()) - 1;
        ASSERT_TRUE(list->lines().at(row).startsWith(u"CL-0042"));
        list->selectRow(row);
        // Calls the handler directly rather than sending a mouse double click.
        list->lstRecordsDblClick();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(TextOf("txtCodCliente"), "CL-0042");
        EXPECT_EQ(TextOf("txtVia"), "Via Roma 1");
        EXPECT_EQ(TextOf("chkRicontatta"), "Sì");
        EXPECT_EQ(TextOf("chkPubblicita"), "Sì");
        EXPECT_EQ(TextOf("lblFile01"), "/allegati/contratto.pdf");
        // The position is the card's 1-based place in the archive: other is 1, marked is 2.
        EXPECT_EQ(TextOf("lblPosizione"), "2");

        // A later card with the same line but no mark is the one loaded.
        folder.write("Clienti.pro", CustomerCards::Archive({marked, other, unmarked}));
        // Even the advertising list, which unmarked would not qualify for, loads the third card.
        auto again = open();
        ASSERT_EQ(Codes(*again).count("CL-0042"), 1);
        again->selectRow(int(again->lines().size()) - 1);
        again->lstRecordsDblClick();
        EXPECT_EQ(TextOf("txtVia"), "Via Nuova 2");
        EXPECT_EQ(TextOf("chkRicontatta"), "No");
        EXPECT_EQ(TextOf("lblFile01"), "");
        EXPECT_EQ(TextOf("lblPosizione"), "3");
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The one card has neither mark set, so both lists open empty.
TEST_F(CustomerListsTest, FindAndPrintOnAnEmptyListOnlyGiveTheirNotices)
{
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Listed("CL-0001", "Verdi")}));
    // Created before the windows, so it records any print dialog or job they might start.
    RecordingPrinter printer;
    for (const auto &open : {CallBackList, AdvertisingList}) {
        messages.clear();
        auto list = open();
        ASSERT_TRUE(list->lines().isEmpty());
        list->btnTrovaClick();
        list->btnStampaClick();
        EXPECT_EQ(messages.kinds(), (QList{MessageKind::Notice, MessageKind::Notice}));
        EXPECT_EQ(messages.texts(), (QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce.",
                                                 "Operazione di stampa non applicabile: la lista non contiene "
                                                 "nessuna voce."}));
    }
    EXPECT_TRUE(printer.dialogs().isEmpty());
    EXPECT_TRUE(printer.prints().isEmpty());
}

TEST_F(CustomerListsTest, EveryListPrintsInThePrintersOwnOrientationWithItsTitle)
{
    // both is in both lists and CL-0001 in neither, so the finder with no criteria lists two lines
    // and each mark list lists one.
    TSchedaCliente both = CustomerCards::Full();
    both.Pubblicita = QStringLiteral("Sì");
    folder.write("Clienti.pro", CustomerCards::Archive({both, CustomerCards::Listed("CL-0001", "Verdi")}));
    // Pins the date and time stamped on the last printed line.
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString title;
        int lines;
    };
    const Case cases[] = {
        {[] {
             auto finder = std::make_unique<TfrmTrovaClienti>();
             finder->show();
             finder->btnCercaClick();
             return std::unique_ptr<ListWindow>(std::move(finder));
         },
         "Rubrica Clienti", 2},
        {CallBackList, "Clienti da ricontattare", 1},
        {AdvertisingList, "Clienti che accettano pubblicità", 1},
    };
    for (const Case &c : cases) {
        RecordingPrinter printer;
        // Each pass gets a printer that confirms its dialog. The scripted messages answer Yes to
        // the confirmation and "2" to the prompt, which the two jobs asserted below match.
        printer.confirmDialog();
        messages.clear();
        messages.answerYes();
        messages.answerInput("2");
        auto window = c.open();
        window->btnStampaClick();

        EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare il presente elenco?"});
        ASSERT_EQ(printer.prints().size(), 1);
        EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Unchanged) << c.title.toStdString();
        ASSERT_EQ(printer.jobs().size(), 2u);
        for (const auto &job : printer.jobs()) {
            const QStringList texts = job->textStrings();
            // Each job's text is the title, then each list line in order, then the stamp line.
            ASSERT_EQ(texts.size(), c.lines + 2);
            EXPECT_EQ(texts.first(), c.title);
            EXPECT_EQ(texts.mid(1, c.lines), window->lines());
            EXPECT_EQ(texts.last(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
        }
    }
}

}  // namespace
