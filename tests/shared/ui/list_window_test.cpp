#include "shared/core/RecordLayout.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/ListWindow.h"

#include "app/ui/Startup.h"
#include "computers/ui/DaOrdinare.h"
#include "computers/ui/Disponibili.h"
#include "computers/ui/TrovaComputer.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/TrovaContratti.h"
#include "customers/ui/Pubblicita.h"
#include "customers/ui/Ricontatta.h"
#include "customers/ui/TrovaClienti.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/RiepMensile.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/RiepAnnualeRic.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"
#include "warehouse/ui/ImportaMagazzino.h"
#include "warehouse/ui/Riepilogo.h"
#include "warehouse/ui/Sottoscorta.h"
#include "warehouse/ui/TrovaMagazzino.h"
#include "worksheets/ui/SospeseLav.h"
#include "worksheets/ui/TrovaLavoro.h"

#include "support/FixedClock.h"
#include "support/ListWindowChecks.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

// A small archive of its own: a name of 10 characters and a town of 10.
inline constexpr RecordLayout<2> ProvaLayout{std::array<int, 2>{10, 10}};

QByteArray Records(const QList<std::pair<QString, QString>> &rows)
{
    QByteArray bytes;
    for (const auto &[name, town] : rows) {
        RecordBuffer record(ProvaLayout);
        record.setField(0, name);
        record.setField(1, town);
        bytes += record.bytes();
    }
    return bytes;
}

ListWindowSpec ProvaSpec()
{
    ListWindowSpec config;
    config.windowClass = QStringLiteral("TfrmProva");
    config.caption = QStringLiteral(" Prova");
    config.archive = [] { return QStringLiteral("Prova.pro"); };
    config.recordSize = ProvaLayout.size();
    config.fieldSlots = ProvaLayout.fieldSlots();
    config.line = [](const QByteArray &record) {
        const RecordBuffer buffer(ProvaLayout, record);
        ListLines::LineBuilder line;
        line.padded(buffer.field(0), 10).caption(u"  Città: ").last(buffer.field(1));
        return line.text();
    };
    config.printQuestion = QStringLiteral("Si vuole stampare il presente elenco?");
    config.printTitle = QStringLiteral("Elenco di prova");
    return config;
}

class ListWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("Prova.pro", Records({{"Rossi", "Roma"}, {"bianchi", "Milano"}, {"Verdi", "Roma"},
                                           {"Bianchi", "Torino"}}));
    }

    std::unique_ptr<ListWindow> shown(ListWindowSpec config)
    {
        auto window = std::make_unique<ListWindow>(std::move(config));
        window->show();
        return window;
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

QStringList Names(const ListWindow &window)
{
    QStringList names;
    for (const QString &line : window.lines())
        names.append(line.left(10).trimmed());
    return names;
}

}  // namespace

TEST_F(ListWindows, AFilteredListIsSortedOrKeepsTheArchiveOrder)
{
    ListWindowSpec sorted = ProvaSpec();
    sorted.filter = [](const QByteArray &record) {
        return RecordField::load(record.constData(), ProvaLayout.slot(1)) != u"Torino";
    };
    EXPECT_EQ(Names(*shown(sorted)), (QStringList{"bianchi", "Rossi", "Verdi"}));

    ListWindowSpec fileOrder = ProvaSpec();
    fileOrder.sorted = false;
    EXPECT_EQ(Names(*shown(fileOrder)), (QStringList{"Rossi", "bianchi", "Verdi", "Bianchi"}));
}

