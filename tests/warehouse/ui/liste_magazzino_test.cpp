/*
 * Tests the two item lists over a temporary program folder: the finder, which searches the archive
 * by ten criteria, and the under-stock list. Each test writes an archive through ItemCards
 * helpers, opens a list through ShownList or SearchedFinder, and checks its lines, counts, key
 * chains and the boxes caught by ScriptedMessages. SetUp creates the global warehouse editor and
 * fills every control with "prima", so a double click that loads a card can be told from one that
 * loads nothing. The editor's texts are then compared with what ItemLists::EditorLoad would write
 * for the chosen card and number.
 */
#include "warehouse/core/ItemLists.h"
#include "warehouse/ui/Magazzino.h"
#include "warehouse/ui/Sottoscorta.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ListWindowChecks.h"
#include "support/SearchedFinder.h"
#include "support/TempProgramFolder.h"
#include "warehouse/ItemCards.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using ItemCards::Archive;
using ItemCards::Item;

// Runs of spaces that pad a list line's columns; the expected lines add them by count, e.g.
// "ART-007" plus 23 blanks fills the 30-character code column.
QString Blanks(int n)
{
    return QString(n, u' ');
}

// The codes of the lines, in list order.
QStringList Codes(const ListWindow &list)
{
    QStringList codes;
    // The code is the first 30 characters of a line, padded with blanks, so trimming them gives
    // the code back; a longer code would be cut at 30 here.
    for (const QString &line : list.lines())
        codes.append(line.left(30).trimmed());
    return codes;
}

