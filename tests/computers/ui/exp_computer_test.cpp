/*
 * Tests the window that exports the computer price list to a spreadsheet file. Showing the window
 * fills a grid from the Computer.pro archive. The export button asks for confirmation, writes
 * Computer.xls as an HTML-table workbook, and then offers to open it. The fixture gives every
 * window a temporary program folder, scripted message answers and a recording opener. Answers are
 * queued before the click and used in the order the window asks, and each test then checks the
 * messages shown, the bytes written and what was opened.
 */
#include "computers/ui/ExpComputer.h"

#include "computers/core/ComputerExport.h"
#include "computers/core/SchedaComputer.h"
#include "shared/core/SpreadsheetExport.h"
#include "shared/ui/Forms.h"

#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/Processors.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownSheet.h"
#include "support/TempProgramFolder.h"
#include "support/ThreadTrouble.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

// The three messages are compared character for character with what the window shows, so their
// line breaks must match exactly, including the differing order of "\r" and "\n" in the failure
// notice.
const QString kConfirmExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kConfirmOpen = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\n"
    "Si vuole aprire il file di Excel?");
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

// The 25 columns as the file and the grid head them; the price is an
// amount, every other column text.
const ExportFile::Heading kColumns[25] = {
    {"Tipologia computer", 250, "Tipologia di computer", 200},
    {"Codice articolo", 250, "Codice articolo", 250},
    {"Marca e modello", 250, "Marca e modello", 250},
    {"Prezzo", 200, "Prezzo", 150, CellKind::Amount},
    {"Anno produzione", 200, "Anno produzione", 150},
    {"Sistema operativo", 250, "Sistema operativo", 250},
    {"Software preinstallati", 400, "Software preinstallati", 300},
    {"Processore", 250, "Processore", 250},
    {"RAM", 250, "RAM", 250},
    {"Disco rigido", 250, "Disco rigido", 250},
    {"Scheda madre", 250, "Scheda madre", 250},
    {"Lettori multimediali o masterizzatori", 300, "Lettori multimediali /Masterizzatori", 250},
    {"Scheda audio", 250, "Scheda audio", 250},
    {"Scheda video", 250, "Scheda video", 250},
    {"Scheda di rete", 250, "Scheda di rete", 250},
    {"Modem/Router", 250, "Modem/Router", 250},
    {"Alimentatore", 250, "Alimentatore", 250},
    {"Schede di memoria", 300, "Schede di memoria", 250},
    {"Altre schede", 300, "Altre schede", 250},
    {"Porte", 400, "Porte", 300},
    {"Altre porte di comunicazione", 400, "Altre porte di comunicazione", 300},
    {"Accessori", 400, "Accessori", 300},
    {"Periferiche", 400, "Periferiche", 300},
    {"Note", 400, "Note", 350},
    {"Disponibile subito", 200, "Disponibile subito", 200},
};

// Builds a card with every field set, so each grid and file column can be checked against a known
// value. The attachment fields are filled too, so the export can be shown to leave them out.
TSchedaComputer fullCard()
{
    // Starting from blank() leaves any field not set here at the blank card's own value.
    TSchedaComputer card = TSchedaComputer::blank();
    card.Tipologia = "Portatile";
    card.Codice = "NB-001";
    card.Prezzo = "1.250,00";
    card.Marca = "Lumina";
    card.Modello = "Aria 14";
    card.Anno = "2024";
    card.OS = "Linux";
    card.Software = "Ufficio";
    card.Processore = "8 core";
    card.RAM = "16 GB";
    card.Disco = "1 TB";
    card.Madre = "M-14";
    card.Lettori = "nessuno";
    card.Audio = "integrata";
    card.Video = "integrata";
    card.Rete = "Wi-Fi";
    card.Modem = "–";
    card.Alimentatore = "65 W";
    card.Memoria = "SD";
    // Left empty so one empty cell sits among filled ones in column 19.
    card.Schede = "";
    // The four port counts are joined into a single grid cell, column 20, each after its caption.
    card.USB = "3";
    card.HDMI = "1";
    card.FireWire = "0";
    card.Thunderbolt = "2";
    card.Porte = "RJ45";
    card.Accessori = "borsa";
    // Monitor, keyboard and mouse are joined into grid column 23 in the same way.
    card.Monitor = "14\"";
    card.Tastiera = "italiana";
    card.Mouse = "touchpad";
    // Carries markup signs, an ampersand and a euro sign. The file must escape the first two and
    // write the euro as the single byte 0x80.
    card.Note = "Prezzo <b>speciale</b> & garanzia 3 anni €";
    card.Disponibile = "Sì";
    // An attachment path that must never appear in the exported file.
    card.File01 = "/allegati/scheda.pdf";
    card.Desc01 = "Scheda tecnica";
    return card;
}