TEST_F(ListWindows, AWindowThatFillsOnItsOwnCommandReadsTheArchiveEachTime)
{
    QString town;
    ListWindowSpec config = ProvaSpec();
    config.fillOnShow = false;
    config.filter = [&](const QByteArray &record) {
        return RecordField::load(record.constData(), ProvaLayout.slot(1)) == town;
    };
    auto window = shown(config);
    EXPECT_TRUE(window->lines().isEmpty());

    town = "Roma";
    EXPECT_TRUE(window->fillList());
    EXPECT_EQ(Names(*window), (QStringList{"Rossi", "Verdi"}));
    town = "Torino";
    EXPECT_TRUE(window->fillList());
    EXPECT_EQ(Names(*window), QStringList{"Bianchi"});

    folder.blockWithFolder("Altro.pro");
    ListWindowSpec blocked = ProvaSpec();
    blocked.fillOnShow = false;
    blocked.archive = [] { return QStringLiteral("Altro.pro"); };
    auto failing = shown(blocked);
    EXPECT_FALSE(failing->fillList());
    EXPECT_TRUE(failing->lines().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Enter or Return on the selected line does what a double click on it does:
// the record of that line is handed back and the window closes. Without a
// selected line it does nothing; the window stays.
TEST_F(ListWindows, EnterOnTheSelectedLineChoosesItAsADoubleClick)
{
    // A standard vector: an empty QList compared with another hands memcmp a
    // null pointer.
    std::vector<qint64> handedBack;
    ListWindowSpec config = ProvaSpec();
    config.handBack = [&](const QString &, const QByteArray &, qint64 number) {
        handedBack.push_back(number);
        return std::optional<ListLines::HandBack>();
    };
    const auto chosenBy = [&](const std::function<void(ListWindow &)> &choose) {
        handedBack.clear();
        auto window = shown(config);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->lstRecords->setFocus();
        choose(*window);
        return std::pair{handedBack, window->isVisible()};
    };
    // Line 2 of the sorted list, "Bianchi  Torino", is the archive's record 4.
    const auto doubleClick = [](ListWindow &window) {
        window.selectRow(1);
        const QRect line = window.lstRecords->visualRect(window.lstRecords->model()->index(1, 0));
        // As a person's double click reaches the list: a press and release, then the double click.
        QTest::mouseClick(window.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        QTest::mouseDClick(window.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    };
    const auto arrowsAndKey = [](Qt::Key key) {
        return [key](ListWindow &window) {
            window.selectRow(0);
            QTest::keyClick(window.lstRecords, Qt::Key_Down);
            QTest::keyClick(window.lstRecords, key);
        };
    };
    const auto byDoubleClick = chosenBy(doubleClick);
    EXPECT_EQ(byDoubleClick, (std::pair{std::vector<qint64>{4}, false}));
    EXPECT_EQ(chosenBy(arrowsAndKey(Qt::Key_Return)), byDoubleClick);
    EXPECT_EQ(chosenBy(arrowsAndKey(Qt::Key_Enter)), byDoubleClick);

    const auto noLine = [](ListWindow &window) {
        window.lstRecords->clearSelection();
        QTest::keyClick(window.lstRecords, Qt::Key_Return);
    };
    EXPECT_EQ(chosenBy(noLine), (std::pair{std::vector<qint64>{}, true}));

    // A window that takes no double click takes no Enter either, but is told.
    config.handBackOnDoubleClick = false;
    int entered = 0;
    const auto told = [&](ListWindow &window) {
        QObject::connect(&window, &ListWindow::lineEntered, [&] { ++entered; });
        arrowsAndKey(Qt::Key_Return)(window);
    };
    EXPECT_EQ(chosenBy(told), (std::pair{std::vector<qint64>{}, true}));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Every finder, picker and list of the program: Enter on its selected line
// runs its double click, which closes the windows that hand a line back;
// the item picker, which takes a line by a click, takes it and goes on to
// the quantity.
TEST(ListWindowsEnter, EveryListWindowTakesEnterOnItsSelectedLine)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
    QWidget opener;
    using Make = std::function<ListWindow *()>;
    const std::pair<const char *, Make> windows[] = {
        {"TfrmTrovaComputer", [&] { return new TfrmTrovaComputer(&opener); }},
        {"TfrmDisponibili", [&] { return new TfrmDisponibili(&opener); }},
        {"TfrmDaOrdinare", [&] { return new TfrmDaOrdinare(&opener); }},
        {"TfrmTrovaClienti", [&] { return new TfrmTrovaClienti(&opener); }},
        {"TfrmRicontatta", [&] { return new TfrmRicontatta(&opener); }},
        {"TfrmPubblicita", [&] { return new TfrmPubblicita(&opener); }},
        {"TfrmTrovaMagazzino", [&] { return new TfrmTrovaMagazzino(&opener); }},
        {"TfrmSottoscorta", [&] { return new TfrmSottoscorta(&opener); }},
        {"TfrmImportaMagazzino", [&] { return new TfrmImportaMagazzino(&opener); }},
        {"TfrmRiepilogo", [&] { return new TfrmRiepilogo(&opener); }},
        {"TfrmTrovaLavoro", [&] { return new TfrmTrovaLavoro(&opener); }},
        {"TfrmSospeseLav", [&] { return new TfrmSospeseLav(&opener); }},
        {"TfrmTrovaPreventivi", [&] { return new TfrmTrovaPreventivi(&opener); }},
        {"TfrmSospesePre", [&] { return new TfrmSospesePre(&opener); }},
        {"TfrmImportaPreventivi", [&] { return new TfrmImportaPreventivi(&opener); }},
        {"TfrmTrovaFatture", [&] { return new TfrmTrovaFatture(&opener); }},
        {"TfrmSospese", [&] { return new TfrmSospese(&opener); }},
        {"TfrmRiepMensile", [&] { return new TfrmRiepMensile(&opener); }},
        {"TfrmTrovaRicevute", [&] { return new TfrmTrovaRicevute(&opener); }},
        {"TfrmSospeseRic", [&] { return new TfrmSospeseRic(&opener); }},
        {"TfrmRiepAnnualeRic", [&] { return new TfrmRiepAnnualeRic(&opener); }},
        {"TfrmTrovaContratti", [&] { return new TfrmTrovaContratti(&opener); }},
        {"TfrmScadute", [&] { return new TfrmScadute(&opener); }},
    };
    for (const auto &[name, make] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<ListWindow> window(make());
        EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), QString::fromLatin1(name));
        window->show();
        window->setLines({QStringLiteral("Riga scelta")});
        window->selectRow(0);
        int entered = 0;
        QObject::connect(window.get(), &ListWindow::lineEntered, [&] { ++entered; });
        QTest::keyClick(window->lstRecords, Qt::Key_Return);
        EXPECT_EQ(entered, 1);
        const bool handsBack = window->config().handBack && window->config().handBackOnDoubleClick;
        EXPECT_EQ(window->isVisible(), !handsBack);
        if (auto *picker = qobject_cast<TfrmImportaMagazzino *>(window.get())) {
            EXPECT_EQ(picker->focusWidget(), picker->txtQuant);
        }
        window->hide();
    }
}

TEST_F(ListWindows, ClosingEmptiesTheList)
{
    auto window = shown(ProvaSpec());
    ASSERT_EQ(window->lines().size(), 4);
    window->btnChiudiClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->lines().isEmpty());
}

TEST_F(ListWindows, FindMovesAlongTheMatchesAndForgetsTheKeyWhenShownAgain)
{
    // Sorted: bianchi (Milano) and Bianchi (Torino) in archive order, Rossi
    // (Roma), Verdi (Roma).
    auto window = shown(ProvaSpec());
    window->txtTrova->setText("roma");
    window->selectRow(3);
    window->btnTrovaClick();
    EXPECT_EQ(window->selectedRow(), 2);  // a new key from the top
    window->btnTrovaClick();
    EXPECT_EQ(window->selectedRow(), 3);
    window->btnTrovaClick();
    EXPECT_EQ(window->selectedRow(), 2);  // round past the end

    window->hide();
    window->show();  // the list is read again and the key forgotten
    window->txtTrova->setText("roma");
    window->selectRow(3);
    window->btnTrovaClick();
    EXPECT_EQ(window->selectedRow(), 2);
}

TEST_F(ListWindows, FindAndPrintOnAnEmptyListOnlyTellSo)
{
    folder.write("Prova.pro", {});
    for (MessageKind kind : {MessageKind::Notice, MessageKind::Information}) {
        ListWindowSpec config = ProvaSpec();
        config.emptyListBox = kind;
        auto window = shown(config);
        RecordingPrinter printer;
        messages.clear();
        window->btnTrovaClick();
        window->btnStampaClick();
        EXPECT_EQ(messages.kinds(), (QList{kind, kind}));
        EXPECT_EQ(messages.texts(), (QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce.",
                                                 "Operazione di stampa non applicabile: la lista non contiene "
                                                 "nessuna voce."}));
        EXPECT_TRUE(printer.dialogs().isEmpty());
    }
}

