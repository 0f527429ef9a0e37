#include "documents/core/DocumentLists.h"
#include "documents/core/PeriodSummary.h"
#include "documents/ui/PeriodSummaryWindow.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/RiepAnnuale.h"
#include "invoices/ui/RiepMensile.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

using PeriodSummary::Period;

namespace {

constexpr TTipoDocumento Invoices = TTipoDocumento::tdFattura;
constexpr TTipoDocumento Receipts = TTipoDocumento::tdRicevuta;
using Documents::Summed;

const QStringList SumControls = {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"};

// The invoices and the receipts of 2014, side by side in the program
// folder and different, so that a summary reading the other kind's year
// shows it.
const QList<TSchedaDocumento> InvoiceYear = {
    Summed("1", "10/03/2014", "Rossi", {"100,00", "22,00", "0,00", "122,00"}),
    Summed("2", "", "Senza data"),
    Summed("3", "5/3/2014", "Verdi", {"1,125", "0,25", "0", "1,375"}),
    Summed("4", "15/04/2014", "Bianchi", {"10,00", "2,20", "0,00", "12,20"}),
    Summed("5", "20/03/2014", "Neri", {"10,00", "2,20", "0,00", "abc"}),
    Summed("6", "01/01/2015", "Anno dopo"),
};
const QList<TSchedaDocumento> ReceiptYear = {
    Summed("R1", "02/03/2014", "Gallo", {"40,00", "8,80", "10,00", "58,80"}),
    Summed("R2", "31/02/2014", "Rotta"),
    Summed("R3", "10/05/14", "Conti", {"20,00", "4,40", "0,00", "24,40"}),
};

QStringList LinesOf(TTipoDocumento kind, const QList<int> &positions)
{
    const QList<TSchedaDocumento> &year = kind == Invoices ? InvoiceYear : ReceiptYear;
    QStringList lines;
    for (int position : positions)
        lines.append(DocumentLists::Line(kind, year.at(position - 1).toRecord()));
    return lines;
}

QString EditorOf(TTipoDocumento kind)
{
    return kind == Invoices ? "frmFatture" : "frmRicevute";
}

QStringList SumTexts(const QWidget &window)
{
    QStringList texts;
    for (const QString &control : SumControls)
        texts.append(window.findChild<QLabel *>(control)->text());
    return texts;
}

const QString UndatedInvoices = "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data di "
                                "emissione non valida (posizioni: 2).";

class PeriodSummaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        folder.write("2014.fat", Documents::Archive(InvoiceYear));
        folder.write("2014.ric", Documents::Archive(ReceiptYear));
        openYear(Invoices, "2014.fat", " 2014 ");
        openYear(Receipts, "2014.ric", " 2014 ");
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // The editor with a year open, as its "Apri" leaves it.
    void openYear(TTipoDocumento kind, const QString &file, const QString &year)
    {
        RecordEditor::setTextOf(Forms::control(EditorOf(kind), "lblFile"), folder.file(file));
        RecordEditor::setTextOf(Forms::control(EditorOf(kind), "txtAnno"), year);
    }

    // Clicks the editor's command; `step` runs on the window it opens.
    static QStringList clickCommand(TTipoDocumento kind, const QString &command,
                                    const std::function<void(PeriodSummaryWindow &)> &step)
    {
        ScriptedModalRunner running;
        running.then([&](QWidget &shown) {
            auto *window = qobject_cast<PeriodSummaryWindow *>(&shown);
            ASSERT_NE(window, nullptr);
            step(*window);
        });
        Forms::control<QPushButton>(EditorOf(kind), command)->click();
        return running.shownClasses();
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

}  // namespace

// Each window from its editor's command: the monthly and quarterly ones
// wait on their first item for "Visualizza", with the year the editor wrote;
// the yearly one sums as it shows. Each kind reads its own editor's year.
TEST_F(PeriodSummaries, EachWindowFromItsEditor)
{
    struct Case {
        TTipoDocumento kind;
        const char *command;
        const char *windowClass;
        Period period;
        int chosen;  // the item chosen before "Visualizza"
        QString title;
        QList<int> listed;
        QStringList sums;
        QString count;
        QString warning;  // empty: none
    };
    const Case cases[] = {
        {Invoices, "cmdRiepMensile", "TfrmRiepMensile", Period::Month, 2, "Fatture emesse nel mese di marzo 2014",
         {1, 3, 5}, {"€ 101,125", "€ 22,25", "€ 0,00", "€ 123,375"}, "Il presente riepilogo contiene 3 fatture.",
         UndatedInvoices + "\r\n\r\nAttenzione: i totali non comprendono gli importi non validi delle schede in "
                           "elenco (posizioni: 5)."},
        {Invoices, "cmdRiepTrimestrale", "TfrmRiepTrimestrale", Period::Quarter, 1,
         "Fatture emesse nel trimestre di aprile, maggio, giugno 2014", {4},
         {"€ 10,00", "€ 2,20", "€ 0,00", "€ 12,20"}, "Il presente riepilogo contiene 1 fatture.", UndatedInvoices},
        {Invoices, "cmdRiepAnnuale", "TfrmRiepAnnuale", Period::Year, 0, "Fatture emesse nell'anno 2014",
         {1, 3, 4, 5}, {"€ 111,125", "€ 24,45", "€ 0,00", "€ 135,575"}, "Il presente riepilogo contiene 4 fatture.",
         UndatedInvoices + "\r\n\r\nAttenzione: i totali non comprendono gli importi non validi delle schede in "
                           "elenco (posizioni: 5)."},
        {Receipts, "cmdRiepMensile", "TfrmRiepMensileRic", Period::Month, 2, "Ricevute emesse nel mese di marzo 2014",
         {1}, {"€ 40,00", "€ 8,80", "€ 10,00", "€ 58,80"}, "Il presente riepilogo contiene 1 ricevute.",
         "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data di emissione non valida "
         "(posizioni: 2)."},
        {Receipts, "cmdRiepTrimestrale", "TfrmRiepTrimestraleRic", Period::Quarter, 1,
         "Ricevute emesse nel trimestre di aprile, maggio, giugno 2014", {3},
         {"€ 20,00", "€ 4,40", "€ 0,00", "€ 24,40"}, "Il presente riepilogo contiene 1 ricevute.",
         "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data di emissione non valida "
         "(posizioni: 2)."},
        {Receipts, "cmdRiepAnnuale", "TfrmRiepAnnualeRic", Period::Year, 0, "Ricevute emesse nell'anno 2014", {1, 3},
         {"€ 60,00", "€ 13,20", "€ 10,00", "€ 83,20"}, "Il presente riepilogo contiene 2 ricevute.",
         "Attenzione: non sono comprese nel riepilogo le schede in archivio con una data di emissione non valida "
         "(posizioni: 2)."},
    };
    for (const Case &c : cases) {
        const std::string what = c.windowClass;
        messages.clear();
        bool stepRan = false;
        const QStringList shown = clickCommand(c.kind, c.command, [&](PeriodSummaryWindow &window) {
            stepRan = true;
            EXPECT_EQ(window.parentWidget(), Forms::global(EditorOf(c.kind))) << what;
            EXPECT_EQ(window.windowTitle(), PeriodSummary::Caption(c.kind, c.period)) << what;
            EXPECT_TRUE(window.windowState() & Qt::WindowMaximized) << what;
            const QString designCount = PeriodSummary::CountLine(c.kind, 0);
            if (c.period != Period::Year) {
                // The choice first, on its first item, with the year the
                // editor wrote, trimmed; nothing summed yet.
                EXPECT_EQ(window.firstPanel->objectName(), "panSelezione") << what;
                EXPECT_FALSE(window.firstPanel->isHidden()) << what;
                EXPECT_TRUE(window.panContainer->isHidden()) << what;
                ASSERT_NE(window.cboSelezione, nullptr) << what;
                EXPECT_EQ(window.cboSelezione->count(), c.period == Period::Month ? 12 : 4) << what;
                EXPECT_EQ(window.cboSelezione->currentIndex(), 0) << what;
                EXPECT_EQ(window.lblAnno->text(), "2014") << what;
                EXPECT_EQ(window.titTipologia->text(), PeriodSummary::DesignTitle(c.kind, c.period)) << what;
                EXPECT_EQ(SumTexts(window), QStringList(4, "0,00")) << what;
                EXPECT_EQ(window.panInfo->text(), designCount) << what;
                window.cboSelezione->setCurrentIndex(c.chosen);
                window.findChild<QPushButton *>("btnVisualizza")->click();
                EXPECT_TRUE(window.firstPanel->isHidden()) << what;
            } else {
                EXPECT_EQ(window.cboSelezione, nullptr) << what;
                EXPECT_EQ(window.lblAnno, nullptr) << what;
                EXPECT_EQ(window.findChild<QWidget *>("panSelezione"), nullptr) << what;
            }
            EXPECT_FALSE(window.panContainer->isHidden()) << what;
            EXPECT_EQ(window.focusWidget(), window.txtTrova) << what;
            EXPECT_EQ(window.titTipologia->text(), c.title) << what;
            EXPECT_EQ(window.lines(), LinesOf(c.kind, c.listed)) << what;
            EXPECT_EQ(SumTexts(window), c.sums) << what;
            EXPECT_EQ(window.panInfo->text(), c.count) << what;
            const QFont font = window.lstRecords->model()->data(window.lstRecords->model()->index(0, 0),
                                                                Qt::FontRole).value<QFont>();
            EXPECT_EQ(font.family(), "Courier New") << what;
            EXPECT_EQ(font.pixelSize(), 12) << what;

            // The warning comes once the summary is on screen.
            EXPECT_TRUE(messages.shown().isEmpty()) << what;
            QCoreApplication::processEvents();
            EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning}) << what;
            EXPECT_EQ(messages.texts(), QStringList{c.warning}) << what;

            // Closing empties the list.
            window.findChild<QPushButton *>("btnEsci")->click();
            EXPECT_FALSE(window.isVisible()) << what;
            EXPECT_TRUE(window.lines().isEmpty()) << what;
        });
        EXPECT_TRUE(stepRan) << what;
        EXPECT_EQ(shown, QStringList{c.windowClass}) << what;
    }
}

