/*
 * Drives the statistics windows end to end: the start window opens the statistics menu, which
 * routes to the invoice or the receipt chart window. There a four-digit year and Apri count that
 * year's archive into twelve holders and a chart, and Stampa prints it. The fixture creates the
 * four global windows, a temporary program folder for the archives, a fixed clock, and scripted
 * answers for messages and modal dialogs. openMenu and openYear replay the user's steps, and
 * printing goes to a recording printer or to a PDF read back as text.
 */
#include "app/ui/Avvio.h"
#include "documents/core/SchedaDocumento.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/PrintService.h"
#include "statistics/core/MonthlyIncome.h"
#include "statistics/ui/MenuStats.h"
#include "statistics/ui/Statistiche.h"
#include "statistics/ui/StatisticheRic.h"

#include "support/FixedClock.h"
#include "support/PdfPage.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "support/VisibleGlobals.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QStringList Months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Only date, total and the unpaid flag are set; the rest of each record keeps its default.
QByteArray Archive(const std::vector<std::pair<QString, QString>> &documents)
{
    QByteArray bytes;
    for (const auto &[date, total] : documents) {
        TSchedaDocumento record;
        record.Data = date;
        record.TotFattura = total;
        record.Saldata = QStringLiteral("No");
        bytes += record.toRecord();
    }
    return bytes;
}

template <class T = QWidget>
T *Control(QStringView window, const QString &name)
{
    // On failure the expectation names window.name and nullptr comes back; Click then does
    // nothing.
    T *control = Forms::control<T>(window, name);
    EXPECT_NE(control, nullptr) << qPrintable(window.toString() + "." + name);
    return control;
}

void Click(QStringView window, const QString &name)
{
    if (auto *button = Control<QPushButton>(window, name))
        button->click();
}

class StatisticheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created for each test and destroyed after it, so state such as the chosen chart type
        // lasts only within one test.
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmMenuStats);
        Forms::createGlobal(frmStatistiche);
        Forms::createGlobal(frmStatisticheRic);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // The start menu's statistics entry.
    void openMenu()
    {
        // Hiding every global first leaves the start window as the only one shown, whatever the
        // previous step left open.
        for (GlobalWindow *window : Forms::globals())
            window->hide();
        frmAvvio->showWindow();
        Click(u"frmAvvio", u"imgStatistiche"_s);
    }

    // The chart window of `window`, shown from the menu, the year typed
    // and Apri pressed.
    void openYear(QStringView window, const QString &year)
    {
        openMenu();
        // Any window other than the invoice one goes to the receipts button; setText skips the
        // keystroke filtering, so years the field would refuse can still reach Apri.
        Click(u"frmMenuStats", window == u"frmStatistiche" ? u"btnStatsFatture"_s : u"btnStatsRicevute"_s);
        Control<QLineEdit>(window, u"txtAnno"_s)->setText(year);
        Click(window, u"btnApri"_s);
    }

    static bool onChartPanel(QStringView window)
    {
        // True once the chart panel has replaced the year panel.
        return Control(window, u"panContainer"_s)->isVisible() && !Control(window, u"panAvvio"_s)->isVisible();
    }

    TempProgramFolder folder;
    // The year field starts from this clock's year.
    FixedClock clock{QDate(2014, 6, 15)};
    ScriptedMessages messages;
    // Modal dialogs are answered from the script instead of being run.
    ScriptedModalRunner modal;
};