TEST_F(ListWindows, PrintAsksThenPrintsOneJobPerCopy)
{
    FixedClock clock(QDate(2024, 12, 31), QTime(23, 59, 58));
    ListWindowSpec config = ProvaSpec();
    config.printTotals = [] { return QStringList{"TOTALE: 4"}; };
    auto window = shown(config);

    RecordingPrinter printer;
    messages.answerYes();
    messages.answerInput("3");
    printer.confirmDialog(2);  // the user chose 2 in the dialog
    window->btnStampaClick();

    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, "Si vuole stampare il presente elenco?");
    EXPECT_EQ(messages.shown()[1].caption, "Numero copie da stampare");
    EXPECT_EQ(messages.shown()[1].text, "Copie:");
    EXPECT_EQ(messages.shown()[1].value, "1");
    EXPECT_EQ(printer.dialogs(), QList{3});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Unchanged);
    ASSERT_EQ(printer.jobs().size(), 2u);
    for (const auto &job : printer.jobs()) {
        EXPECT_EQ(job->textStrings(), (QStringList{"Elenco di prova", window->lines()[0], window->lines()[1],
                                                   window->lines()[2], window->lines()[3], "TOTALE: 4",
                                                   "Stampa eseguita in data 31/12/2024 alle ore 23:59:58"}));
    }
}