// The window is declared last, so by C++ member order it is built after, and destroyed before, the
// folder, the messages and the opener that the tests read back.
class ExpComputerTest : public ::testing::Test {
protected:
    // The archive is the cards' records joined in order with nothing between them. An empty vector
    // writes an empty archive, and grid rows follow this order.
    void writeArchive(const std::vector<TSchedaComputer> &cards)
    {
        QByteArray bytes;
        for (const TSchedaComputer &card : cards)
            bytes += card.toRecord();
        folder.write("Computer.pro", bytes);
    }

    // The window as the editor shows it: the grid is filled on showing.
    void show() { window.show(); }

    // Looks the grid up by object name on each call, so the table must keep the name "grdRecords".
    QAbstractItemModel *grid() const
    {
        return window.findChild<QTableView *>("grdRecords")->model();
    }
    // Reads the cell's display value as a string.
    QString cell(int row, int column) const
    {
        return grid()->index(row, column).data().toString();
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
    TfrmExpComputer window;
};

TEST_F(ExpComputerTest, ShowingFillsOneNumberedRowPerCardInFileOrder)
{
    TSchedaComputer second = TSchedaComputer::blank();
    // Padded on purpose: the grid shows the code trimmed.
    second.Codice = "  PC-2  ";
    second.Marca = "Solo marca";
    writeArchive({fullCard(), second});
    show();

    ASSERT_EQ(grid()->rowCount(), 2);
    // The row number column plus the 25 columns of kColumns.
    ASSERT_EQ(grid()->columnCount(), 26);
    // Brand and model are joined with one space; port counts and the monitor, keyboard and mouse
    // are joined with two blanks after each value.
    const QString first[26] = {
        "1", "Portatile", "NB-001", "Lumina Aria 14", "1.250,00", "2024", "Linux", "Ufficio",
        "8 core", "16 GB", "1 TB", "M-14", "nessuno", "integrata", "integrata", "Wi-Fi", "–",
        "65 W", "SD", "", "USB: 3  HDMI: 1  FireWire: 0  Thunderbolt: 2", "RJ45", "borsa",
        "Monitor: 14\"  Tastiera: italiana  Mouse: touchpad",
        "Prezzo <b>speciale</b> & garanzia 3 anni €", "Sì"};
    for (int column = 0; column < 26; ++column)
        EXPECT_EQ(cell(0, column), first[column]) << "column " << column;

    // A blank card: the joined cells keep their captions with nothing after
    // them, and the brand without a model keeps its joining space.
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 2), "PC-2");
    EXPECT_EQ(cell(1, 3), "Solo marca ");
    EXPECT_EQ(cell(1, 20), "USB: 0  HDMI: 0  FireWire: 0  Thunderbolt: 0");
    EXPECT_EQ(cell(1, 23), "Monitor:   Tastiera:   Mouse: ");
    // A blank card's availability is shown as "No".
    EXPECT_EQ(cell(1, 25), "No");
}