// The controls of both designs carry their names and texts.
TEST_F(PeriodSummaries, TheControlsOfTheTwoDesigns)
{
    for (const Period period : {Period::Month, Period::Quarter, Period::Year}) {
        PeriodSummaryWindow window(Receipts, period);
        const bool choosing = period != Period::Year;
        for (const char *name : {"panContainer", "lblTipologia", "titTipologia", "txtTrova", "btnTrova", "imgGuida",
                                 "lstRecords", "lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale",
                                 "panInfo", "btnStampa", "btnEsci"})
            EXPECT_NE(window.findChild<QWidget *>(name), nullptr) << name;
        for (const char *name : {"panSelezione", "lblApri", "cboSelezione", "lblAnno", "btnVisualizza", "icoEsci",
                                 "icoGuida"})
            EXPECT_EQ(window.findChild<QWidget *>(name) != nullptr, choosing) << name;
        EXPECT_EQ(window.findChild<QLabel *>("lblTipologia")->text(), "Tipologia riepilogo:");
        EXPECT_EQ(window.findChild<QPushButton *>("btnStampa")->text(), "Stampa riepilogo");
        EXPECT_EQ(window.findChild<QPushButton *>("btnEsci")->text(), "Esci");
        EXPECT_EQ(window.findChild<QWidget *>("imgGuida")->focusPolicy(), Qt::NoFocus);
        // The help and exit are the program's pictures, without words.
        const std::pair<const char *, const char *> pictures[] = {
            {"imgGuida", "guida.svg"}, {"icoGuida", "guida.svg"}, {"icoEsci", "esci.svg"}};
        for (const auto &[name, picture] : pictures) {
            if (const auto *shown = window.findChild<QAbstractButton *>(name)) {
                EXPECT_TRUE(shown->text().isEmpty()) << name;
                EXPECT_TRUE(ShowsPicture(*shown, QString::fromLatin1(picture))) << name;
            }
        }
        if (choosing) {
            EXPECT_EQ(window.findChild<QLabel *>("lblApri")->text(), PeriodSummary::ChoicePrompt(period));
            EXPECT_EQ(window.lblAnno->text(), "ANNO");
            EXPECT_EQ(window.findChild<QPushButton *>("btnVisualizza")->text(), "Visualizza");
            EXPECT_EQ(window.findChild<QWidget *>("icoEsci")->focusPolicy(), Qt::NoFocus);
            QStringList items;
            for (int i = 0; i < window.cboSelezione->count(); ++i)
                items.append(window.cboSelezione->itemText(i));
            EXPECT_EQ(items, PeriodSummary::Items(period));
        }
    }
}

