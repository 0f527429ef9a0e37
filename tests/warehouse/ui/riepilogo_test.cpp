/*
 * Tests the warehouse inventory window TfrmRiepilogo and its menu frmMenuRiepilogo against item
 * archives written into a temporary program folder. Each test writes its archive first and only
 * then builds the window, which reads the archive as it is created. ScriptedMessages records
 * message boxes and gives scripted answers, RecordingPrinter and RecordingCanvas capture printing,
 * and ScriptedModalRunner runs a callback while a modal window is up. The global forms are created
 * in SetUp and destroyed in TearDown for every test.
 */
#include "warehouse/ui/MenuRiepilogo.h"
#include "warehouse/ui/Riepilogo.h"
#include "app/ui/Avvio.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/core/ListPrintLayout.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "support/VisibleGlobals.h"
#include "warehouse/ItemCards.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ItemCards::Archive;
using ItemCards::Item;

// Brand and model stay fixed, so a test varies only the type, which the filter is matched against,
// and the value, which feeds the total and can be made unreadable.
TSchedaArticolo Typed(const QString &code, const QString &type, const QString &value)
{
    TSchedaArticolo item = Item(code, "Marca", "Modello");
    item.Tipologia = type;
    item.Valore = value;
    return item;
}

// Reads back the code column: the first 20 characters of each line, trimmed, so a longer code is
// cut at 20 and "MON-24-FULLHD-BLACK-01" reads as "MON-24-FULLHD-BLACK-".
QStringList Codes(const ListWindow &list)
{
    QStringList codes;
    for (const QString &line : list.lines())
        codes.append(line.left(20).trimmed());
    return codes;
}

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start menu is created too, because leaving the inventory menu returns to it, as
        // TheMenu checks.
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmMenuRiepilogo);
        frmMenuRiepilogo->ensureBuilt();
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // The inventory of the filter typed in the menu, as "Visualizza" shows it.
    std::unique_ptr<TfrmRiepilogo> inventory(const QString &filter)
    {
        frmMenuRiepilogo->txtTipologia->setText(filter);
        // The menu is the parent, and the window takes its filter from the menu's field.
        auto window = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
        window->show();
        return window;
    }

    // Tests write their archive here; a TempProgramFolder created later in a test is the one the
    // next windows read and write.
    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(InventoryTest, TheFilterOfTheMenu)
{
    folder.write(TSchedaArticolo::FileName,
                 Archive({Typed("M-LCD", "Monitor LCD", "10,50"), Typed("HD", "Hard Disk", "1"),
                          Typed("M-low", "monitor", "2,25"), Typed("NONE", "", "4"), TSchedaArticolo::blankCard(),
                          Typed("PR", "Stampante", "7")}));
    struct Case {
        QString filter;
        QStringList codes;
        QString title;
    };
    // The filter is matched as typed and without regard to case, anywhere in the type: "rd d"
    // finds "Hard Disk" and " disk" its " Disk", but " monitor" misses "Monitor LCD", which has no
    // blank before it. The title shows the trimmed filter. An empty or blank filter lists every
    // card, even one with no type and the blank card, sorted by code rather than in archive order.
    const Case cases[] = {
        {"monitor", {"M-LCD", "M-low"}, "monitor"},
        {"rd d", {"HD"}, "rd d"},
        {"  MONITOR ", {}, "MONITOR"},  // the filter as typed, blanks included
        {" disk", {"HD"}, "disk"},
        {" monitor", {}, "monitor"},
        {"   ", {"HD", "M-LCD", "M-low", "NONE", "PR", "SCHEDA VUOTA"}, "Tutti gli articoli in magazzino."},
        {"", {"HD", "M-LCD", "M-low", "NONE", "PR", "SCHEDA VUOTA"}, "Tutti gli articoli in magazzino."},
        {"tastiere", {}, "tastiere"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        auto window = inventory(c.filter);
        EXPECT_EQ(Codes(*window), c.codes);
        EXPECT_EQ(window->titTipologia->text(), c.title);
        EXPECT_EQ(window->panInfo->text(),
                  QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.codes.size()));
    }
    // Every value here reads, so no message is expected.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(InventoryTest, LinesTotalAndCount)
{
    TSchedaArticolo monitor = Typed("MON-24-FULLHD-BLACK-01", "Monitor", "10,50");
    monitor.Marca = "Samsung";
    monitor.Modello = "S24";
    monitor.Costo = "3,50";
    monitor.Giacenza = "3";
    folder.write(TSchedaArticolo::FileName, Archive({monitor, Typed("M2", "monitor", "2,25")}));
    auto window = inventory("monitor");
    // "M2" sorts before "MON", so the long code is last. Columns: the code cut to 20, then
    // "Samsung S24" padded to 35, "Costo: 3,50" to 19, "Giac. 3" to 16, each after two blanks.
    EXPECT_EQ(window->lines().last(), "MON-24-FULLHD-BLACK-" + QString("  ") + "Samsung S24" + QString(24, u' ')
                                           + "  Costo: 3,50" + QString(8, u' ') + "  Giac. 3" + QString(9, u' ')
                                           + "  Valore: 10,50");
    // 10,50 + 2,25 = 12,75, with a comma as the decimal mark.
    EXPECT_EQ(window->lblTotale->text(), "€ 12,75");
    EXPECT_EQ(window->panInfo->text(), "Il presente inventario contiene 2 articoli.");
    EXPECT_EQ(window->windowTitle(), " Tecnodesk - Inventario Merce");
    EXPECT_EQ(window->focusWidget(), window->txtTrova);

    auto empty = inventory("tastiere");
    EXPECT_EQ(empty->lblTotale->text(), "€ 0,00");
    EXPECT_EQ(empty->panInfo->text(), "Il presente inventario contiene 0 articoli.");

    // No archive at all: an empty inventory, an archive created.
    TempProgramFolder none;
    // The new folder holds no archive, so this window reads nothing and creates an empty archive.
    auto nothing = inventory("");
    EXPECT_TRUE(nothing->lines().isEmpty());
    EXPECT_EQ(nothing->lblTotale->text(), "€ 0,00");
    EXPECT_TRUE(none.exists(TSchedaArticolo::FileName));

    // An archive that cannot be read: an empty list, no total shown, nothing
    // said.
    TempProgramFolder blocked;
    // A folder takes the archive's name, so it exists but cannot be read as a file.
    blocked.blockWithFolder(TSchedaArticolo::FileName);
    auto unreadable = inventory("");
    // Lets posted events run, so a deferred message would be counted.
    QApplication::processEvents();
    EXPECT_TRUE(unreadable->lines().isEmpty());
    // Unlike the other empty cases, the total has no euro sign here.
    EXPECT_EQ(unreadable->lblTotale->text(), "0,00");
    EXPECT_EQ(unreadable->panInfo->text(), "Il presente inventario contiene 0 articoli.");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// An item whose value does not read is left out of the lines, the count and
// the total; the records after it still count; one warning names it.
TEST_F(InventoryTest, ASkippedRecord)
{
    folder.write(TSchedaArticolo::FileName,
                 Archive({Typed("A", "Monitor", "10,50"), Typed("B", "Monitor", "dieci"),
                          Typed("C", "Stampante", "x"), Typed("D", "Monitor", "2,25")}));
    // B fails to read and matches the filter, so it is left out and named; C also fails but its
    // type does not match, so it is not named. Positions count from 1 in archive order.
    auto window = inventory("monitor");
    EXPECT_EQ(Codes(*window), (QStringList{"A", "D"}));
    EXPECT_EQ(window->lblTotale->text(), "€ 12,75");
    EXPECT_EQ(window->panInfo->text(), "Il presente inventario contiene 2 articoli.");
    EXPECT_TRUE(messages.shown().isEmpty());
    // The warning is posted, not shown while the window is built; it appears only once events are
    // processed.
    QApplication::processEvents();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{"Attenzione: non sono compresi nell'elenco gli articoli in archivio "
                                            "con valori non validi (posizioni: 2)."});
}

TEST_F(InventoryTest, ThePrintedInventoryEndsWithItsTotal)
{
    folder.write(TSchedaArticolo::FileName, Archive({Typed("A", "Monitor", "10,50"), Typed("B", "monitor", "2,25")}));
    // Fixes the date and time that the last printed line shows.
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    auto window = inventory("monitor");
    RecordingPrinter printer;
    printer.confirmDialog();
    messages.answerYes();
    // The scripted answer to the input asked for during printing.
    messages.answerInput("1");
    window->findChild<QPushButton *>("btnStampa")->click();
    // Only the confirmation question is recorded as a message text.
    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare il presente inventario?"});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Unchanged);
    ASSERT_EQ(printer.jobs().size(), 1u);
    const RecordingCanvas &canvas = *printer.jobs()[0];
    const QStringList expected = QStringList{"Inventario merce - Tipologia: monitor"} + window->lines()
                                 + QStringList{"VALORE TOTALE: € 12,75",
                                               "Stampa eseguita in data 05/03/2024 alle ore 09:07:03"};
    EXPECT_EQ(canvas.textStrings(), expected);
    const auto texts = canvas.texts();
    // Index 0 is the title and 1 and 2 are the two item lines, so 3 and 4 are the total and the
    // print stamp.
    const RecordingCanvas::Call &lastLine = texts[2];
    const RecordingCanvas::Call &total = texts[3];
    const RecordingCanvas::Call &printedOn = texts[4];
    const double h = texts[0].rect.top();  // the title stands at y = h
    // The gaps below the last item and below the total each equal two title heights; with a title
    // at y = 10, the total stands 20 below the last item.
    EXPECT_EQ(total.rect.top(), lastLine.rect.top() + 2 * h);
    EXPECT_EQ(total.font, PrintLayout::CourierNew(12, true));
    EXPECT_EQ(printedOn.rect.top(), total.rect.top() + 2 * h);

    // Find and print on an empty inventory: information boxes.
    messages.clear();
    auto empty = inventory("tastiere");
    empty->btnTrovaClick();
    empty->btnStampaClick();
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Information, MessageKind::Information}));
    EXPECT_EQ(messages.texts(), (QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce.",
                                             "Operazione di stampa non applicabile: la lista non contiene "
                                             "nessuna voce."}));
    // Still one print, so neither action on the empty list printed.
    EXPECT_EQ(printer.prints().size(), 1);
}