TEST_F(ExpComputerTest, GridHeadingsWidthsAndEditableColumns)
{
    show();
    const auto *view = window.findChild<QTableView *>("grdRecords");
    // Column 0 holds the row number, headed "N." and 60 wide; kColumns entry i heads grid column i
    // + 1.
    EXPECT_EQ(grid()->headerData(0, Qt::Horizontal).toString(), "N.");
    EXPECT_EQ(view->columnWidth(0), 60);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(grid()->headerData(i + 1, Qt::Horizontal).toString(), kColumns[i].gridHeader);
        EXPECT_EQ(view->columnWidth(i + 1), kColumns[i].gridWidth) << kColumns[i].gridHeader;
    }
    EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), 21);
    EXPECT_TRUE(view->alternatingRowColors());

    // Only "Periferiche" and "Disponibile subito" take typing.
    for (int column = 0; column < 26; ++column) {
        const bool editable = grid()->flags(grid()->index(0, column)) & Qt::ItemIsEditable;
        // Column 23 is "Periferiche" and column 25 is "Disponibile subito".
        EXPECT_EQ(editable, column == 23 || column == 25) << "column " << column;
    }
    // The title keeps its leading space.
    EXPECT_EQ(window.windowTitle(), " Esporta listino computer in Microsoft Excel");
}

TEST_F(ExpComputerTest, AnEmptyArchiveExportsTheHeaderAndTenEmptyRows)
{
    show();
    messages.answerYes();
    messages.answerNo();
    // No archive exists here; the first Yes exports and the No declines opening.
    window.cmdEsportaClick();

    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmExport, kConfirmOpen}));
    EXPECT_TRUE(opener.targets().isEmpty()) << "No leaves the file unopened";
    EXPECT_TRUE(folder.exists("Computer.pro")) << "the archive is created empty";

    const QByteArray file = folder.read("Computer.xls");
    // The table is compared without its leading "<table x:str>" tag, which .mid skips by the tag's
    // length.
    EXPECT_EQ(file, ExportFile::WorkbookHead("Listino computer")
                        + ExportFile::ExpectedTable(kColumns, QList<QList<QByteArray>>(10, QList<QByteArray>(25)))
                              .mid(QByteArray("<table x:str>").size()));
    // The workbook and the header row, then ten rows of 24 empty text cells
    // and an empty amount.
    EXPECT_EQ(file.size(), 2688 + 10 * (4 + 24 * 74 + 80 + 5));
    // The header row plus the ten empty rows.
    EXPECT_EQ(file.count("<tr>"), 11);
}