TEST_F(StatisticheTest, TheMenuOffersReceiptsAboveInvoicesAndRoutesByItsKey)
{
    openMenu();
    // The menu alone is visible; the start window is hidden behind it.
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmMenuStats"});
    EXPECT_EQ(frmMenuStats->windowTitle(), " Tecnodesk - Statistiche incassi annuali");
    EXPECT_EQ(Control<QLabel>(u"frmMenuStats", u"lblIstruzione"_s)->text(),
              "Premere il pulsante relativo al tipo di statistiche da visualizzare.");
    auto *receipts = Control<QPushButton>(u"frmMenuStats", u"btnStatsRicevute"_s);
    auto *invoices = Control<QPushButton>(u"frmMenuStats", u"btnStatsFatture"_s);
    EXPECT_EQ(receipts->text(), "Statistiche ricevute emesse");
    EXPECT_EQ(invoices->text(), "Statistiche fatture emesse");
    // Layout must run before positions are compared; receipts must sit above invoices.
    QApplication::processEvents();
    EXPECT_LT(receipts->mapTo(frmMenuStats, QPoint()).y(), invoices->mapTo(frmMenuStats, QPoint()).y());
    // lblMemory stays hidden and holds the key of the last choice; opening the menu sets it to
    // "avvio".
    auto *memory = Control<QLabel>(u"frmMenuStats", u"lblMemory"_s);
    EXPECT_FALSE(memory->isVisible());
    EXPECT_EQ(frmMenuStats->findChild<QWidget *>(u"panInfo"_s), nullptr);

    struct Case {
        QString button;
        QString shown;
        QString key;
    };
    // Each button leaves exactly one window shown and its key in lblMemory, still readable after
    // the menu has closed.
    for (const Case &c : {Case{"btnStatsFatture", "frmStatistiche", "fatture"},
                          Case{"btnStatsRicevute", "frmStatisticheRic", "ricevute"},
                          Case{"imgEsci", "frmAvvio", "avvio"}}) {
        SCOPED_TRACE(qPrintable(c.button));
        openMenu();
        EXPECT_EQ(memory->text(), "avvio");
        Click(u"frmMenuStats", c.button);
        EXPECT_EQ(VisibleGlobals(), QStringList{c.shown});
        EXPECT_EQ(memory->text(), c.key);  // kept after the close
    }

    // After a chart, a plain close of the menu goes back to the start menu.
    openMenu();
    frmMenuStats->close();
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmAvvio"});
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StatisticheTest, HelpFromTheMenuAndFromBothPicturesOfTheCharts)
{
    QStringList titles;
    for (int i = 0; i < 3; ++i)
        modal.then([&](QWidget &help) { titles << static_cast<TfrmGuida &>(help).lblTitolo->text(); });
    openMenu();
    Click(u"frmMenuStats", u"imgGuida"_s);
    Click(u"frmStatistiche", u"imgGuida"_s);
    // The chart windows are not shown here; their help buttons are clicked directly.
    Click(u"frmStatisticheRic", u"cmdGuida"_s);
    EXPECT_EQ(titles, QStringList(3, "Applicazione Statistiche Incassi."));
}

TEST_F(StatisticheTest, ShowingAChartWindowAsksForTheYear)
{
    openMenu();
    Click(u"frmMenuStats", u"btnStatsFatture"_s);
    EXPECT_EQ(frmStatistiche->windowTitle(), " Tecnodesk - Statistiche fatture emesse");
    // A chart window opens on the year panel, not the chart.
    EXPECT_FALSE(onChartPanel(u"frmStatistiche"));
    auto *year = Control<QLineEdit>(u"frmStatistiche", u"txtAnno"_s);
    // The year comes from the fixed clock, and the field has focus.
    EXPECT_EQ(year->text(), "2014");
    EXPECT_EQ(frmStatistiche->focusWidget(), year);
    EXPECT_EQ(Control<QLabel>(u"frmStatistiche", u"lblApri"_s)->text(), "Indicare l'anno solare e premere Apri.");
    EXPECT_EQ(Control<QLabel>(u"frmStatistiche", u"lblTitolo"_s)->text(),
              "Rappresentazione grafica delle fatture emesse nell'anno solare.");
    EXPECT_EQ(Control<QLabel>(u"frmStatistiche", u"panInfo"_s)->text(), "Grafico statistico delle vendite annuali.");
    // All twelve month holders stay hidden until a year is opened.
    for (const QString &name : MonthlyIncome::HolderNames)
        EXPECT_FALSE(Control<QLabel>(u"frmStatistiche", name)->isVisible());

    // The year field: four digits, Enter to Apri, its glow effAnno.
    const FieldBehaviour *behaviour = FieldBehaviour::of(year);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->glow(), nullptr);
    EXPECT_EQ(behaviour->glow()->objectName(), "effAnno");
    EXPECT_EQ(year->font().pixelSize(), 28);
    EXPECT_TRUE(year->font().bold());
    year->setText(QString());
    // Letters are dropped and input stops at four digits: 2, 0, 1, 4 are kept and the 5 after them
    // is refused.
    QTest::keyClicks(year, u"20a1x45"_s);
    EXPECT_EQ(year->text(), "2014");
    // Enter moves focus to Apri without pressing it, so the chart stays closed.
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(frmStatistiche->focusWidget()->objectName(), "btnApri");
    EXPECT_FALSE(onChartPanel(u"frmStatistiche"));

    // Esci returns to the start window alone.
    Click(u"frmStatistiche", u"btnEsci"_s);
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmAvvio"});
}