TEST_F(ListWindows, EachStepOfThePrintCanStopIt)
{
    struct Case {
        const char *what;
        std::function<void(ScriptedMessages &, RecordingPrinter &)> script;
        QList<int> dialogs;  // the copies each print dialog was shown with
        std::size_t jobs;
    };
    const Case cases[] = {
        {"no", [](auto &m, auto &) { m.answerNo(); }, {}, 0},
        {"copies cancelled", [](auto &m, auto &) { m.answerYes(); m.cancelInput(); }, {}, 0},
        {"dialog cancelled", [](auto &m, auto &p) { m.answerYes(); m.answerInput("2"); p.cancelDialog(); }, {2}, 0},
        {"a letter", [](auto &m, auto &p) { m.answerYes(); m.answerInput("2x"); p.confirmDialog(); }, {1}, 1},
        {"empty", [](auto &m, auto &p) { m.answerYes(); m.answerInput("  "); p.confirmDialog(); }, {1}, 1},
        {"zero", [](auto &m, auto &p) { m.answerYes(); m.answerInput("0"); p.confirmDialog(); }, {0}, 0},
    };
    for (const Case &c : cases) {
        auto window = shown(ProvaSpec());
        RecordingPrinter printer;
        c.script(messages, printer);
        window->btnStampaClick();
        EXPECT_EQ(printer.dialogs(), c.dialogs) << c.what;
        EXPECT_EQ(printer.jobs().size(), c.jobs) << c.what;
        EXPECT_EQ(messages.unanswered(), 0u) << c.what;
    }
}

