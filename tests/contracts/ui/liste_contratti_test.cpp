#include "contracts/core/SchedaContratto.h"
#include "contracts/ui/Contratti.h"
#include "contracts/ui/Scadute.h"
#include "contracts/ui/TrovaContratti.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "contracts/ContractCards.h"
#include "support/FixedClock.h"
#include "support/ListWindowChecks.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/SearchedFinder.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const QString kArchive = QStringLiteral("Contratti_Assistenza.pro");
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");

QByteArray Archive(const QList<TSchedaContratto> &cards)
{
    QByteArray bytes;
    for (const TSchedaContratto &card : cards)
        bytes += card.toRecord();
    return bytes;
}

// The customers of the lines, in list order.
QStringList Customers(const ListWindow &list)
{
    QStringList names;
    for (const QString &line : list.lines())
        names.append(line.left(28).trimmed());
    return names;
}

QString EditorText(const QString &control)
{
    return RecordEditor::textOf(frmContratti->control(control));
}

// Everything the editor shows of a card, in record order, and its number.
QStringList EditorCard()
{
    QStringList shown;
    for (const QString &name : ContractEditorControls())
        shown << EditorText(name);
    return shown << frmContratti->positionLabel()->text();
}

QStringList CardAt(const TSchedaContratto &card, int number)
{
    QStringList shown;
    for (const auto &field : ContractFields)
        shown << card.*(field.member);
    return shown << QString::number(number);
}

class ContractListsTest : public ::testing::Test {
protected:
    void SetUp() override { Forms::createGlobal(frmContratti); }
    void TearDown() override { Forms::destroyGlobals(); }