TEST_F(StatisticheTest, ApriAcceptsExactlyFourDigits)
{
    const QString warning = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
    // Too short, a path-like text, a leading space and five digits each fail the four-digit rule.
    for (const QString &typed : {u"202"_s, u"../x"_s, u" 202"_s, u"20145"_s}) {
        SCOPED_TRACE(qPrintable(typed));
        messages.clear();
        openYear(u"frmStatistiche", typed);
        EXPECT_EQ(messages.texts(), QStringList{warning});
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_FALSE(onChartPanel(u"frmStatistiche"));
        // Focus goes back to the year for another try.
        EXPECT_EQ(frmStatistiche->focusWidget()->objectName(), "txtAnno");
    }
    // A rejected year never reaches the file system: no file outside the folder and nothing inside
    // it.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/../x.fat"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

    messages.clear();
    openYear(u"frmStatistiche", u"2014"_s);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(onChartPanel(u"frmStatistiche"));
    EXPECT_EQ(Control<QLabel>(u"frmStatistiche", u"lblTitolo"_s)->text(),
              "Rappresentazione grafica delle fatture emesse nell'anno 2014.");
    // lblFile shows the full path of the archive counted.
    EXPECT_EQ(Control<QLabel>(u"frmStatistiche", u"lblFile"_s)->text(), folder.file("2014.fat"));
    // A year without an archive leaves an empty one behind.
    ASSERT_TRUE(folder.exists("2014.fat"));
    EXPECT_EQ(QFileInfo(folder.file("2014.fat")).size(), 0);
}

TEST_F(StatisticheTest, ApriCountsTheYearIntoTheHoldersAndTheChartThenWarns)
{
    // March adds 1220,40 + 99,20 + 0,40 = 1320,00 across two date formats; position 5 is another
    // year and drops out without a warning; positions 2 and 6 have unreadable dates, 7 an
    // unreadable total; the last month's -2,70 rounds to -3.
    folder.write("2014.fat", Archive({{"05/03/2014", "1220,40"},
                                      {"", "1"},
                                      {"20/03/2014", "99,20"},
                                      {"5/3/2014", "0,40"},
                                      {"15/03/2013", "999"},
                                      {"31/02/2014", "1"},
                                      {"01/12/2014", "abc"},
                                      {"01/12/2014", "-2,70"}}));
    bool chartShownFirst = false;
    // Runs as the warning is shown, so it records whether the chart was already up by then.
    messages.onShow([&](const ScriptedMessages::Shown &) { chartShownFirst = onChartPanel(u"frmStatistiche"); });
    openYear(u"frmStatistiche", u"2014"_s);

    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: non sono comprese nel grafico le schede in archivio con una data di "
                          "emissione non valida (posizioni: 2, 6).\r\n\r\n"
                          "Attenzione: il grafico non comprende gli importi non validi delle schede in archivio "
                          "(posizioni: 7)."});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_TRUE(chartShownFirst);

    QStringList holders;
    for (const QString &name : MonthlyIncome::HolderNames)
        holders << Control<QLabel>(u"frmStatistiche", name)->text();
    EXPECT_EQ(holders, (QStringList{"0", "0", "1320", "0", "0", "0", "0", "0", "0", "0", "0", "-3"}));

    // The chart takes its labels, fills and values from the holders, and opens as bars.
    const IncomeChart &chart = frmStatistiche->chart();
    ASSERT_EQ(chart.points.size(), 12u);
    // The chart's month fills, repeated here as fixed values to compare against.
    const quint32 colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                               0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(chart.points[m].label, Months[qsizetype(m)]);
        EXPECT_EQ(chart.points[m].colour, colours[m]);
        EXPECT_EQ(chart.points[m].value, holders[qsizetype(m)].toDouble());
    }
    EXPECT_EQ(chart.type, ChartType::Bars);
}

