#include "shared/core/RecordLayout.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/ListWindow.h"

#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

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

    finder->findChild<QLineEdit *>("txtCitta")->setText("ROMA");
    auto *search = finder->findChild<QPushButton *>("btnCerca");
    const QPoint place = search->mapTo(finder.get(), QPoint());
    QTest::mousePress(search, Qt::LeftButton);
    EXPECT_FALSE(finder->lblAttendere->isHidden());  // as soon as the button goes down
    QCoreApplication::processEvents();                // the window laid out again
    EXPECT_EQ(search->mapTo(finder.get(), QPoint()), place) << "the button stays under the mouse";
    QTest::mouseRelease(search, Qt::LeftButton);
    EXPECT_EQ(Names(*finder), (QStringList{"Rossi", "Verdi"}));
    EXPECT_EQ(finder->lblConta->text(), "1");
    EXPECT_EQ(finder->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    EXPECT_TRUE(finder->panAvvio->isHidden());

    finder->close();
    EXPECT_TRUE(finder->lblAttendere->isHidden());
}

TEST_F(ListWindows, CardPrintMakesOneFullJobPerCopyInTheCurrentOrientation)
{
    FixedClock clock(QDate(2024, 1, 2), QTime(8, 0, 0));
    RecordingPrinter printer;
    messages.answerYes();
    messages.answerInput("3");
    printer.confirmDialog();
    CardPrint::printCard(nullptr, "SCHEDA PROVA", {{"Nome:", "Rossi"}, {"Città:", "Roma"}});

    EXPECT_EQ(messages.texts(), QStringList{"Si vuole stampare la presente scheda?"});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Unchanged);
    ASSERT_EQ(printer.jobs().size(), 3u);
    for (const auto &job : printer.jobs()) {
        EXPECT_EQ(job->textStrings(), (QStringList{"SCHEDA PROVA", "Nome:", "Rossi", "Città:", "Roma",
                                                   "Stampa eseguita in data 02/01/2024 alle ore 08:00:00"}));
        EXPECT_EQ(job->pages(), 1);
    }
}