    std::unique_ptr<TfrmScadute> expiredList()
    {
        return ShownList<TfrmScadute>();
    }
    // A finder opened with the key and searched with the criteria given.
    std::unique_ptr<TfrmTrovaContratti> search(const QList<std::pair<QString, QString>> &criteria = {},
                                               const QString &key = QStringLiteral("contratti"))
    {
        return SearchedFinder<TfrmTrovaContratti>(key, criteria);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    FixedClock clock{QDate(2026, 3, 10)};
};

// Today's expiry is in, tomorrow's is not; a ceased card never is, however
// old; a current card whose expiry does not read is left out, the records
// after it are still examined, and once the list is shown one warning names
// the records left out.
TEST_F(ContractListsTest, TheExpiredListOnAFixedClock)
{
    using ContractCards::Listed;
    folder.write(kArchive, Archive({
                               Listed("A oggi", "10/03/2026"),
                               Listed("B domani", "11/03/2026"),
                               Listed("C cessato", "01/01/2020", "Sì"),
                               Listed("D data sbagliata", "31/02/2026"),
                               TSchedaContratto::blankCard(),
                               Listed("E scaduto", "5/1/2025"),
                               Listed("F senza scadenza", ""),
                               Listed("G stato vuoto", "01/01/2020", ""),
                               Listed("H cessato sbagliato", "mai", "Sì"),
                               Listed("I senza anno", "10/3"),
                               Listed("J minuscolo", "01/01/2020", "no"),
                           }));
    auto list = expiredList();
    EXPECT_EQ(Customers(*list), (QStringList{"A oggi", "E scaduto", "I senza anno"}));
    EXPECT_EQ(list->lines().first(),
              "A oggi                        Tel. 0543 123456      Data stip. 01/03/2025  Data scad. 10/03/2026"
              "  Note: ");
    // The warning comes over the list once it is on screen, not before.
    EXPECT_TRUE(messages.shown().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{"Attenzione: non sono compresi nell'elenco i contratti in archivio con "
                                            "una data di scadenza non valida (posizioni: 4, 7)."});
    EXPECT_TRUE(list->isVisible());

    // A day later, tomorrow's contract has expired too.
    clock.set(QDateTime(QDate(2026, 3, 11), QTime(8, 0)));
    messages.clear();
    auto later = expiredList();
    EXPECT_EQ(Customers(*later), (QStringList{"A oggi", "B domani", "E scaduto", "I senza anno"}));
}

TEST_F(ContractListsTest, AWarningNamesAtMostTwentyRecords)
{
    QList<TSchedaContratto> cards;
    for (int i = 0; i < 22; ++i)
        cards.append(ContractCards::Listed(QStringLiteral("Cliente %1").arg(i), "prima o poi"));
    folder.write(kArchive, Archive(cards));
    auto list = expiredList();
    QApplication::processEvents();
    EXPECT_TRUE(list->lines().isEmpty());
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: non sono compresi nell'elenco i contratti in archivio con una data di "
                          "scadenza non valida (posizioni: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, "
                          "17, 18, 19, 20, ...)."});

    // No archive: an empty list, an empty archive created, nothing said.
    TempProgramFolder empty;
    messages.clear();
    auto none = expiredList();
    QApplication::processEvents();
    EXPECT_TRUE(none->lines().isEmpty());
    EXPECT_TRUE(empty.exists(kArchive));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ContractListsTest, TheTwoWindowsAsTheyOpen)
{
    auto list = expiredList();
    auto finder = std::make_unique<TfrmTrovaContratti>();
    finder->show();
    EXPECT_EQ(list->windowTitle(), " Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo");
    EXPECT_EQ(finder->windowTitle(), " Trova Contratti di Assistenza in archivio");
    for (ListWindow *window : {static_cast<ListWindow *>(list.get()), static_cast<ListWindow *>(finder.get())}) {
        EXPECT_EQ(window->size(), QSize(862, 560));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(window->findChild<QLabel *>("panInfo"), nullptr) << "no hint line";
    }
    EXPECT_EQ(list->lblMemory, nullptr) << "no caller key";
    EXPECT_EQ(list->lblTrovate, nullptr) << "no count label";
    EXPECT_EQ(list->panAvvio, nullptr);
    EXPECT_EQ(list->focusWidget(), list->txtTrova);
    EXPECT_TRUE(finder->panAvvio->isVisible());
    finder->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtData");

    // The ten criteria under their labels, Enter running through them and
    // back to the first.
    QStringList visited;
    for (int i = 0; i < 11; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(visited, (QStringList{"txtData", "txtScadenza", "txtCliente", "txtCodFisc", "txtCitta",
                                    "txtCorrispettivo", "txtSistemi", "txtHardware", "txtSoftware", "txtNote",
                                    "txtData"}));
    EXPECT_EQ(finder->findChild<QLineEdit *>("txtData")->accessibleName(), "Data stipula (GG/MM/AAAA):");
}

// As both windows are drawn: the find text under its two instruction lines,
// "Chiudi" at the left and "Stampa" at the right; the finder's ten criteria
// under their three instruction lines, in two columns, in the order of
// their Enter chain row by row, the software and the notes across both
// columns, and under them "Chiudi" at the left and "Cerca" at the right,
// Tab going from one to the other.
TEST_F(ContractListsTest, TheWindowsStandAsDrawn)
{
    auto list = expiredList();
    auto finder = std::make_unique<TfrmTrovaContratti>();
    finder->show();
    EXPECT_EQ(CriteriaRows(*finder), (QList<QStringList>{{"txtData", "txtScadenza"},
                                                          {"txtCliente", "txtCodFisc"},
                                                          {"txtCitta", "txtCorrispettivo"},
                                                          {"txtSistemi", "txtHardware"},
                                                          {"txtSoftware"},
                                                          {"txtNote"}}));
    const auto place = [&](const char *name) { return PlaceIn(*finder, *finder->findChild<QLineEdit *>(name)); };
    for (const char *wide : {"txtSoftware", "txtNote"}) {
        EXPECT_EQ(place(wide).left(), place("txtData").left()) << wide;
        EXPECT_EQ(place(wide).right(), place("txtScadenza").right()) << wide;
    }
    // Each label beside its field, left of it on its row.
    for (QLabel *label : finder->panAvvio->findChildren<QLabel *>()) {
        if (!label->buddy())
            continue;
        const QRect field = PlaceIn(*finder, *label->buddy());
        const QRect caption = PlaceIn(*finder, *label);
        EXPECT_LT(caption.right(), field.left()) << label->text().toStdString();
        EXPECT_TRUE(caption.top() < field.center().y() && field.center().y() < caption.bottom())
            << label->text().toStdString();
    }
    const CriteriaLayout criteria = ReadCriteriaLayout(*finder);
    EXPECT_TRUE(criteria.instructionsOverCriteria);
    EXPECT_TRUE(criteria.closeLeftOfSearch);
    EXPECT_TRUE(criteria.buttonsUnderCriteria);
    EXPECT_TRUE(criteria.tabFollowsButtons);
    EXPECT_LT(PlaceIn(*finder, *finder->findChild<QWidget *>("btnAnnulla")).right(), finder->width() / 2);
    EXPECT_GT(PlaceIn(*finder, *finder->findChild<QWidget *>("btnCerca")).left(), finder->width() / 2);

    finder->btnCercaClick();
    for (ListWindow *window : {static_cast<ListWindow *>(list.get()), static_cast<ListWindow *>(finder.get())}) {
        const std::string what = window->config().windowClass.toStdString();
        const ResultsLayout read = ReadResultsLayout(*window);
        EXPECT_TRUE(read.findUnderInstructions) << what;
        EXPECT_TRUE(read.findButtonBesideFind) << what;
        EXPECT_TRUE(read.closeLeftOfPrint) << what;
        EXPECT_TRUE(read.closeAtLeft) << what;
        EXPECT_TRUE(read.printAtRight) << what;
        EXPECT_LE(window->frameGeometry().width(), 1024) << what;
        EXPECT_LE(window->frameGeometry().height(), 768) << what;
    }
}

// Both windows lie on a gradient from black at the top to white at the
// bottom, seen down a column of the window as drawn: its criteria panel, its
// list panel and the expired list alike. Every text reads over the part of
// the gradient behind it, and the line that says how to call a contract back
// is crimson.
TEST_F(ContractListsTest, BothWindowsLieOnABlackToWhiteGradient)
{
    folder.write(kArchive, Archive({ContractCards::Listed("Rossi", "01/01/2026")}));
    auto finder = std::make_unique<TfrmTrovaContratti>();
    finder->show();
    const auto criteria = [&] { return static_cast<ListWindow *>(finder.get()); };
    const auto results = [&] {
        finder->btnCercaClick();
        return static_cast<ListWindow *>(finder.get());
    };
    auto list = expiredList();
    const std::pair<const char *, std::function<ListWindow *()>> views[] = {
        {"the finder's criteria", criteria},
        {"the finder's list", results},
        {"the expired list", [&] { return static_cast<ListWindow *>(list.get()); }},
    };
    for (const auto &[what, view] : views) {
        ListWindow *window = view();
        const QImage drawn = window->grab().toImage();
        // Down the left edge, where no control lies.
        int previous = -1;
        for (int y = 0; y < drawn.height(); y += drawn.height() / 8) {
            const int grey = qGray(drawn.pixel(2, y));
            EXPECT_GT(grey, previous) << what << " at y " << y << ": lighter going down";
            previous = grey;
        }
        EXPECT_LT(qGray(drawn.pixel(2, 1)), 24) << what << ": black at the top";
        EXPECT_GT(qGray(drawn.pixel(2, drawn.height() - 2)), 232) << what << ": white at the bottom";

        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label == window->lblRigo03)
                continue;
            const QPoint middle = label->mapTo(window, label->rect().center());
            const int behind = qGray(drawn.pixel(2, middle.y()));
            const int text = qGray(label->palette().color(QPalette::WindowText).rgb());
            EXPECT_GE(std::abs(text - behind), 100)
                << what << ": " << label->text().toStdString() << " at y " << middle.y();
        }
    }
    for (ListWindow *window : {static_cast<ListWindow *>(finder.get()), static_cast<ListWindow *>(list.get())}) {
        ASSERT_NE(window->lblRigo03, nullptr);
        EXPECT_TRUE(window->lblRigo03->isVisible());
        EXPECT_EQ(window->lblRigo03->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));
    }
}