TEST_F(ListWindows, AFinderChainsItsCriteriaAndCountsThem)
{
    ListWindowSpec config = ProvaSpec();
    config.criteria = {{"txtNome", "Nome:", 0}, {"txtCitta", "Città:", 1}};
    auto finder = shown(config);

    const auto next = [&](const char *name) {
        return FieldBehaviour::of(finder->findChild<QWidget *>(name))->config().next;
    };
    EXPECT_EQ(next("txtNome"), "txtCitta");
    EXPECT_EQ(next("txtCitta"), "txtNome");
    EXPECT_EQ(next("txtTrova"), "btnTrova");
    EXPECT_EQ(finder->lblMemory->text(), "lblMemory");
    EXPECT_TRUE(finder->panContainer->isHidden());

    // A press and a release at one point of the screen, delivered through the
    // window system as a mouse click is: the button under the pointer gets
    // both only when nothing moves it in between.
    finder->findChild<QLineEdit *>("txtCitta")->setText("ROMA");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finder.get()));
    auto *search = finder->findChild<QPushButton *>("btnCerca");
    const QRect before = search->geometry();
    const QPoint point = search->mapTo(finder.get(), search->rect().center());
    QTest::mousePress(finder->windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_FALSE(finder->lblAttendere->isHidden());  // as soon as the button goes down
    EXPECT_TRUE(search->isDown());
    QCoreApplication::processEvents();  // the wait line is laid out and painted
    EXPECT_EQ(search->geometry(), before) << "the wait line moves the button";
    QTest::mouseRelease(finder->windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_EQ(Names(*finder), (QStringList{"Rossi", "Verdi"}));
    EXPECT_EQ(finder->lblConta->text(), "1");
    EXPECT_EQ(finder->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    EXPECT_TRUE(finder->panAvvio->isHidden());

    finder->close();
    EXPECT_TRUE(finder->lblAttendere->isHidden());
}

// The panels stand as the window's table says: by default the find text
// over its two lines and "Stampa", "Chiudi" side by side at the right, the
// criteria over their three lines and "Cerca", "Chiudi" side by side;
// declared, the find text and the criteria under their lines and "Chiudi"
// at the left of each panel. Tab goes along the buttons as they stand. The
// criteria stand one under the other, or in columns row by row, a wide one
// on a row of its own even after a row left half full.
TEST_F(ListWindows, TheWindowStandsAsItsTableSays)
{
    const QList<ListLines::CriterionField> criteria = {
        {"txtA", "A:", 0}, {"txtB", "B:", 1}, {"txtC", "C:", 0}, {"txtD", "D:", 1}, {"txtE", "E:", 0}};
    ListWindowSpec plain = ProvaSpec();
    plain.criteria = criteria;
    ListWindowSpec declared = plain;
    declared.findUnderInstructions = true;
    declared.criteriaUnderInstructions = true;
    declared.closeOnLeft = true;
    declared.criteriaColumns = 2;
    declared.wideCriteria = {"txtD"};

    auto byDefault = shown(plain);
    auto asDeclared = shown(declared);
    EXPECT_EQ(CriteriaRows(*byDefault), (QList<QStringList>{{"txtA"}, {"txtB"}, {"txtC"}, {"txtD"}, {"txtE"}}));
    EXPECT_EQ(CriteriaRows(*asDeclared), (QList<QStringList>{{"txtA", "txtB"}, {"txtC"}, {"txtD"}, {"txtE"}}));
    const auto place = [&](const char *name) {
        return PlaceIn(*asDeclared, *asDeclared->findChild<QLineEdit *>(name));
    };
    EXPECT_EQ(place("txtD").right(), place("txtB").right()) << "the wide one across both columns";
    EXPECT_LT(place("txtE").right(), place("txtB").left()) << "the one after it in the first column";

    const CriteriaLayout plainCriteria = ReadCriteriaLayout(*byDefault);
    EXPECT_TRUE(plainCriteria.instructionsUnderCriteria);
    EXPECT_FALSE(plainCriteria.instructionsOverCriteria);
    EXPECT_TRUE(plainCriteria.searchLeftOfClose);
    EXPECT_TRUE(plainCriteria.buttonsUnderCriteria);
    EXPECT_TRUE(plainCriteria.tabFollowsButtons);
    const CriteriaLayout declaredCriteria = ReadCriteriaLayout(*asDeclared);
    EXPECT_TRUE(declaredCriteria.instructionsOverCriteria);
    EXPECT_FALSE(declaredCriteria.instructionsUnderCriteria);
    EXPECT_TRUE(declaredCriteria.closeLeftOfSearch);
    EXPECT_TRUE(declaredCriteria.buttonsUnderCriteria);
    EXPECT_TRUE(declaredCriteria.tabFollowsButtons);

    byDefault->btnCercaClick();
    asDeclared->btnCercaClick();
    const ResultsLayout plainRead = ReadResultsLayout(*byDefault);
    EXPECT_TRUE(plainRead.findOverInstructions);
    EXPECT_FALSE(plainRead.closeLeftOfPrint);
    EXPECT_FALSE(plainRead.closeAtLeft);
    EXPECT_TRUE(plainRead.printAtRight);
    const ResultsLayout declaredRead = ReadResultsLayout(*asDeclared);
    EXPECT_TRUE(declaredRead.findUnderInstructions);
    EXPECT_TRUE(declaredRead.findButtonBesideFind);
    EXPECT_TRUE(declaredRead.closeLeftOfPrint);
    EXPECT_TRUE(declaredRead.closeAtLeft);
    EXPECT_TRUE(declaredRead.printAtRight);

    auto *close = asDeclared->findChild<QPushButton *>("btnChiudi");
    EXPECT_EQ(close->nextInFocusChain(), asDeclared->findChild<QPushButton *>("btnStampa"));
}

// A press on "Cerca" taken off the button before the release runs no search,
// and the wait line does not stay to say one runs.
TEST_F(ListWindows, APressTakenOffCercaSearchesNothingAndLeavesNoWaitLine)
{
    ListWindowSpec config = ProvaSpec();
    config.criteria = {{"txtNome", "Nome:", 0}};
    auto finder = shown(config);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finder.get()));
    auto *search = finder->findChild<QPushButton *>("btnCerca");
    const QPoint on = search->mapTo(finder.get(), search->rect().center());
    const QPoint off = search->mapTo(finder.get(), QPoint(-search->width(), search->height() / 2));

    QTest::mousePress(finder->windowHandle(), Qt::LeftButton, {}, on);
    EXPECT_FALSE(finder->lblAttendere->isHidden());
    QTest::mouseMove(finder->windowHandle(), off);
    QTest::mouseRelease(finder->windowHandle(), Qt::LeftButton, {}, off);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finder->lblAttendere->isHidden());
    EXPECT_FALSE(finder->panAvvio->isHidden());
    EXPECT_EQ(finder->lblConta->text(), "0");

    // Taken back onto the button before the release, the press is a click.
    QTest::mousePress(finder->windowHandle(), Qt::LeftButton, {}, on);
    QTest::mouseMove(finder->windowHandle(), off);
    QTest::mouseMove(finder->windowHandle(), on);
    EXPECT_FALSE(finder->lblAttendere->isHidden());
    QTest::mouseRelease(finder->windowHandle(), Qt::LeftButton, {}, on);
    QCoreApplication::processEvents();
    EXPECT_EQ(finder->lines().size(), 4);
    EXPECT_TRUE(finder->panAvvio->isHidden());
}