// The yearly summary sums the year of its editor's txtAnno: nothing is
// written into it, and another year in the editor lists that year's
// documents of the archive.
TEST_F(PeriodSummaries, TheYearlySummaryReadsItsEditorsYear)
{
    openYear(Invoices, "2014.fat", "2015");
    clickCommand(Invoices, "cmdRiepAnnuale", [&](PeriodSummaryWindow &window) {
        EXPECT_EQ(window.titTipologia->text(), "Fatture emesse nell'anno 2015");
        EXPECT_EQ(window.lines(), LinesOf(Invoices, {6}));
    });
    // The monthly one takes the year the editor wrote into it, trimmed.
    openYear(Invoices, "2014.fat", "  2015\t");
    clickCommand(Invoices, "cmdRiepMensile", [&](PeriodSummaryWindow &window) {
        EXPECT_EQ(window.lblAnno->text(), "2015");
        window.btnVisualizzaClick();
        EXPECT_EQ(window.titTipologia->text(), "Fatture emesse nel mese di gennaio 2015");
        EXPECT_EQ(window.lines(), LinesOf(Invoices, {6}));
    });
}

// An empty month of a dated year: nothing listed, every sum "€ 0,00", the
// title of the month; a year with no dated document keeps the design title.
TEST_F(PeriodSummaries, AnEmptyMonth)
{
    clickCommand(Invoices, "cmdRiepMensile", [&](PeriodSummaryWindow &window) {
        window.btnVisualizzaClick();
        EXPECT_TRUE(window.lines().isEmpty());
        EXPECT_EQ(SumTexts(window), QStringList(4, "€ 0,00"));
        EXPECT_EQ(window.titTipologia->text(), "Fatture emesse nel mese di gennaio 2014");
        EXPECT_EQ(window.panInfo->text(), "Il presente riepilogo contiene 0 fatture.");
        // Find and print tell, in information boxes, that there is nothing.
        QCoreApplication::processEvents();
        messages.clear();
        window.findChild<QPushButton *>("btnTrova")->click();
        window.findChild<QPushButton *>("btnStampa")->click();
        EXPECT_EQ(messages.kinds(), (QList{MessageKind::Information, MessageKind::Information}));
        EXPECT_EQ(messages.texts(), (QStringList{ListWindow::EmptyFindNotice, ListWindow::EmptyPrintNotice}));
    });
    folder.write("2014.ric", Documents::Archive({Summed("1", "", "A")}));
    clickCommand(Receipts, "cmdRiepAnnuale", [&](PeriodSummaryWindow &window) {
        EXPECT_EQ(window.titTipologia->text(), "Ricevute emesse nell'anno solare.");
        EXPECT_EQ(window.panInfo->text(), "Il presente riepilogo contiene 0 ricevute.");
    });
}