TEST_F(ExpComputerTest, ExportWritesTheGridAsShownAndOffersToOpenTheFile)
{
    TSchedaComputer noPorts = TSchedaComputer::blank();
    noPorts.USB = noPorts.HDMI = noPorts.FireWire = noPorts.Thunderbolt = "";
    writeArchive({fullCard(), noPorts});
    // Kept so the test can show that typing into the grid leaves the archive untouched.
    const QByteArray archive = folder.read("Computer.pro");
    show();
    // Typed into the grid before exporting: reaches the file, not the archive.
    ASSERT_TRUE(grid()->setData(grid()->index(1, 23), "  Monitor: da ordinare  "));
    ASSERT_TRUE(grid()->setData(grid()->index(1, 25), "Sì"));
    // Column 2 does not take typing, so setData refuses it.
    EXPECT_FALSE(grid()->setData(grid()->index(1, 2), "codice cambiato"));

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();

    EXPECT_EQ(messages.texts(), (QStringList{kConfirmExport, kConfirmOpen}));
    // The opener receives the file path wrapped in double quotes.
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file("Computer.xls") + "\""});
    EXPECT_EQ(folder.read("Computer.pro"), archive);

    // Kept for opening in a spreadsheet program when TECNODESK_SCREENSHOTS names a folder.
    if (const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !dir.isEmpty()) {
        QFile::remove(dir + "/Computer.xls");
        QFile::copy(folder.file("Computer.xls"), dir + "/Computer.xls");
    }
    const QByteArray file = folder.read("Computer.xls");
    using ExportFile::TextCell;
    // The price, written as "1.250,00", is not a plain number: text.
    EXPECT_TRUE(file.contains("<tr>" + TextCell("Portatile") + TextCell("NB-001") + TextCell("Lumina Aria 14")
                              + TextCell("1.250,00") + TextCell("2024")));
    // "ì" is likewise written as the byte 0xEC.
    EXPECT_TRUE(file.contains(TextCell("Prezzo &lt;b&gt;speciale&lt;/b&gt; &amp; garanzia 3 anni \x80")
                              + TextCell("S\xEC") + "</tr>"));
    // The joined cells keep the captions' two blanks.
    const QByteArray two = ExportFile::Blanks(2);
    EXPECT_TRUE(file.contains(TextCell("USB: 3" + two + "HDMI: 1" + two + "FireWire: 0" + two + "Thunderbolt: 2")));
    // The trimmed joined cells of the blank card and the typed cells; the
    // blank card's price is an amount.
    EXPECT_TRUE(file.contains("<tr>" + TextCell("") + TextCell("") + TextCell("")
                              + ExportFile::NumberCell("0,00", CellKind::Amount) + TextCell("")));
    // The typed monitor cell, the empty note and the typed "Sì" close the last row and the table.
    EXPECT_TRUE(file.contains(TextCell("Monitor: da ordinare") + TextCell("") + TextCell("S\xEC") + "</tr></table>"));
    // Four empty port counts: the captions stay, only the last blank goes.
    const QByteArray three = ExportFile::Blanks(3);
    // "USB: " followed by an empty count and the two joining blanks gives three blanks before
    // "HDMI:". The trailing blank after "Thunderbolt:" is what trimming removes.
    EXPECT_TRUE(file.contains(TextCell("USB:" + three + "HDMI:" + three + "FireWire:" + three + "Thunderbolt:")));
    // Column 0 and the attachments never reach the file.
    EXPECT_FALSE(file.contains("scheda.pdf"));
    // A row number of 1 would appear as ">1</td>", so its absence shows column 0 is not exported.
    EXPECT_FALSE(file.contains(">1</td>"));
    // The header row plus one row per card.
    EXPECT_EQ(file.count("<tr>"), 3);
    EXPECT_FALSE(file.contains('\n'));
}

TEST_F(ExpComputerTest, NoToTheFirstQuestionWritesNothing)
{
    writeArchive({fullCard()});
    show();
    messages.answerNo();
    window.cmdEsportaClick();

    // Declining stops before any file is touched, so no second question is asked.
    EXPECT_EQ(messages.texts(), QStringList{kConfirmExport});
    EXPECT_FALSE(folder.exists("Computer.xls"));
}

TEST_F(ExpComputerTest, AFileThatCannotBeWrittenGivesTheNotice)
{
    writeArchive({fullCard()});
    // A folder in place of the file makes writing it fail.
    folder.blockWithFolder("Computer.xls");
    show();
    messages.answerYes();
    window.cmdEsportaClick();

    // The failure notice replaces the offer to open, and nothing is opened.
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Notice}));
    EXPECT_EQ(messages.texts().last(), kFailure);
    EXPECT_TRUE(opener.targets().isEmpty());
}

TEST_F(ExpComputerTest, AGridThatMissesItsArchiveIsNotExportedOverAGoodFile)
{
    folder.write("Computer.xls", "esportazione precedente");
    // A folder in place of the archive makes reading it fail.
    folder.blockWithFolder("Computer.pro");
    show();
    EXPECT_TRUE(messages.shown().isEmpty()) << "the fill fails silently";
    // The grid still shows ten empty rows, as it does for an empty archive.
    EXPECT_EQ(grid()->rowCount(), 10);

    messages.answerYes();
    window.cmdEsportaClick();

    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Notice}));
    EXPECT_EQ(messages.texts().last(), kFailure);
    // The failed export leaves the previous file byte for byte.
    EXPECT_EQ(folder.read("Computer.xls"), "esportazione precedente");
}