// The program has one printer: a card comes out upright after a list printed
// across the page, and a list that keeps the printer's orientation takes the
// one the print before it left.
TEST_F(ListWindows, ACardPrintsUprightWhateverTheListBeforeIt)
{
    ListWindowSpec across = ProvaSpec();
    across.printOrientation = PageOrientation::Landscape;
    auto summary = shown(across);
    auto list = shown(ProvaSpec());  // keeps the printer's orientation

    enum Print { Summary, Card, List };
    const struct {
        Print print;
        bool landscape;
    } steps[] = {{Summary, true}, {Card, false}, {List, false}, {Summary, true}, {List, true}, {Card, false}};

    RecordingPrinter printer;
    for (const auto &step : steps) {
        messages.answerYes();
        messages.answerInput("1");
        printer.confirmDialog();
        switch (step.print) {
        case Summary: summary->btnStampaClick(); break;
        case List: list->btnStampaClick(); break;
        case Card: CardPrint::printCard(nullptr, "SCHEDA PROVA", {{"Nome:", "Rossi"}}); break;
        }
    }
    ASSERT_EQ(printer.jobs().size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const RecordingCanvas &job = *printer.jobs()[i];
        EXPECT_EQ(job.pageWidth() > job.pageHeight(), steps[i].landscape) << "print " << i + 1;
    }
}