// A folder in place of the archive: the error box, and no summary at all;
// the monthly window stays on its choice, and "Visualizza" may be pressed
// again.
TEST_F(PeriodSummaries, AnArchiveThatCannotBeReadGivesTheErrorAndNoSummary)
{
    folder.blockWithFolder("2013.fat");
    openYear(Invoices, "2013.fat", "2013");
    clickCommand(Invoices, "cmdRiepMensile", [&](PeriodSummaryWindow &window) {
        for (int press = 0; press < 2; ++press) {
            messages.clear();
            window.findChild<QPushButton *>("btnVisualizza")->click();
            EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
            EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
            EXPECT_FALSE(window.firstPanel->isHidden());
            EXPECT_TRUE(window.panContainer->isHidden());
            EXPECT_TRUE(window.lines().isEmpty());
            EXPECT_EQ(SumTexts(window), QStringList(4, "0,00"));
            EXPECT_EQ(window.panInfo->text(), "Il presente riepilogo contiene 0 fatture.");
            EXPECT_EQ(window.titTipologia->text(), "Fatture emesse nel mese.");
        }
    });
    messages.clear();
    clickCommand(Invoices, "cmdRiepAnnuale", [&](PeriodSummaryWindow &window) {
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
        EXPECT_FALSE(window.panContainer->isHidden());
        EXPECT_TRUE(window.lines().isEmpty());
        EXPECT_EQ(SumTexts(window), QStringList(4, "0,00"));
        EXPECT_EQ(window.titTipologia->text(), "Fatture emesse nell'anno solare.");
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Error}) << "no warning after the error";
    });
    EXPECT_TRUE(QFileInfo(folder.file("2013.fat")).isDir());
}

// The find text is looked for in the lines, a new text from the top, the
// same text again from the line after the selected one.
TEST_F(PeriodSummaries, FindInTheSummary)
{
    clickCommand(Invoices, "cmdRiepAnnuale", [&](PeriodSummaryWindow &window) {
        window.txtTrova->setText("NERI");
        window.btnTrovaClick();
        EXPECT_EQ(window.selectedRow(), 3);
        window.txtTrova->setText("del ");
        window.btnTrovaClick();
        EXPECT_EQ(window.selectedRow(), 0);
        window.btnTrovaClick();
        EXPECT_EQ(window.selectedRow(), 1);
    });
}