// The lines in Courier New 11, sorted, whatever order the archive has.
TEST_F(ContractListsTest, TheFinderListsTheContractsHoldingEveryFilledCriterion)
{
    TSchedaContratto rossi = ContractCards::Full();
    rossi.Cliente = "ROSSI MARIO";
    rossi.Data = "15/06/2014";
    rossi.Scadenza = "14/05/2015";
    rossi.Corrispettivo = "150,00";
    rossi.Citta = "città";
    TSchedaContratto deRossi = ContractCards::Listed("De Rossi", "31/05/2020");
    deRossi.Corrispettivo = "1150,00";
    deRossi.Sistemi = "Linux";
    TSchedaContratto verdi = ContractCards::Listed("Verdi", "01/01/2021");
    verdi.Data = "02/01/2014";
    folder.write(kArchive, Archive({verdi, rossi, TSchedaContratto::blankCard(), deRossi}));

    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList customers;
        QString filled;
    };
    const Case cases[] = {
        {{}, {"De Rossi", "ROSSI MARIO", "SCHEDA VUOTA", "Verdi"}, "0"},
        {{{"txtNote", "   "}}, {"De Rossi", "ROSSI MARIO", "SCHEDA VUOTA", "Verdi"}, "0"},
        {{{"txtCliente", "rossi"}}, {"De Rossi", "ROSSI MARIO"}, "1"},
        {{{"txtCitta", "CITTÀ"}}, {}, "1"},
        {{{"txtCitta", "CITTà"}}, {"ROSSI MARIO"}, "1"},
        {{{"txtData", "2014"}}, {"ROSSI MARIO", "Verdi"}, "1"},
        {{{"txtScadenza", "/05/"}}, {"De Rossi", "ROSSI MARIO"}, "1"},
        {{{"txtCorrispettivo", "150"}}, {"De Rossi", "ROSSI MARIO"}, "1"},
        {{{"txtCliente", "rossi "}}, {"ROSSI MARIO"}, "1"},  // the space is looked for too
        {{{"txtCliente", "mario "}}, {}, "1"},
        {{{"txtCliente", "rossi"}, {"txtSistemi", "linux"}}, {"De Rossi"}, "2"},
        {{{"txtCliente", "rossi"}, {"txtSistemi", "mac"}}, {}, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criteria.isEmpty() ? std::string() : c.criteria.first().second.toStdString());
        auto finder = search(c.criteria);
        EXPECT_EQ(Customers(*finder), c.customers);
        EXPECT_EQ(finder->lblConta->text(), c.filled);
        EXPECT_EQ(finder->lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.customers.size()));
        EXPECT_TRUE(finder->panContainer->isVisible());
        EXPECT_FALSE(finder->panAvvio->isVisible());
        EXPECT_EQ(finder->focusWidget(), finder->txtTrova);
    }
    auto finder = search({{"txtCliente", "verdi"}});
    ASSERT_EQ(finder->lines().size(), 1);
    EXPECT_EQ(finder->lines().first(),
              "Verdi                         Tel. 0543 123456      Data stip. 02/01/2014  Data scad. 01/01/2021"
              "  Ore rim. 4           Note: ");
    const QFont font = finder->lstRecords->model()->data(finder->lstRecords->model()->index(0, 0), Qt::FontRole)
                           .value<QFont>();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ContractListsTest, AFinderThatCannotReadTheArchiveStaysOnItsCriteria)
{
    folder.blockWithFolder(kArchive);
    auto finder = std::make_unique<TfrmTrovaContratti>();
    finder->show();
    finder->findChild<QPushButton *>("btnCerca")->click();
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Notice});
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    EXPECT_TRUE(finder->panAvvio->isVisible());
    EXPECT_FALSE(finder->panContainer->isVisible());

    // The expired list fills itself silently.
    messages.clear();
    auto list = expiredList();
    QApplication::processEvents();
    EXPECT_TRUE(list->lines().isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A double click loads every field of the chosen contract, its box, its
// attachments and its number into the editor; of equal lines the later
// contract in the file is the one loaded, listed or not.
TEST_F(ContractListsTest, ADoubleClickLoadsTheWholeCardIntoTheEditor)
{
    TSchedaContratto first = ContractCards::Full();
    first.Scadenza = "01/03/2026";
    first.File02 = "/tmp/due.pdf";
    first.Desc03 = "Tre";
    TSchedaContratto same = first;  // the same line, a later card, ceased
    same.Archivia = "Sì";
    same.Via = "Via Nuova 2";
    same.File01.clear();
    const TSchedaContratto other = ContractCards::Listed("Bianchi", "01/01/2026");

    const std::function<std::unique_ptr<ListWindow>()> lists[] = {
        [this] { return std::unique_ptr<ListWindow>(expiredList()); },
        [this] { return std::unique_ptr<ListWindow>(search()); },
    };
    for (const auto &open : lists) {
        folder.write(kArchive, Archive({other, first}));
        RecordEditor::setTextOf(frmContratti->control("chkArchivia"), "Sì");
        frmContratti->positionLabel()->clear();
        auto list = open();
        const int row = int(list->lines().indexOf(list->lines().filter("Rossi Mario").value(0)));
        ASSERT_GE(row, 0);
        // A real double click on the line.
        QListView *view = list->lstRecords;
        const QRect line = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line.center());
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(EditorCard(), CardAt(first, 2));

        folder.write(kArchive, Archive({first, other, same}));
        auto again = open();
        ASSERT_EQ(again->lines().filter("Rossi Mario").size(), again->isFinder() ? 2 : 1);
        again->selectRow(int(again->lines().indexOf(again->lines().filter("Rossi Mario").value(0))));
        again->lstRecordsDblClick();
        EXPECT_EQ(EditorCard(), CardAt(same, 3));
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The finder hands back only to the key "contratti", exactly, and closes
// all the same.
TEST_F(ContractListsTest, TheFinderLoadsOnlyForItsKey)
{
    folder.write(kArchive, Archive({ContractCards::Full()}));
    for (const QString key : {" contratti ", "Contratti", "anagrafica", ""}) {
        SCOPED_TRACE(key.toStdString());
        RecordEditor::setTextOf(frmContratti->control("txtCliente"), "prima");
        frmContratti->positionLabel()->setText("prima");
        auto finder = search({}, key);
        finder->selectRow(0);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
        const bool loads = key.trimmed() == "contratti";
        EXPECT_EQ(EditorText("txtCliente"), loads ? "Rossi Mario" : "prima");
        EXPECT_EQ(frmContratti->positionLabel()->text(), loads ? "1" : "prima");
    }
}

// Both lists print across the page, after the question and the number of
// copies, with their titles and their lines in list order.
TEST_F(ContractListsTest, BothListsPrintInLandscapeWithTheirTitles)
{
    folder.write(kArchive, Archive({ContractCards::Listed("Zeta", "01/01/2026"),
                                    ContractCards::Listed("Alfa", "01/02/2026"),
                                    ContractCards::Listed("Futuro", "01/01/2030")}));
    clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 7, 3)));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString title;
        int lines;
    };
    const Case cases[] = {
        {[this] { return std::unique_ptr<ListWindow>(search()); }, "Riepilogo Contratti di Assistenza", 3},
        {[this] { return std::unique_ptr<ListWindow>(expiredList()); },
         "Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const PrintedList printed = PrintList(c.open, messages, kPrintQuestion, PageOrientation::Landscape);
        const QStringList &texts = printed.texts;
        ASSERT_EQ(texts.size(), c.lines + 2);
        EXPECT_EQ(texts.first(), c.title);
        EXPECT_EQ(texts.mid(1, c.lines), printed.window->lines());
        EXPECT_TRUE(texts[1].startsWith(u"Alfa"));
        EXPECT_EQ(texts.last(), "Stampa eseguita in data 10/03/2026 alle ore 09:07:03");
    }
}

}  // namespace