TEST_F(ExpComputerTest, ExportingTwiceOverwritesWithoutAsking)
{
    writeArchive({fullCard()});
    show();
    messages.answerYes();
    messages.answerNo();
    window.cmdEsportaClick();
    const QByteArray first = folder.read("Computer.xls");

    // "x" replaces the longer monitor, keyboard and mouse text, so a smaller second file shows it
    // was overwritten rather than appended to.
    grid()->setData(grid()->index(0, 23), "x");
    messages.answerYes();
    messages.answerNo();
    window.cmdEsportaClick();

    // Two questions per export: there is no question about overwriting.
    EXPECT_EQ(messages.texts().size(), 4);
    const QByteArray second = folder.read("Computer.xls");
    EXPECT_LT(second.size(), first.size());
    EXPECT_TRUE(second.endsWith("</table></body></html>"));
}

TEST_F(ExpComputerTest, HintLineFollowsTheMouse)
{
    show();
    auto *panInfo = window.findChild<QLabel *>("panInfo");
    EXPECT_EQ(panInfo->text(), "Esportazione archivio in Microsoft Excel.");

    // Sends a synthetic mouse move to the widget's centre, so the hint changes without a real
    // cursor.
    const auto moveOver = [](QWidget *widget) {
        const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };
    const std::pair<const char *, const char *> hints[] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    };
    for (const auto &[name, hint] : hints) {
        moveOver(window.findChild<QToolButton *>(name));
        EXPECT_EQ(panInfo->text(), hint) << name;
    }
    // Moving over the grid's viewport clears the hint line.
    moveOver(window.findChild<QTableView *>("grdRecords")->viewport());
    EXPECT_EQ(panInfo->text(), "");
}

TEST_F(ExpComputerTest, OpenedFreshByItsEditorTheCommandsWorkByClicking)
{
    writeArchive({fullCard()});
    ScriptedModalRunner modal;
    // Runs while the fresh window is shown modally; it must hide the window for showing to return.
    modal.then([this](QWidget &shown) {
        // Showing has filled the grid.
        EXPECT_EQ(shown.findChild<QTableView *>("grdRecords")->model()->rowCount(), 1);
        messages.answerYes();
        messages.answerYes();
        shown.findChild<QToolButton *>("cmdEsporta")->click();
        shown.findChild<QToolButton *>("cmdEsci")->click();
        EXPECT_FALSE(shown.isVisible());
    });
    // Makes a new window under `window`, shows it modally and frees it afterwards.
    Forms::showFresh<TfrmExpComputer>(&window);

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmExpComputer"});
    EXPECT_EQ(messages.texts(), (QStringList{kConfirmExport, kConfirmOpen}));
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file("Computer.xls") + "\""});
    EXPECT_TRUE(window.findChildren<TfrmExpComputer *>().isEmpty()) << "freed after showing";
}

TEST_F(ExpComputerTest, HelpOpensTheExportHelp)
{
    ScriptedModalRunner modal;
    QString title;
    QString text;
    modal.then([&](QWidget &help) {
        title = help.findChild<QLabel *>("lblTitolo")->text();
        text = help.findChild<QPlainTextEdit *>("txtGuida")->toPlainText();
    });
    // Help works without the window being shown.
    window.findChild<QToolButton *>("cmdGuida")->click();

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione listino computer in Microsoft Excel.");
    EXPECT_TRUE(text.contains("listino computer")) << text.toStdString();
}

// A spreadsheet shows every cell as the card holds it: codes, years and
// notes as text, the joined cells with their captions' blanks, the price as
// an amount with two decimals.
TEST_F(ExpComputerTest, ASpreadsheetShowsEveryCellAsTheCardHoldsIt)
{
    // Skipped where LibreOffice is not installed.
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    ExportFile::ExpectShownAsHeld(ComputerExport::table(), kColumns);
}