// The menu: its field emptied on every showing, the wait line from the
// press on "Visualizza" until the inventory closes, the inventory of the
// typed type, and back to the start menu.
TEST_F(InventoryTest, TheMenu)
{
    folder.write(TSchedaArticolo::FileName, Archive({Typed("A", "Monitor", "10,50"), Typed("B", "Cavi", "1")}));
    // A stale filter, to show that showing the menu empties the field.
    frmMenuRiepilogo->txtTipologia->setText("vecchio");
    frmMenuRiepilogo->showWindow();
    EXPECT_EQ(frmMenuRiepilogo->windowTitle(), " Tecnodesk - Inventario Merce");
    EXPECT_EQ(frmMenuRiepilogo->txtTipologia->text(), "");
    frmMenuRiepilogo->activateWindow();
    // Focus can be checked only after the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmMenuRiepilogo));
    EXPECT_EQ(QApplication::focusWidget(), frmMenuRiepilogo->txtTipologia);
    QTest::keyClicks(frmMenuRiepilogo->txtTipologia, "moni");

    ScriptedModalRunner modal;
    QStringList shown;
    bool waitShown = false;
    // The callback runs while the inventory is modal, so it sees the list and the wait line as
    // they are at that moment.
    modal.then([&](QWidget &window) {
        auto &list = static_cast<TfrmRiepilogo &>(window);
        shown = Codes(list);
        waitShown = frmMenuRiepilogo->lblAttendere->isVisible();
    });
    // "moni" matches "Monitor" but not "Cavi", so only A is listed.
    QTest::mouseClick(frmMenuRiepilogo->btnVisualizza, Qt::LeftButton);
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmRiepilogo"});
    EXPECT_EQ(shown, QStringList{"A"});
    EXPECT_TRUE(waitShown);
    // The wait line is hidden again once the modal inventory returns.
    EXPECT_FALSE(frmMenuRiepilogo->lblAttendere->isVisible());

    modal.then([](QWidget &window) { EXPECT_EQ(static_cast<TfrmGuida &>(window).lblTitolo->text(),
                                               "Visualizzazione inventario merce."); });
    frmMenuRiepilogo->imgGuida->click();
    EXPECT_EQ(modal.shownClasses().last(), "TfrmGuida");

    QTest::mouseClick(frmMenuRiepilogo->imgEsci, Qt::LeftButton);
    // Leaving the menu hides it and leaves only the start menu visible.
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmAvvio"});

    // Shown again, the field is empty.
    frmMenuRiepilogo->showWindow();
    EXPECT_EQ(frmMenuRiepilogo->txtTipologia->text(), "");
}

}  // namespace