TEST_F(StatisticheTest, TheHintLineNamesWhatTheControlUnderTheMouseDoes)
{
    openYear(u"frmStatistiche", u"2014"_s);
    // Lets the window lay itself out before the mouse moves.
    QApplication::processEvents();
    auto *line = Control<QLabel>(u"frmStatistiche", u"panInfo"_s);
    const std::pair<QString, QString> hints[] = {
        {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
        {"ChartStats", ""},
        {"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
        {"panContainer", ""},
        {"btnStampa", "Stampa il grafico corrente."},
        {"imgFattura", ""},
        {"btnEsci", "Esci da questo ambiente di lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    };
    // Moving over a control sets its hint on the line; controls without a hint empty it.
    for (const auto &[name, hint] : hints) {
        QWidget *target = Control(u"frmStatistiche", name);
        // panContainer is probed near its corner rather than at its centre.
        const QPoint point = name == u"panContainer" ? QPoint(2, 2) : target->rect().center();
        QTest::mouseMove(target, point);
        EXPECT_EQ(line->text(), hint) << qPrintable(name);
    }
}

TEST_F(StatisticheTest, TheReceiptWindowCountsOnlyReceipts)
{
    // An invoice archive for the same year must not reach the receipt counts: the first month
    // stays 0 and the second shows 7 from the receipt file.
    folder.write("2014.fat", Archive({{"10/01/2014", "100"}}));
    folder.write("2014.ric", Archive({{"10/02/2014", "7"}}));
    openYear(u"frmStatisticheRic", u"2014"_s);
    EXPECT_EQ(frmStatisticheRic->windowTitle(), " Tecnodesk - Statistiche ricevute emesse");
    EXPECT_EQ(Control<QLabel>(u"frmStatisticheRic", u"memGennaio"_s)->text(), "0");
    EXPECT_EQ(Control<QLabel>(u"frmStatisticheRic", u"memFebbraio"_s)->text(), "7");
    EXPECT_EQ(Control<QLabel>(u"frmStatisticheRic", u"lblTitolo"_s)->text(),
              "Rappresentazione grafica delle ricevute emesse nell'anno 2014.");
    EXPECT_EQ(Control<QLabel>(u"frmStatisticheRic", u"lblRigo04"_s)->text(),
              "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese "
              "dell'anno in base alle ricevute emesse.");
    EXPECT_EQ(frmStatisticheRic->chart().points[1].value, 7);
}

TEST_F(StatisticheTest, AnArchiveThatCannotBeOpenedIsAnErrorAndTheYearStays)
{
    folder.blockWithFolder("2014.fat");
    openYear(u"frmStatistiche", u"2014"_s);
    // The shared archive message appears once, as an error, and the folder is left in place.
    EXPECT_EQ(messages.texts(), QStringList{ArchiveGuard::Message});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Error});
    EXPECT_FALSE(onChartPanel(u"frmStatistiche"));
    EXPECT_TRUE(QFileInfo(folder.file("2014.fat")).isDir());

    // Another year then opens.
    messages.clear();
    // Another year and Apri then count normally; the failed year leaves nothing behind.
    Control<QLineEdit>(u"frmStatistiche", u"txtAnno"_s)->setText(u"2015"_s);
    Click(u"frmStatistiche", u"btnApri"_s);
    EXPECT_TRUE(onChartPanel(u"frmStatistiche"));
}

TEST_F(StatisticheTest, TheChartTypeStaysForTheRunAcrossCloses)
{
    folder.write("2014.fat", Archive({{"10/01/2014", "100"}, {"10/05/2014", "300"}}));
    openYear(u"frmStatistiche", u"2014"_s);
    EXPECT_EQ(frmStatistiche->chart().type, ChartType::Bars);

    Click(u"frmStatistiche", u"btnTorta"_s);
    EXPECT_EQ(frmStatistiche->chart().type, ChartType::Pie);
    EXPECT_EQ(frmStatistiche->chart().points[4].value, 300);  // the points stay
    Click(u"frmStatistiche", u"btnEsci"_s);
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmAvvio"});

    openMenu();
    Click(u"frmMenuStats", u"btnStatsFatture"_s);
    // Reopening from the menu clears the points until Apri, while the type chosen before stays.
    EXPECT_TRUE(frmStatistiche->chart().points.empty());
    Control<QLineEdit>(u"frmStatistiche", u"txtAnno"_s)->setText(u"2015"_s);
    Click(u"frmStatistiche", u"btnApri"_s);
    EXPECT_EQ(frmStatistiche->chart().type, ChartType::Pie);

    Click(u"frmStatistiche", u"btnBarre"_s);
    EXPECT_EQ(frmStatistiche->chart().type, ChartType::Bars);
    // The receipt window keeps its own.
    EXPECT_EQ(frmStatisticheRic->chartType(), ChartType::Bars);
}

TEST_F(StatisticheTest, PrintsOneLandscapeJobPerCopyOfTheDialog)
{
    folder.write("2014.fat", Archive({{"10/03/2014", "1320"}}));
    openYear(u"frmStatistiche", u"2014"_s);
    Click(u"frmStatistiche", u"btnTorta"_s);
    RecordingPrinter printer;

    // Script: Yes to the confirmation, "abc" as the copy count, then the print dialog confirmed
    // with 3 copies.
    messages.answerYes();
    messages.answerInput(u"abc"_s);
    printer.confirmDialog(3);
    Click(u"frmStatistiche", u"btnStampa"_s);

    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, "Si vuole stampare il presente grafico statistico?");
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Confirmation);
    EXPECT_TRUE(messages.shown()[1].isInputQuery());
    EXPECT_EQ(messages.shown()[1].caption, "Numero copie da stampare");
    EXPECT_EQ(messages.shown()[1].text, "Copie:");
    EXPECT_EQ(messages.shown()[1].value, "1");
    // The dialog is opened with 1 copy, though "abc" was typed.
    EXPECT_EQ(printer.dialogs(), QList<int>{1});
    ASSERT_EQ(printer.prints().size(), 1);
    EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Landscape);
    // The dialog's 3 copies become three jobs, each one landscape page.
    ASSERT_EQ(printer.jobs().size(), 3u);
    for (const auto &job : printer.jobs()) {
        EXPECT_GT(job->pageWidth(), job->pageHeight());
        const QStringList texts = job->textStrings();
        EXPECT_TRUE(texts.contains("Statistiche incassi annuali"));
        EXPECT_TRUE(texts.contains("1320"));
        // The pie: no month label under bars, only the legend's.
        EXPECT_EQ(texts.count("Marzo"), 1);
        EXPECT_EQ(job->pages(), 1);
    }

    // No, a cancelled count and a cancelled dialog print nothing.
    messages.answerNo();
    Click(u"frmStatistiche", u"btnStampa"_s);
    messages.answerYes();
    messages.cancelInput();
    Click(u"frmStatistiche", u"btnStampa"_s);
    messages.answerYes();
    messages.answerInput(u"2"_s);
    printer.cancelDialog();
    Click(u"frmStatistiche", u"btnStampa"_s);
    // Only the third attempt reaches the dialog, offered 2 copies; cancelling it adds no job.
    EXPECT_EQ(printer.dialogs(), (QList<int>{1, 2}));
    EXPECT_EQ(printer.jobs().size(), 3u);
}