QString EditorText(const QString &control)
{
    QWidget *widget = Forms::control(u"frmMagazzino", control);
    // A control the editor lacks yields "<missing>" instead of a null dereference, so the
    // comparison fails with a readable value.
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

// What the editor shows of a card, in record order, and its number.
QStringList EditorCard()
{
    QStringList shown;
    for (const QString &control : ItemEditorControls())
        shown << EditorText(control);
    // The position label comes last, so an equal comparison with CardOf needs EditorLoad's writes
    // in this same order: the controls of ItemEditorControls, then the number.
    return shown << EditorText("lblPosizione");
}

QStringList CardOf(const TSchedaArticolo &item, qint64 number)
{
    QStringList shown;
    // The expected side: the texts ItemLists::EditorLoad would write for this card and record
    // number, in write order.
    for (const ListLines::ControlWrite &write : ItemLists::EditorLoad(item, number).writes)
        shown << write.text;
    return shown;
}

// Each test gets a fresh temporary program folder, a fresh message catcher and a global
// frmMagazzino that a double click on a list loads into.
class ItemListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmMagazzino);
        // Every control must exist before the loop below writes to each one and before EditorText
        // reads them.
        ItemCards::GiveEditorEveryControl(*frmMagazzino);
        // "prima" in every field and in the position label marks untouched text: after a load each
        // must hold the card's text, after a load that does nothing it must still read "prima".
        for (const QString &control : ItemEditorControls())
            RecordEditor::setTextOf(Forms::control(u"frmMagazzino", control), QStringLiteral("prima"));
        RecordEditor::setTextOf(Forms::control(u"frmMagazzino", "lblPosizione"), QStringLiteral("prima"));
    }
    void TearDown() override { Forms::destroyGlobals(); }

    std::unique_ptr<TfrmSottoscorta> underStockList()
    {
        return ShownList<TfrmSottoscorta>();
    }
    std::unique_ptr<TfrmTrovaMagazzino> search(const QList<std::pair<QString, QString>> &criteria = {},
                                               const QString &key = QStringLiteral("magazzino"))
    {
        // The criteria are typed in and the search run under the caller key, "magazzino" unless a
        // test passes another one.
        return SearchedFinder<TfrmTrovaMagazzino>(key, criteria);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(ItemListsTest, TheFinderListsTheItemsHoldingEveryFilledCriterion)
{
    TSchedaArticolo hp = ItemCards::Full();
    TSchedaArticolo hpLower = Item("ART-007", "Hp", "DeskJet", "1");
    hpLower.Collocazione = "Scaffale A";
    TSchedaArticolo canon = Item("ART-100", "Canon", "Pixma", "3");
    canon.Descrizione = "Stampante a getto d'inchiostro";
    // The archive holds canon, hp, the blank card and hpLower in that order, while every expected
    // list below runs in ascending code order.
    folder.write(TSchedaArticolo::FileName, Archive({canon, hp, TSchedaArticolo::blankCard(), hpLower}));
    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList codes;
        QString filled;
    };
    // The third value is the count of criteria that count: a field of blanks is empty (the "   "
    // note gives "0"), and text matches whatever its case, so "hp" finds both "Hp" and the full
    // card's "HP".
    const Case cases[] = {
        {{}, {"ART-007", "ART-042", "ART-100", "SCHEDA VUOTA"}, "0"},
        {{{"txtNote", "   "}}, {"ART-007", "ART-042", "ART-100", "SCHEDA VUOTA"}, "0"},
        {{{"txtMarca", "hp"}}, {"ART-007", "ART-042"}, "1"},
        {{{"txtDescrizione", "STAMPANTE"}}, {"ART-042", "ART-100"}, "1"},
        {{{"txtMarca", "hp"}, {"txtCollocazione", "scaffale b"}}, {"ART-042"}, "2"},
        {{{"txtTipologia", "stampanti"}, {"txtFornitore", "ingrosso"}, {"txtDocumento", "12/2024"},
          {"txtAccessori", "usb"}, {"txtModello", "1020"}, {"txtCodice", "art-"}, {"txtNote", "toner"}},
         {"ART-042"},
         "7"},
        {{{"txtNote", "scheda disponibile"}}, {"SCHEDA VUOTA"}, "1"},
        {{{"txtMarca", "hp "}}, {}, "1"},  // the space is looked for too
    };
    for (const Case &c : cases) {
        // Only the first criterion's text labels a failing case; the case without criteria gets an
        // empty trace.
        SCOPED_TRACE(c.criteria.isEmpty() ? std::string() : c.criteria.first().second.toStdString());
        auto finder = search(c.criteria);
        EXPECT_EQ(Codes(*finder), c.codes);
        EXPECT_EQ(finder->lblConta->text(), c.filled);
        EXPECT_EQ(finder->lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.codes.size()));
    }
    auto finder = search({{"txtCodice", "ART-042"}});
    ASSERT_EQ(finder->lines().size(), 1);
    // The code column is 30 characters and the make and model column 40 after two blanks: "HP
    // LaserJet 1020" is 16 characters plus 24 blanks; price and stock follow, each after two
    // blanks.
    EXPECT_EQ(finder->lines().first(), "ART-042" + Blanks(23) + "  HP LaserJet 1020" + Blanks(24)
                                           + "  Prezzo: 122,00" + Blanks(9) + "  Giacenza: 5");
    // A search that finds lines, or none, shows no box.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ItemListsTest, TheWindowsAsTheyOpen)
{
    auto finder = std::make_unique<TfrmTrovaMagazzino>();
    finder->show();
    finder->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    EXPECT_EQ(finder->windowTitle(), " Trova articoli in magazzino");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtCodice");
    QStringList visited;
    // Eleven presses visit the ten criteria and come back to txtCodice, so Enter wraps from the
    // last criterion to the first.
    for (int i = 0; i < 11; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited, (QStringList{"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione",
                                    "txtAccessori", "txtFornitore", "txtDocumento", "txtCollocazione", "txtNote",
                                    "txtCodice"}));
    EXPECT_EQ(finder->findChild<QLineEdit *>("txtDocumento")->accessibleName(), "Estremi documento di acquisto:");

    auto list = underStockList();
    EXPECT_EQ(list->windowTitle(), " Materiali in Esaurimento");
    // The under-stock list has neither a caller key nor a count label; these members stay null.
    EXPECT_EQ(list->lblMemory, nullptr) << "no caller key";
    EXPECT_EQ(list->lblTrovate, nullptr) << "no count label";
    EXPECT_EQ(list->focusWidget(), list->txtTrova);
    // Both windows have a fixed size: minimum and maximum are equal.
    for (ListWindow *window : {static_cast<ListWindow *>(finder.get()), static_cast<ListWindow *>(list.get())})
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

// With the keys alone: Enter in the find text goes on to "Trova", and the
// next Enter presses it, in the finder and in the under-stock list.
TEST_F(ItemListsTest, EnterOnTrovaFindsAsSpaceDoes)
{
    folder.write(TSchedaArticolo::FileName,
                 Archive({Item("A-1", "HP", "E24", "1", "2"), Item("B-2", "Hp", "P22", "1", "2")}));
    auto finder = search();
    auto list = underStockList();
    for (ListWindow *window : {static_cast<ListWindow *>(finder.get()), static_cast<ListWindow *>(list.get())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->txtTrova->setFocus();
        // "p22" matches only B-2, the second line, so the find shows as selected row 1.
        QTest::keyClicks(window->txtTrova, "p22");
        QTest::keyClick(window->txtTrova, Qt::Key_Return);
        // Enter in the find text only moves the focus; the search needs the second Enter, on
        // btnTrova.
        ASSERT_EQ(QApplication::focusWidget(), window->findChild<QPushButton *>("btnTrova"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window->selectedRow(), 1);
        // After finding, the focus is still on the button.
        EXPECT_EQ(QApplication::focusWidget(), window->findChild<QPushButton *>("btnTrova"));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With the keys alone: Tab from the last criterion on to "Cerca", and
// Enter there searches.
TEST_F(ItemListsTest, EnterOnCercaSearches)
{
    folder.write(TSchedaArticolo::FileName, Archive({Item("A-1", "HP", "E24"), Item("B-2", "Canon", "Pixma")}));
    auto finder = std::make_unique<TfrmTrovaMagazzino>();
    finder->lblMemory->setText("magazzino");
    finder->show();
    finder->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    auto *note = finder->findChild<QLineEdit *>("txtNote");
    // The focus on the last criterion, txtNote; a single Tab must reach btnCerca.
    note->setFocus(Qt::TabFocusReason);
    finder->findChild<QLineEdit *>("txtMarca")->setText("hp");
    QTest::keyClick(note, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), finder->findChild<QPushButton *>("btnCerca"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // After a search the results panel is shown and the focus moves to its find text.
    EXPECT_TRUE(finder->panContainer->isVisible());
    EXPECT_EQ(Codes(*finder), QStringList{"A-1"});
    EXPECT_EQ(QApplication::focusWidget(), finder->txtTrova);
}

// Stock at or below the minimum, as numbers; a record whose stock or
// minimum does not read is left out, the records after it still examined,
// and one warning names it once the list is on screen.
TEST_F(ItemListsTest, TheUnderStockList)
{
    TSchedaArticolo costly = Item("A-22", "HP", "1020", "2", "2");
    costly.Costo = "61,5";
    // Of the seven records, the fourth ("tre") and the sixth (an empty value) do not read as
    // numbers, hence the warning's positions 4 and 6, counted from 1 in archive order; B-32, with
    // "3" against "2", is left out as above its minimum.
    folder.write(TSchedaArticolo::FileName,
                 Archive({costly, Item("B-32", "HP", "", "3", "2"), Item("C-910", "", "Cavo", "9", "10"),
                          Item("D-junk", "HP", "", "tre", "2"), Item("E-neg", "HP", "", "-2", "0"),
                          Item("F-empty", "HP", "", "2", ""), TSchedaArticolo::blankCard()}));
    auto list = underStockList();
    // E-neg is listed with its -2 against 0, and so is the blank card.
    EXPECT_EQ(Codes(*list), (QStringList{"A-22", "C-910", "E-neg", "SCHEDA VUOTA"}));
    EXPECT_EQ(list->lines().first(), "A-22" + Blanks(26) + "  HP 1020" + Blanks(33) + "  Costo: 61,5"
                                         + Blanks(11) + "  Giacenza: 2");
    // With no make, the column starts with the blank that joins make and model: 40 characters from
    // offset 32, after the code's 30 and two blanks.
    EXPECT_EQ(list->lines()[1].mid(32, 40), " Cavo" + Blanks(35)) << "no make: the model after the blank";
    EXPECT_TRUE(messages.shown().isEmpty());
    // No box until the event loop runs: the warning waits for the list to be on screen.
    QApplication::processEvents();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    // The warning leaves the list open.
    EXPECT_EQ(messages.texts(), QStringList{"Attenzione: non sono compresi nell'elenco gli articoli in archivio "
                                            "con valori non validi (posizioni: 4, 6)."});
    EXPECT_TRUE(list->isVisible());
}

// The finder with "magazzino" and the under-stock list load the whole card
// of the chosen line, with its number; of equal lines the later card. The
// under-stock list compares every record, one above its minimum too.
TEST_F(ItemListsTest, ADoubleClickLoadsTheLaterCardOfEqualLinesWithItsNumber)
{
    const TSchedaArticolo full = ItemCards::Full();
    TSchedaArticolo twin = full;
    twin.Descrizione = "Gemella, sopra la scorta minima";
    twin.Sottoscorta = "1";
    twin.Cartella = "/altro";
    TSchedaArticolo under = full;
    under.Giacenza = "1";
    under.Valore = "61,50";
    TSchedaArticolo underTwin = under;
    underTwin.Sottoscorta = "0";  // above its minimum, same line
    underTwin.Note = "Non sotto scorta";
    // Records in order: full (1), under (2, stock 1), twin (3, same line as full), underTwin (4,
    // same line as under but above its minimum) and Z (5).
    folder.write(TSchedaArticolo::FileName, Archive({full, under, twin, underTwin, Item("Z", "", "")}));

    {
        auto finder = search({{"txtCodice", "ART-042"}, {"txtNote", "toner"}});
        // The criteria match full, under and twin; underTwin's changed note drops it.
        ASSERT_EQ(finder->lines().size(), 3);
        // Rows 1 and 2 are full's and twin's equal lines, so a double click on row 1 must pick the
        // later card, twin, record 3.
        EXPECT_EQ(finder->lines()[1], finder->lines()[2]);
        finder->selectRow(1);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
    }
    EXPECT_EQ(EditorCard(), CardOf(twin, 3));
    // lblCartella holds twin's folder, not full's.
    EXPECT_EQ(EditorText("lblCartella"), "/altro");

    {
        auto list = underStockList();
        // ART-042 is listed once, for under; underTwin shares that line but is above its minimum.
        ASSERT_EQ(Codes(*list), (QStringList{"ART-042", "Z"}));
        list->selectRow(0);
        list->lstRecordsDblClick();
        EXPECT_FALSE(list->isVisible());
    }
    // The load compares every record with the chosen line, so underTwin, record 4, wins over under
    // although the list left it out.
    EXPECT_EQ(EditorCard(), CardOf(underTwin, 4));

    // Any other key loads nothing, and closes.
    for (const QString &control : ItemEditorControls())
        RecordEditor::setTextOf(Forms::control(u"frmMagazzino", control), QStringLiteral("prima"));
    // The key must be exactly "magazzino": a capitalised one, another window's key or none closes
    // the finder and loads nothing.
    for (const QString key : {"Magazzino", "computer", ""}) {
        auto finder = search({{"txtCodice", "Z"}}, key);
        finder->selectRow(0);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
        EXPECT_EQ(EditorText("txtCodice"), "prima") << key.toStdString();
    }
}

TEST_F(ItemListsTest, AFinderThatCannotReadTheArchiveStaysOnItsCriteria)
{
    // A folder where the archive file should be leaves the archive unreadable.
    folder.blockWithFolder(TSchedaArticolo::FileName);
    auto finder = std::make_unique<TfrmTrovaMagazzino>();
    finder->show();
    finder->findChild<QPushButton *>("btnCerca")->click();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    // The finder stays on its start panel with the criteria rather than showing an empty result.
    EXPECT_TRUE(finder->panAvvio->isVisible());

    // The list fills silently.
    messages.clear();
    auto list = underStockList();
    // Processing events would let a deferred warning appear; none does.
    QApplication::processEvents();
    EXPECT_TRUE(list->lines().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ItemListsTest, BothListsPrintInThePrintersOwnOrientationWithTheirTitles)
{
    folder.write(TSchedaArticolo::FileName,
                 Archive({Item("A", "HP", "1", "1", "2"), Item("B", "HP", "2", "0", "0")}));
    // The fixed clock makes the date line of each printout predictable.
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString title;
    };
    const Case cases[] = {
        {[this] { return std::unique_ptr<ListWindow>(search()); }, "Articoli in magazzino"},
        {[this] { return std::unique_ptr<ListWindow>(underStockList()); }, "Materiali in esaurimento"},
    };
    for (const Case &c : cases) {
        const PrintedList printed =
            PrintList(c.open, messages, "Si vuole stampare il presente elenco?", PageOrientation::Unchanged);
        ASSERT_EQ(printed.window->lines().size(), 2);
        // Each printout is the title, the window's lines as listed, and the date line.
        const QStringList expected = QStringList{c.title} + printed.window->lines()
                                     + QStringList{"Stampa eseguita in data 05/03/2024 alle ore 09:07:03"};
        EXPECT_EQ(printed.texts, expected);
    }
}

// The editor's commands open the two lists as their fresh windows.
TEST_F(ItemListsTest, TheEditorOpensTheFinderWithItsKeyAndTheList)
{
    ScriptedModalRunner modal;
    QString key;
    // Steps run in order, one per modal window: the first reads the key the finder was given, the
    // second does nothing with the under-stock list.
    modal.then([&](QWidget &window) { key = static_cast<TfrmTrovaMagazzino &>(window).lblMemory->text(); });
    modal.then([](QWidget &) {});
    openItemFinder(frmMagazzino);
    openUnderStockList(frmMagazzino);
    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaMagazzino", "TfrmSottoscorta"}));
    EXPECT_EQ(key, "magazzino");
}

}  // namespace
