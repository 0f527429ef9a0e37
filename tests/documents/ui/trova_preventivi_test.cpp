#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/FixedClock.h"
#include "support/ListWindowChecks.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString TextOf(QStringView window, const QString &control)
{
    QWidget *widget = Forms::control(window, control);
    return widget ? RecordEditor::textOf(widget) : QStringLiteral("<missing>");
}

void SetText(QStringView window, const QString &control, const QString &text)
{
    RecordEditor::setTextOf(Forms::control(window, control), text);
}

// The numbers at the start of the lines: "Prev. n. 10 del ..." gives "10".
QStringList Numbers(const ListWindow &list)
{
    QStringList numbers;
    for (const QString &line : list.lines())
        numbers.append(line.section(u' ', 2, 2));
    return numbers;
}

class DocumentListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        SetText(u"frmPreventivi", "lblFile", folder.file("2024.pre"));
        SetText(u"frmFatture", "lblFile", folder.file("2024.fat"));
        SetText(u"frmRicevute", "lblFile", folder.file("2024.ric"));
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // A quote finder opened by the editor with its key and searched with the
    // criteria given.
    std::unique_ptr<TfrmTrovaPreventivi> search(const QList<std::pair<QString, QString>> &criteria = {},
                                                const QString &key = "preventivi")
    {
        auto finder = std::make_unique<TfrmTrovaPreventivi>();
        finder->lblMemory->setText(key);
        finder->show();
        for (const auto &[control, text] : criteria)
            finder->findChild<QLineEdit *>(control)->setText(text);
        finder->btnCercaClick();
        return finder;
    }

    static std::unique_ptr<ListWindow> openList(TTipoDocumento kind)
    {
        return ShownList<ListWindow>(DocumentOpenListSpec(kind));
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(DocumentListsTest, TheFinderListsTheQuotesHoldingEveryFilledCriterionSorted)
{
    TSchedaDocumento bianchi = Documents::Listed("4", "Bianchi");
    bianchi.Note = "Rossi";
    folder.write("2024.pre", Documents::Archive({Documents::Listed("1", "Rossi Mario"),
                                                 Documents::Listed("10", "Rossi Mario"),
                                                 Documents::Listed("2", "Verdi"), bianchi,
                                                 Documents::Listed("21", "Verdi"),
                                                 Documents::Listed("3/2014", "Neri")}));
    struct Case {
        QList<std::pair<QString, QString>> criteria;
        QStringList numbers;  // in list order
        QString filled;
    };
    const Case cases[] = {
        {{}, {"1", "10", "2", "21", "3/2014", "4"}, "0"},
        {{{"txtCliente", "   "}}, {"1", "10", "2", "21", "3/2014", "4"}, "0"},
        {{{"txtNumFatt", "1"}}, {"1", "10", "21", "3/2014"}, "1"},
        {{{"txtCliente", "ROSSI"}}, {"1", "10"}, "1"},
        {{{"txtCliente", " Rossi"}}, {}, "1"},
        {{{"txtCliente", "rossi"}, {"txtNumFatt", "0"}}, {"10"}, "2"},
        {{{"txtNote", "ross"}}, {"4"}, "1"},
    };
    for (const Case &c : cases) {
        auto finder = search(c.criteria);
        EXPECT_EQ(Numbers(*finder), c.numbers) << c.criteria.value(0).second.toStdString();
        EXPECT_EQ(finder->lblConta->text(), c.filled);
        EXPECT_EQ(finder->lblTrovate->text(),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.numbers.size()));
        EXPECT_TRUE(finder->panAvvio->isHidden());
        EXPECT_FALSE(finder->panContainer->isHidden());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DocumentListsTest, TheFinderHasItsCaptionCriteriaAndFocus)
{
    TfrmTrovaPreventivi finder;
    finder.show();
    EXPECT_EQ(finder.windowTitle(), " Trova preventivi in archivio");
    EXPECT_EQ(finder.findChild<QLabel *>("lblCampo01")->text(), "PREVENTIVO N.");
    EXPECT_EQ(finder.findChild<QLabel *>("lblCampo10")->text(), "Note:");
    EXPECT_EQ(finder.findChild<QLabel *>("lblCampo01")->buddy(), finder.findChild<QLineEdit *>("txtNumFatt"));
    EXPECT_EQ(finder.focusWidget(), finder.findChild<QLineEdit *>("txtNumFatt"));

    // An empty year: nothing listed, and its file created.
    finder.btnCercaClick();
    EXPECT_EQ(finder.lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    EXPECT_TRUE(folder.exists("2024.pre"));
}

// A double click loads the later of two equal lines with its number: every
// control shows its field as stored (no calculation runs), a flag neither
// "Sì" nor "No" leaves its box, and the editor's caption and year stay.
TEST_F(DocumentListsTest, ADoubleClickLoadsTheLaterOfEqualLinesWhole)
{
    // Both foreign flags in both records: each record is written in turn.
    TSchedaDocumento earlier = Documents::Full();
    earlier.Note = "La prima";
    earlier.Es[4] = "";
    earlier.Saldata = "";
    TSchedaDocumento later = Documents::Full();
    later.Note = "La seconda";
    later.Desc[0] = "Modulo RAM 16 GB";
    later.TotImposta = "999,99";  // not what the rows give: loaded as stored
    later.Es[4] = "";
    later.Saldata = "x";
    folder.write("2024.pre", Documents::Archive({earlier, Documents::Listed("2", "Verdi"), later}));
    SetText(u"frmPreventivi", "chkSaldata", "Sì");
    SetText(u"frmPreventivi", "chkEs05", "Sì");
    const QString caption = frmPreventivi->windowTitle();

    auto finder = search();
    ASSERT_EQ(Numbers(*finder), (QStringList{"12", "12", "2"}));
    finder->selectRow(0);
    finder->lstRecordsDblClick();
    EXPECT_FALSE(finder->isVisible());

    QMap<QString, QString> expected = Documents::Controls(later);
    expected["chkSaldata"] = "Sì";
    expected["chkEs05"] = "Sì";
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(TextOf(u"frmPreventivi", it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(TextOf(u"frmPreventivi", "lblPosizione"), "3");
    EXPECT_EQ(TextOf(u"frmPreventivi", "txtTotImposta"), "999,99");
    EXPECT_EQ(TextOf(u"frmPreventivi", "lblFile"), folder.file("2024.pre"));
    EXPECT_EQ(frmPreventivi->windowTitle(), caption);

    // Cleared when the stored flag says so.
    later.Saldata = "No";
    later.Es[4] = "No";
    folder.write("2024.pre", Documents::Archive({later}));
    auto again = search();
    again->selectRow(0);
    again->lstRecordsDblClick();
    EXPECT_EQ(TextOf(u"frmPreventivi", "chkSaldata"), "No");
    EXPECT_EQ(TextOf(u"frmPreventivi", "chkEs05"), "No");
    EXPECT_EQ(TextOf(u"frmPreventivi", "lblPosizione"), "1");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DocumentListsTest, AFinderWithAnotherKeyWritesNothingAndCloses)
{
    folder.write("2024.pre", Documents::Archive({Documents::Full()}));
    SetText(u"frmPreventivi", "txtCliente", "prima");
    SetText(u"frmPreventivi", "lblPosizione", "");
    for (const QString &key : QStringList{"fatture", "Preventivi", ""}) {
        auto finder = search({}, key);
        ASSERT_EQ(finder->lines().size(), 1);
        finder->selectRow(0);
        finder->lstRecordsDblClick();
        EXPECT_FALSE(finder->isVisible());
        EXPECT_EQ(TextOf(u"frmPreventivi", "txtCliente"), "prima") << key.toStdString();
        EXPECT_EQ(TextOf(u"frmPreventivi", "lblPosizione"), "");
    }
}

// The open list of each kind takes the documents whose status is exactly
// its open value, in the order of the archive.
TEST_F(DocumentListsTest, EachOpenListShowsItsOpenDocumentsInArchiveOrder)
{
    const QList<TSchedaDocumento> archive = {
        Documents::Listed("5", "Rossi", "Sì"), Documents::Listed("4", "Verdi", "No"),
        Documents::Listed("3", "Neri", ""),    Documents::Listed("2", "Bianchi", "sì"),
        Documents::Listed("1", "Gialli", "Sì"), Documents::Listed("0", "Blu", "No"),
    };
    struct Case {
        TTipoDocumento kind;
        QString file;
        QString title;
        QStringList numbers;
    };
    const Case cases[] = {
        {TTipoDocumento::tdPreventivo, "2024.pre", "Riepilogo preventivi in sospeso", {"5", "1"}},
        {TTipoDocumento::tdFattura, "2024.fat", "Riepilogo fatture non saldate", {"4", "0"}},
        {TTipoDocumento::tdRicevuta, "2024.ric", "Riepilogo ricevute non saldate", {"4", "0"}},
    };
    for (const Case &c : cases) {
        folder.write(c.file, Documents::Archive(archive));
        auto list = openList(c.kind);
        EXPECT_EQ(Numbers(*list), c.numbers) << c.title.toStdString();
        EXPECT_EQ(list->windowTitle(), c.title);
        EXPECT_TRUE(list->lines().first().startsWith(KindValues(c.kind).listPrefix));
        EXPECT_EQ(list->panAvvio, nullptr);
        EXPECT_EQ(list->lblMemory, nullptr);
        EXPECT_EQ(list->lblTrovate, nullptr);
    }
    TfrmSospesePre quotes;
    quotes.show();
    EXPECT_EQ(Numbers(quotes), (QStringList{"5", "1"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DocumentListsTest, TheOpenListOfAMissingYearIsEmptyAndCreatesIt)
{
    TfrmSospesePre list;
    list.show();
    EXPECT_TRUE(list.lines().isEmpty());
    EXPECT_TRUE(folder.exists("2024.pre"));
    list.btnTrovaClick();
    list.btnStampaClick();
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Notice, MessageKind::Notice}));
}

// Both print across the page, each with its question and title.
TEST_F(DocumentListsTest, TheFinderAndTheOpenListPrintInLandscape)
{
    folder.write("2024.pre", Documents::Archive({Documents::Listed("1", "Rossi", "Sì")}));
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    struct Case {
        std::function<std::unique_ptr<ListWindow>()> open;
        QString question;
        QString title;
    };
    const Case cases[] = {
        {[this] { return std::unique_ptr<ListWindow>(search()); }, "Si vuole stampare il presente riepilogo?",
         "Riepilogo preventivi emessi"},
        {[] { return std::unique_ptr<ListWindow>(ShownList<TfrmSospesePre>()); },
         "Si vuole stampare il presente elenco?", "Riepilogo preventivi in sospeso"},
    };
    for (const Case &c : cases) {
        const PrintedList printed = PrintList(c.open, messages, c.question, PageOrientation::Landscape);
        EXPECT_EQ(printed.texts, (QStringList{c.title, printed.window->lines().first(),
                                      "Stampa eseguita in data 05/03/2024 alle ore 09:07:03"}));
    }
}

// The quote editor's commands open its windows, the finder with its key;
// the invoice and receipt editors open the quote picker with theirs.
TEST_F(DocumentListsTest, TheEditorsCommandsOpenTheirWindows)
{
    ScriptedModalRunner modal;
    QStringList keys;
    const auto keyOf = [&](QWidget &window) {
        keys.append(static_cast<ListWindow &>(window).lblMemory->text());
    };
    modal.then(keyOf);
    modal.then([](QWidget &) {});
    modal.then([](QWidget &) {});
    modal.then(keyOf);
    modal.then(keyOf);
    for (const char *command : {"cmdTrova", "cmdSospese", "cmdEsporta"})
        frmPreventivi->findChild<QPushButton *>(command)->click();
    frmFatture->findChild<QPushButton *>("cmdImporta")->click();
    frmRicevute->findChild<QPushButton *>("cmdImporta")->click();

    EXPECT_EQ(modal.shownClasses(), (QStringList{"TfrmTrovaPreventivi", "TfrmSospesePre", "TfrmExpPreventivi",
                                                 "TfrmImportaPreventivi", "TfrmImportaPreventivi"}));
    EXPECT_EQ(keys, (QStringList{"preventivi", "fatture", "ricevute"}));
    EXPECT_EQ(frmPreventivi->findChild<QPushButton *>("cmdTrova")->toolTip(), "Trova un preventivo in archivio.");
    EXPECT_EQ(frmFatture->findChild<QPushButton *>("cmdImporta")->toolTip(), "Importa dati da preventivo.");
}

// The invoice and receipt editors carry every control of a document once,
// with the position and the hidden year's archive, beside what the customer
// picker writes.
TEST_F(DocumentListsTest, TheInvoiceAndReceiptEditorsCarryEveryDocumentControlOnce)
{
    FixedClock clock(QDate(2031, 1, 2));
    struct Case {
        RecordEditor *window;
        QString archive;
    };
    TfrmFatture invoices;
    TfrmRicevute receipts;
    const Case cases[] = {{&invoices, "2031.fat"}, {&receipts, "2031.ric"}};
    for (const Case &c : cases) {
        c.window->show();
        for (const QString &control : DocumentEditorControls() + QStringList{"lblPosizione", "lblFile"})
            EXPECT_EQ(c.window->findChildren<QWidget *>(control).size(), 1) << control.toStdString();
        c.window->btnApriClick();
        EXPECT_EQ(c.window->findChild<QLabel *>("lblFile")->text(), folder.file(c.archive));
        EXPECT_TRUE(c.window->findChild<QLabel *>("lblFile")->isHidden());
        EXPECT_NE(c.window->findChild<QWidget *>("impCliente"), nullptr);
    }
}

}  // namespace