TEST_F(ListWindows, CardPrintMakesOneFullJobPerCopyUpright)
{
    FixedClock clock(QDate(2024, 1, 2), QTime(8, 0, 0));
    RecordingPrinter printer;
    messages.answerYes();
    messages.answerInput("3");
    printer.confirmDialog();
    CardPrint::printCard(nullptr, "SCHEDA PROVA", {{"Nome:", "Rossi"}, {"Città:", "Roma"}});

    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Portrait);
    ASSERT_EQ(printer.jobs().size(), 3u);
    for (const auto &job : printer.jobs()) {
        EXPECT_EQ(job->textStrings(), (QStringList{"SCHEDA PROVA", "Nome:", "Rossi", "Città:", "Roma",
                                                   "Stampa eseguita in data 02/01/2024 alle ore 08:00:00"}));
        EXPECT_EQ(job->pages(), 1);
    }
}

// A window may ask for something on a panel of its own before its criteria
// (a finder) or its results (a list): the panel shows first, its fields have
// the window's rules, and leaving it shows what follows with the focus
// there. A list with such a panel fills on its own command.
TEST_F(ListWindows, AFirstPanelShowsBeforeTheCriteriaOrTheResults)
{
    const auto withFirstPanel = [](ListWindowSpec config) {
        ListWindowFirstPanel first;
        first.build = [](ListWindow &window) {
            auto *panel = new QWidget(&window);
            panel->setObjectName("panPrima");
            auto *field = new QLineEdit(panel);
            field->setObjectName("txtPrima");
            return panel;
        };
        FieldSpec field;
        field.name = "txtPrima";
        field.label = "Prima:";
        field.next = "txtPrima";
        field.length = 3;
        first.fields = {field};
        first.shown = [](ListWindow &window) {
            auto *field = window.findChild<QLineEdit *>("txtPrima");
            field->setText("abc");
            field->setFocus();
        };
        config.firstPanel = first;
        return config;
    };
    ListWindowSpec finderConfig = ProvaSpec();
    finderConfig.criteria = {{"txtNome", "Nome:", 0}, {"txtCitta", "Città:", 1}};
    ListWindowSpec listConfig = ProvaSpec();
    listConfig.fillOnShow = false;
    auto finder = shown(withFirstPanel(finderConfig));
    auto list = shown(withFirstPanel(listConfig));

    for (ListWindow *window : {finder.get(), list.get()}) {
        ASSERT_NE(window->firstPanel, nullptr);
        EXPECT_EQ(window->firstPanel->objectName(), "panPrima");
        EXPECT_FALSE(window->firstPanel->isHidden());
        EXPECT_TRUE(window->panContainer->isHidden());
        auto *field = window->findChild<QLineEdit *>("txtPrima");
        EXPECT_EQ(field->text(), "abc");
        EXPECT_EQ(window->focusWidget(), field);
        ASSERT_NE(FieldBehaviour::of(field), nullptr);
        EXPECT_EQ(FieldBehaviour::of(field)->config().length, 3);
    }
    EXPECT_TRUE(finder->panAvvio->isHidden());
    EXPECT_TRUE(list->lines().isEmpty()) << "a list with a first panel does not fill on showing";

    finder->leaveFirstPanel();
    EXPECT_TRUE(finder->firstPanel->isHidden());
    EXPECT_FALSE(finder->panAvvio->isHidden());
    EXPECT_TRUE(finder->panContainer->isHidden());
    EXPECT_EQ(finder->focusWidget(), finder->findChild<QLineEdit *>("txtNome"));
    EXPECT_EQ(finder->findChild<QLabel *>("lblCampo02")->text(), "Città:");

    list->leaveFirstPanel();
    EXPECT_TRUE(list->firstPanel->isHidden());
    EXPECT_FALSE(list->panContainer->isHidden());
    EXPECT_EQ(list->focusWidget(), list->txtTrova);

    // A window without one is as it always was.
    auto plain = shown(finderConfig);
    EXPECT_EQ(plain->firstPanel, nullptr);
    plain->leaveFirstPanel();
    EXPECT_FALSE(plain->panAvvio->isHidden());
}