// The open file handles of the process.
int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// An export of a large price list, read by four threads and written by
// four beside the window's own, when threads cannot be had or one of them
// fails: a thread refused leaves the work to the threads there are, the
// window's own being enough, and the file is the same; an error on a thread,
// out of memory included, is the export's failure notice, and the old file
// stays as it was. The program goes on, and leaves no file behind.
TEST_F(ExpComputerTest, AnExportGoesOnWithTheThreadsItHasAndSaysAFailedThread)
{
    const Processors processors(ThreadGroup::Most);
    // 16384 cards.
    constexpr int kCards = 4 * 4096;
    constexpr int kReaders = 3;  // the threads beside the window's own
    QByteArray archive;
    for (int n = 1; n <= kCards; ++n) {
        TSchedaComputer card = fullCard();
        card.Codice = "PC-" + QString::number(n);
        archive += card.toRecord();
    }
    folder.write("Computer.pro", archive);
    const QByteArray old = "esportazione precedente";
    // Yes to exporting, and no to opening the file when it is written.
    const auto exportOverOld = [&](bool written) {
        folder.write("Computer.xls", old);
        messages.clear();
        TfrmExpComputer exporting;
        exporting.show();
        messages.answerYes();
        if (written)
            messages.answerNo();
        exporting.cmdEsportaClick();
    };
    exportOverOld(true);
    const QByteArray whole = folder.read("Computer.xls");
    // The header row plus one row per card. Every case with a refused start must write exactly
    // this file.
    ASSERT_EQ(whole.count("<tr>"), kCards + 1);

    // Builds a predicate that refuses only the start with the given number; starts are counted
    // from 1 here.
    const auto refused = [](int refusedStart) { return [refusedStart](int start) { return start == refusedStart; }; };
    struct Case {
        const char *what;
        std::function<bool(int)> refused;
        // As the case names give them, numbers up to kReaders are reading threads and the next
        // ones are row makers.
        int throwingThread;
        std::exception_ptr error;
        bool exported;
    };
    const Case cases[] = {
        {"the first start refused", refused(1), 0, {}, true},
        {"the second start refused", refused(2), 0, {}, true},
        {"the fifth start refused, a row maker", refused(5), 0, {}, true},
        {"every start from the third refused", [](int start) { return start >= 3; }, 0, {}, true},
        {"every start refused", [](int) { return true; }, 0, {}, true},
        {"out of memory on a reading thread", {}, 1, std::make_exception_ptr(std::bad_alloc()), false},
        {"another error on a reading thread", {}, 2, std::make_exception_ptr(std::runtime_error("x")), false},
        {"out of memory on a row maker", {}, kReaders + 2, std::make_exception_ptr(std::bad_alloc()), false},
        {"another error on a row maker", {}, kReaders + 1, std::make_exception_ptr(std::logic_error("x")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the trouble is installed, so the comparison covers only this export.
        const int filesBefore = openFiles();
        {
            // The trouble lasts for this export only and is removed at the closing brace, before
            // the checks.
            ThreadTrouble trouble(c.refused, c.throwingThread, c.error);
            exportOverOld(c.exported);
            // Guards against a case passing because its scripted trouble never happened.
            EXPECT_TRUE(trouble.refusals() > 0 || trouble.thrown()) << "the trouble was met";
        }
        if (c.exported) {
            EXPECT_EQ(messages.texts(), (QStringList{kConfirmExport, kConfirmOpen}));
            EXPECT_TRUE(folder.read("Computer.xls") == whole) << "the file differs";
        } else {
            EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Notice}));
            EXPECT_EQ(messages.texts().last(), kFailure);
            EXPECT_EQ(folder.read("Computer.xls"), old);
        }
        // Every queued answer was used, so no case asked fewer questions than expected.
        EXPECT_EQ(messages.unanswered(), 0U);
        // Only the archive and the export remain, so no temporary or hidden file is left behind.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"Computer.pro", "Computer.xls"}));
        // No handle is left open; with the later starts refused, the old
        // file's handle is closed on the window's thread.
        if (!c.exported || c.refused(1000)) {
            EXPECT_LE(openFiles(), filesBefore);
        }
    }
}

}  // namespace