// The help window of the kind's summaries, from the summary and from the
// choice.
TEST_F(PeriodSummaries, Help)
{
    const std::pair<TTipoDocumento, QString> kinds[] = {{Invoices, "Riepiloghi fatture emesse."},
                                                        {Receipts, "Riepiloghi ricevute emesse."}};
    for (const auto &[kind, title] : kinds) {
        for (const char *picture : {"icoGuida", "imgGuida"}) {
            PeriodSummaryWindow window(kind, Period::Month);
            ScriptedModalRunner running;
            QString shownTitle;
            running.then([&](QWidget &help) { shownTitle = qobject_cast<TfrmGuida *>(&help)->lblTitolo->text(); });
            window.findChild<QPushButton *>(picture)->click();
            EXPECT_EQ(running.shownClasses(), QStringList{"TfrmGuida"}) << picture;
            EXPECT_EQ(shownTitle, title) << picture;
        }
    }
}

// The printout: the title of the summary, the lines over three pages of
// landscape paper, then the four totals as shown and the printed-on line
// on the last page.
TEST_F(PeriodSummaries, ThePrintout)
{
    FixedClock clock(QDate(2014, 12, 31), QTime(18, 30, 5));
    QList<TSchedaDocumento> march;
    for (int i = 1; i <= 100; ++i)
        march.append(Summed(QString::number(i), "15/03/2014", "Cliente " + QString::number(i),
                              {"1,00", "0,22", "0,50", "1,72"}));
    march.append(Summed("101", "15/04/2014", "Aprile"));
    folder.write("2014.fat", Documents::Archive(march));

    RecordingPrinter printer;
    printer.confirmDialog();
    clickCommand(Invoices, "cmdRiepMensile", [&](PeriodSummaryWindow &window) {
        window.cboSelezione->setCurrentIndex(2);
        window.btnVisualizzaClick();
        ASSERT_EQ(window.lines().size(), 100);
        messages.answerYes();
        messages.answerInput("abc");
        window.findChild<QPushButton *>("btnStampa")->click();
        ASSERT_GE(messages.shown().size(), 2);
        EXPECT_EQ(messages.shown()[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(messages.shown()[0].text, "Si vuole stampare il presente riepilogo?");
        EXPECT_TRUE(messages.shown()[1].isInputQuery());
        EXPECT_EQ(messages.shown()[1].caption, "Numero copie da stampare");
        EXPECT_EQ(messages.shown()[1].text, "Copie:");
        EXPECT_EQ(messages.shown()[1].value, "1");
        EXPECT_EQ(printer.dialogs(), QList<int>{1}) << "an answer not all digits is one copy";
    });
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Landscape);
    ASSERT_EQ(printer.jobs().size(), 1u);
    const RecordingCanvas &job = *printer.jobs()[0];
    const std::vector<RecordingCanvas::Call> texts = job.texts();
    const QStringList expectedLines = [&] {
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines.append(DocumentLists::Line(Invoices, march[i].toRecord()));
        return lines;
    }();
    const QStringList expected = QStringList{"Tipologia riepilogo: Fatture emesse nel mese di marzo 2014"}
                                 + expectedLines
                                 + QStringList{"Imponibile:   € 100,00", "Imposta:      € 22,00",
                                               "Esente:       € 50,00", "TOTALE:       € 172,00",
                                               "Stampa eseguita in data 31/12/2014 alle ore 18:30:05"};
    EXPECT_EQ(job.textStrings(), expected);
    ASSERT_EQ(texts.size(), std::size_t(expected.size()));
    EXPECT_EQ(job.pages(), 3);
    EXPECT_EQ(texts.front().page, 1);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_EQ(texts[100].page, 3) << "the last line";
    for (std::size_t i = 101; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].page, 3) << texts[i].text.toStdString();
        EXPECT_GT(texts[i].rect.top(), texts[i - 1].rect.top()) << texts[i].text.toStdString();
        EXPECT_TRUE(texts[i].font.bold);
    }
    EXPECT_FALSE(texts[101].font.underline);
    EXPECT_TRUE(texts.back().font.underline);
    // Each total two title heights below the one before.
    const double h = texts[2].rect.top() - texts[1].rect.top();
    EXPECT_DOUBLE_EQ(texts[101].rect.top() - texts[100].rect.top(), 2 * h);
    EXPECT_DOUBLE_EQ(texts[102].rect.top() - texts[101].rect.top(), 2 * h);
    EXPECT_DOUBLE_EQ(texts.back().rect.top() - texts[104].rect.top(), 2 * h);
}