// The printer of the program, replaced by a PDF file: the dialog is
// confirmed as it comes.
class PdfPrinter : public PrintBackend {
public:
    // Installs itself as the print backend on construction and puts the previous one back on
    // destruction, so it holds for the test's scope only.
    explicit PdfPrinter(PdfPage &pdf) : m_pdf(pdf), m_previous(PrintService::setBackend(this)) {}
    ~PdfPrinter() override { PrintService::setBackend(m_previous); }
    // Confirms the dialog with the copies it was offered.
    std::optional<int> printDialog(QWidget *, int copies) override { return copies; }
    bool print(int copies, PageOrientation orientation, const DrawJob &drawJob) override
    {
        // Prints through the service's own path onto the PDF's printer.
        return PrintService::printOn(m_pdf.printer(), copies, orientation, drawJob);
    }

private:
    PdfPage &m_pdf;
    PrintBackend *m_previous;
};

TEST_F(StatisticheTest, APrintedChartReadsBackFromItsPdf)
{
    if (!PdfPage::toolsInstalled())
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    // Receipts this time; 1220,40 appears rounded as 1220.
    folder.write("2014.ric", Archive({{"10/03/2014", "1220,40"}, {"10/07/2014", "99"}}));
    openYear(u"frmStatisticheRic", u"2014"_s);
    PdfPage pdf(folder.file("grafico.pdf"));
    PdfPrinter printer(pdf);
    messages.answerYes();
    messages.answerInput(u"1"_s);
    Click(u"frmStatisticheRic", u"btnStampa"_s);
    pdf.keepForALook();

    EXPECT_EQ(pdf.printer().pageLayout().orientation(), QPageLayout::Landscape);
    const QString text = pdf.text();
    // The text taken from the PDF must hold the titles, both rounded totals and every legend
    // month.
    for (const QString &expected : QStringList{"Statistiche incassi annuali",
                                               "Tutti gli importi sono arrotondati all'euro", "Incassi:", "1220",
                                               "99"} + Months)
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
}

}  // namespace
