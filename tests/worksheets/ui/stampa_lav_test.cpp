#include "worksheets/ui/StampaLav.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/CardPrint.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Logo.h"
#include "shared/ui/PrintService.h"
#include "worksheets/core/SchedaLavoro.h"
#include "worksheets/core/WorkSheetPrintout.h"
#include "worksheets/core/WorkSheetRules.h"
#include "worksheets/ui/Lavoro.h"

#include "support/DocumentPageChecks.h"
#include "support/EncodedImage.h"
#include "support/FixedClock.h"
#include "support/PdfPage.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"
#include "support/WorkSheetCard.h"
#include "support/NeededTool.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <optional>

namespace {

using Call = RecordingCanvas::Call;

// A card as the work sheet editor shows it, with blanks around a value and
// the longer texts of a real repair.
const QMap<QString, QString> kCard = [] {
    QMap<QString, QString> card = FilledWorkSheet();
    card["txtCliente"] = "  Rossi Mario ";
    card["txtCittaCliente"] = "Sesto San Giovanni";
    card["txtProvCliente"] = "MI";
    card["txtPagamento"] = "Contanti alla consegna";
    card["txtFattura"] = "Ric. n. 7 del 06/03/2024";
    card["txtOS"] = "Windows 11 Home";
    card["txtProcessore"] = "Intel Core i5-1135G7";
    card["txtRAM"] = "8 GB DDR4";
    card["txtAccessori"] = "Alimentatore e borsa";
    card["txtGuasto"] = "Non si accende dopo un temporale";
    card["txtDati"] = "Documenti e fotografie";
    card["txtSoftware"] = "Office 2021";
    card["txtIntervento"] = "Sostituito l'alimentatore, verificata la scheda madre";
    return card;
}();

ControlText CardText(const QMap<QString, QString> &card = kCard)
{
    return [card](const QString &name) { return card.value(name); };
}

QImage Picture(int width, int height, QColor colour = Qt::blue)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The rectangle of the logo on an A4 page of the recording canvas, in page
// units.
QRectF InUnits(const QRectF &rect)
{
    const double u = RecordingCanvas::A4Width / 200.5;
    return QRectF(rect.left() / u, rect.top() / u, rect.width() / u, rect.height() / u);
}

class StampaLav : public ::testing::Test {
protected:
    // Opens the print window as the work sheet editor does, with the card's
    // texts, and hands it to `step`; tells whether the window was still open
    // when the step ended.
    bool openPrintWindow(const std::function<void(TfrmStampaLav &)> &step, const ControlText &card = CardText())
    {
        bool open = false;
        modal.then([&](QWidget &window) {
            auto &print = ShownAs<TfrmStampaLav>(window);
            print.setControlText(card);
            step(print);
            open = print.isVisible();
        });
        Forms::showFresh<TfrmStampaLav>(&editor);
        return open;
    }

    // Presses Stampa with this copies text.
    bool printWithCopies(const QString &copies)
    {
        return openPrintWindow([&](TfrmStampaLav &print) {
            print.txtCopie->setText(copies);
            print.btnStampa->click();
        });
    }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedMessages messages;
    RecordingPrinter printer;
    QWidget editor;
};

}  // namespace

TEST_F(StampaLav, TheWindowAsItOpens)
{
    openPrintWindow([](TfrmStampaLav &print) {
        EXPECT_EQ(print.objectName(), "frmStampaLav");
        EXPECT_EQ(print.windowTitle(), "Stampa Scheda di Lavoro");
        EXPECT_EQ(print.size(), QSize(364, 287));
        EXPECT_EQ(print.minimumSize(), print.maximumSize()) << "a fixed size";
        EXPECT_EQ(print.lblTitolo->text(), "STAMPA SCHEDA DI LAVORO");
        EXPECT_TRUE(print.lblTitolo->font().bold());
        EXPECT_EQ(print.lblTitolo->palette().color(QPalette::WindowText), QColor(0xA5, 0x2A, 0x2A));
        EXPECT_EQ(print.lblInfo01->text(), "Indicare il numero di copie nel");
        EXPECT_EQ(print.lblInfo02->text(), "campo sottostante e premere il");
        EXPECT_EQ(print.lblInfo03->text(), "il pulsante Stampa.");
        EXPECT_EQ(print.titCopie->text(), "Copie da stampare:");
        EXPECT_EQ(print.txtCopie->text(), "1");
        EXPECT_EQ(print.txtCopie->accessibleName(), "Copie da stampare:");
        EXPECT_EQ(print.btnAnnulla->text(), "Annulla");
        EXPECT_EQ(print.btnStampa->text(), "Stampa");
        EXPECT_FALSE(print.imgLogo->isVisible());
        EXPECT_FALSE(print.imgTemp->isVisible());
        EXPECT_EQ(print.imgTemp->pixmap().size(), QSize(297, 184));

        // The whole title reads within the window.
        EXPECT_LE(print.lblTitolo->sizeHint().width(), print.width());
        EXPECT_TRUE(print.rect().contains(print.lblTitolo->geometry()));
        EXPECT_TRUE(print.rect().contains(print.btnStampa->geometry()));

        // The copies field: whole numbers, Enter to Stampa, cut to 5, a whole number
        // with 1 for a blank on leaving.
        const FieldBehaviour *copies = FieldBehaviour::of(print.txtCopie);
        ASSERT_NE(copies, nullptr);
        EXPECT_EQ(copies->config().next, "btnStampa");
        EXPECT_EQ(copies->config().length, 5);
        EXPECT_EQ(copies->config().filter, KeyFilter::WholeNumber);
        EXPECT_EQ(copies->config().clearingLimit, 15);
        ASSERT_TRUE(copies->numberRule().has_value());
        EXPECT_EQ(FieldRules::exit(copies->config(), copies->numberRule(), ""), "1");
        EXPECT_EQ(FieldRules::exit(copies->config(), copies->numberRule(), "0003"), "3");
        EXPECT_NE(copies->glow(), nullptr);
    });
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmStampaLav"});
    EXPECT_TRUE(printer.prints().isEmpty());
}

// Screen readers meet the controls a person uses; the pictures the window
// keeps for printing tell them nothing.
TEST_F(StampaLav, TheHiddenPicturesAreNotAnnounced)
{
    openPrintWindow([](TfrmStampaLav &print) {
        for (QLabel *picture : {print.imgLogo, print.imgTemp}) {
            QAccessibleInterface *kept = QAccessible::queryAccessibleInterface(picture);
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(kept->text(QAccessible::Name).isEmpty()) << picture->objectName().toStdString();
            EXPECT_TRUE(kept->state().invisible);
        }
        QAccessibleInterface *copies = QAccessible::queryAccessibleInterface(print.txtCopie);
        EXPECT_EQ(copies->text(QAccessible::Name), "Copie da stampare:");
        EXPECT_FALSE(copies->state().invisible);
    });
}

TEST_F(StampaLav, OpensCentredOnTheEditor)
{
    editor.setGeometry(100, 80, 700, 500);
    editor.show();
    openPrintWindow([&](TfrmStampaLav &print) {
        EXPECT_EQ(print.parentWidget(), &editor);
        EXPECT_LE((print.frameGeometry().center() - editor.frameGeometry().center()).manhattanLength(), 2);
    });
}

// Each copy is a print job of its own, of one page, with the printer's own
// count at 1: the number comes from the copies field, whatever the print
// dialog says.
TEST_F(StampaLav, CopiesFromTheCopiesField)
{
    const struct {
        QString copies;
        std::optional<int> dialogAnswer;  // nullopt: the dialog keeps its number
        int shownWith;
        int jobs;
    } cases[] = {
        {"3", std::nullopt, 3, 3}, {"1", std::nullopt, 1, 1},  {"", std::nullopt, 1, 1},
        {"  ", std::nullopt, 1, 1}, {"abc", std::nullopt, 1, 1}, {"00003", std::nullopt, 3, 3},
        {" 2 ", std::nullopt, 2, 2}, {"3", 5, 3, 3},              {"0", std::nullopt, 0, 0},
        {"0", 4, 0, 0},
    };
    for (const auto &c : cases) {
        const std::string what = "copies \"" + c.copies.toStdString() + "\"";
        RecordingPrinter printing;
        if (c.dialogAnswer)
            printing.confirmDialog(*c.dialogAnswer);
        else
            printing.confirmDialog();
        const bool open = printWithCopies(c.copies);
        EXPECT_FALSE(open) << what << ": the window closes after printing";
        EXPECT_EQ(printing.dialogs(), QList<int>{c.shownWith}) << what;
        ASSERT_EQ(printing.prints().size(), 1) << what;
        EXPECT_EQ(printing.prints()[0].copies, c.jobs) << what;
        EXPECT_EQ(printing.prints()[0].orientation, PageOrientation::Portrait) << what;
        ASSERT_EQ(printing.jobs().size(), std::size_t(c.jobs)) << what;
        for (const auto &job : printing.jobs()) {
            EXPECT_EQ(job->pages(), 1) << what;
            EXPECT_LT(job->pageWidth(), job->pageHeight()) << what << ": upright";
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// From the keyboard: the count typed over the "1", Enter to Stampa, Enter
// again prints.
TEST_F(StampaLav, TypedCountThenEnterTwice)
{
    printer.confirmDialog();
    const bool open = openPrintWindow([&](TfrmStampaLav &print) {
        print.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&print));
        EXPECT_EQ(QApplication::focusWidget(), print.txtCopie);
        QTest::keyClicks(print.txtCopie, "2");
        EXPECT_EQ(print.txtCopie->text(), "2");
        QTest::keyClick(print.txtCopie, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), print.btnStampa);
        EXPECT_TRUE(printer.dialogs().isEmpty()) << "Enter in the field does not print";
        QTest::keyClick(print.btnStampa, Qt::Key_Return);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(printer.dialogs(), QList<int>{2});
    EXPECT_EQ(printer.jobs().size(), 2u);

    // Enter on Annulla closes without printing.
    const bool cancelled = openPrintWindow([&](TfrmStampaLav &print) {
        print.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&print));
        print.btnAnnulla->setFocus(Qt::TabFocusReason);
        QTest::keyClick(print.btnAnnulla, Qt::Key_Return);
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(printer.dialogs(), QList<int>{2});
}

TEST_F(StampaLav, CancellingTheDialogPrintsNothingAndKeepsTheWindow)
{
    printer.cancelDialog();
    printer.confirmDialog();
    const bool open = openPrintWindow([&](TfrmStampaLav &print) {
        print.txtCopie->setText("2");
        print.btnStampa->click();
        EXPECT_TRUE(print.isVisible());
        EXPECT_EQ(print.txtCopie->text(), "2");
        EXPECT_TRUE(printer.prints().isEmpty());
        // The user may press Stampa again.
        print.btnStampa->click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(printer.dialogs(), (QList<int>{2, 2}));
    EXPECT_EQ(printer.jobs().size(), 2u);
}

TEST_F(StampaLav, AnnullaClosesWithoutPrinting)
{
    const bool open = openPrintWindow([](TfrmStampaLav &print) { print.btnAnnulla->click(); });
    EXPECT_FALSE(open);
    EXPECT_TRUE(printer.dialogs().isEmpty());
}

// A printer that refuses the job is reported before the window closes.
TEST_F(StampaLav, ARefusedPrintIsReportedAndTheWindowCloses)
{
    printer.refuseJobs();
    printer.confirmDialog();
    const bool open = printWithCopies("2");
    EXPECT_FALSE(open);
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{CardPrint::PrintFailed});
    EXPECT_TRUE(printer.jobs().empty());
}

// The page is drawn from the editor's controls as they stand when Stampa is
// pressed.
TEST_F(StampaLav, ThePageIsTheCardAsTheEditorShowsIt)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    QMap<QString, QString> card = kCard;
    printer.confirmDialog();
    printer.confirmDialog();
    openPrintWindow(
        [&](TfrmStampaLav &print) {
            print.btnStampa->click();
        },
        [&card](const QString &name) { return card.value(name); });
    card["txtCliente"] = "Bianchi Anna";
    card["chkGaranzia"] = "Sì";
    clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 0)));
    openPrintWindow([&](TfrmStampaLav &print) { print.btnStampa->click(); },
                    [&card](const QString &name) { return card.value(name); });

    ASSERT_EQ(printer.jobs().size(), 2u);
    RecordingCanvas expected;
    clock.set(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    WorkSheetPrintout::Draw(expected, WorkSheetPrintout::TextsFrom(CardText(kCard)), {});
    QStringList first = printer.jobs()[0]->textStrings();
    EXPECT_EQ(first, expected.textStrings());
    EXPECT_TRUE(first.contains("Rossi Mario"));

    const QStringList second = printer.jobs()[1]->textStrings();
    EXPECT_TRUE(second.contains("Bianchi Anna"));
    EXPECT_TRUE(second.contains("PRODOTTO IN GARANZIA:  SI'"));
    EXPECT_TRUE(second.contains("Scheda di Lavoro stampata in data 05/03/2024 alle ore 09:08:00"));
}

// By default the window reads the controls of the global work sheet editor.
TEST_F(StampaLav, ReadsTheGlobalWorkSheetEditor)
{
    Forms::createGlobal(frmLavoro);
    auto *marca = Forms::control<QLineEdit>(u"frmLavoro", "txtMarca");
    ASSERT_NE(marca, nullptr);
    marca->setText("  Lenovo ThinkPad  ");
    printer.confirmDialog();
    modal.then([](QWidget &window) { ShownAs<TfrmStampaLav>(window).btnStampa->click(); });
    Forms::showFresh<TfrmStampaLav>(frmLavoro);
    Forms::destroyGlobals();

    ASSERT_EQ(printer.jobs().size(), 1u);
    const double u = RecordingCanvas::A4Width / 200.5;
    bool found = false;
    for (const Call &text : printer.jobs()[0]->texts()) {
        if (text.text == "Lenovo ThinkPad") {
            found = true;
            EXPECT_NEAR(text.rect.left(), 102.5 * u, 1e-6);
            EXPECT_NEAR(text.rect.top(), 106.5 * u, 1e-6);
        }
    }
    EXPECT_TRUE(found);
}

// The logo printed is the whole of Logo.bmp fitted into its box, or the
// built-in picture, silently, when there is none.
TEST_F(StampaLav, TheLogoOfTheProgramFolder)
{
    const struct {
        const char *what;
        std::optional<QSize> stored;
        QRectF drawn;  // page units
    } cases[] = {
        {"advised size", QSize(297, 184), QRectF(12, 12, 297 * 48.0 / 184, 48)},
        {"wide", QSize(600, 184), QRectF(12, 12, 78, 184 * 78.0 / 600)},
        {"none", std::nullopt, QRectF(12, 12, 297 * 48.0 / 184, 48)},
    };
    for (const auto &c : cases) {
        QFile::remove(folder.file("Logo.bmp"));
        if (c.stored)
            folder.write("Logo.bmp", Encoded(Picture(c.stored->width(), c.stored->height()), "BMP"));
        RecordingPrinter printing;
        printing.confirmDialog();
        QImage held;
        printWithCopies("1");
        modal.then([&](QWidget &window) { held = ShownAs<TfrmStampaLav>(window).imgLogo->pixmap().toImage(); });
        Forms::showFresh<TfrmStampaLav>(&editor);

        EXPECT_EQ(held.size(), c.stored.value_or(QSize(297, 184))) << c.what;
        if (!c.stored) {
            EXPECT_EQ(held, TfrmLogo::defaultPicture().convertToFormat(held.format())) << c.what;
        }
        ASSERT_EQ(printing.jobs().size(), 1u) << c.what;
        const auto &calls = printing.jobs()[0]->calls();
        const auto image = std::find_if(calls.begin(), calls.end(),
                                        [](const Call &call) { return call.op == Call::Op::Image; });
        ASSERT_NE(image, calls.end()) << c.what;
        const QRectF drawn = InUnits(image->rect);
        EXPECT_NEAR(drawn.left(), c.drawn.left(), 1e-9) << c.what;
        EXPECT_NEAR(drawn.top(), c.drawn.top(), 1e-9) << c.what;
        EXPECT_NEAR(drawn.width(), c.drawn.width(), 1e-9) << c.what;
        EXPECT_NEAR(drawn.height(), c.drawn.height(), 1e-9) << c.what;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The page on a real printer: a PDF of A4 with margins of 4.75 mm, where a
// page unit is one millimetre. Read back as text, as words with their
// places, and as a picture.
TEST(StampaLavPdf, ThePageOnPaper)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    TempProgramFolder folder;
    PdfPage pdf(folder.file("scheda_lavoro.pdf"));
    const QImage blue = Picture(297, 184, QColor(0, 0, 255));
    const PageLogo logo{Encoded(blue, "PNG"), blue.size()};
    ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
        TfrmStampaLav::Printout().drawPage(canvas, logo, CardText());
    }));
    EXPECT_NEAR(pdf.unit() * 25.4 / 72, 1.0, 0.005) << "a unit is about a millimetre";

    // What the page should show.
    RecordingCanvas expected;
    WorkSheetPrintout::Draw(expected, WorkSheetPrintout::TextsFrom(CardText()), logo);

    // Every text is there, blanks collapsed.
    const QString layout = pdf.text();
    ASSERT_FALSE(layout.isEmpty());
    for (const QString &text : expected.textStrings()) {
        if (!text.simplified().isEmpty()) {
            EXPECT_TRUE(layout.contains(text.simplified())) << text.toStdString();
        }
    }

    // Words where they belong.
    ASSERT_FALSE(pdf.words().isEmpty());
    ExpectPlaced(pdf, {
        {"Tecno", 12, 64},        {"SCHEDA", 96, 15},      {"Spettabile", 94, 29}, {"Pagamento:", 96, 69},
        {"Estremi", 12, 90.5},    {"Ric.", 50, 90.5},      {"DATI", 13, 97.5},     {"MARCA", 100.5, 103.5},
        {"DETTAGLI", 13, 171.5},  {"ORE", 13, 194.5},      {"PRODOTTO", 71, 194.5}, {"CONTO", 129, 194.5},
        {"TIMBRO", 13, 234.5},
    });

    // The conditions and the privacy notice stay inside their box, whose
    // right side is at 187.
    struct Line {
        QString text;
        double x, y;
    };
    QList<Line> lines;
    double y = 205.5;
    for (const QString &line : WorkSheetPrintout::ConditionLines()) {
        lines.append({line, 15, y});
        y += 3;
    }
    lines.append({WorkSheetPrintout::PrivacyLines()[0], 12, 264.8});
    lines.append({WorkSheetPrintout::PrivacyLines()[1], 12, 268.5});
    for (const Line &line : lines) {
        QStringList found;
        double left = 200;
        double right = 0;
        for (const PdfPage::Word &word : pdf.words()) {
            if (std::abs(word.top - line.y) < 1.0) {
                found.append(word.text);
                left = std::min(left, word.left);
                right = std::max(right, word.right);
            }
        }
        const std::string what = line.text.toStdString();
        EXPECT_EQ(found.join(' ').toStdString(), line.text.simplified().toStdString());
        EXPECT_NEAR(left, line.x, 1.0) << what;
        EXPECT_LT(right, 187) << what;
        std::printf("line at y %.1f ends at x %.1f\n", line.y, right);
    }

    // The colours.
    ExpectColours(pdf, {
        {"the device band", 150, 100.5, qRgb(0xFF, 0xA5, 0x00)},
        {"the request band", 150, 137.5, qRgb(0xFF, 0xA5, 0x00)},
        {"the repair band", 150, 174.5, qRgb(0xFF, 0xA5, 0x00)},
        {"the title box", 180, 18, qRgb(0xFF, 0xDA, 0xB9)},
        {"the logo", 40, 35, qRgb(0, 0, 255)},
        {"the page", 150, 245, qRgb(0xFF, 0xFF, 0xFF)},
        {"the separator", 100, 89.05, qRgb(0, 0, 0)},
    });
    pdf.keepForALook();
}

// A work sheet whose header fields are as long as the editor takes them, in
// wide capitals: every header text stands whole on the page, drawn smaller
// where it would not fit its box at its own size, and stands over no other
// box or line. The issuer's tax line holds a VAT number as a card from
// elsewhere holds it, longer than the editor takes. The issuer's town line
// with every field full (66 wide capitals) fits at no size: it is cut at the
// block's edge, at six points.
TEST(StampaLavPdf, FullLengthHeaderTextsPrintWholeInTheirBoxes)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    TempProgramFolder folder;
    PdfPage pdf(folder.file("intestazione_lavoro.pdf"));

    QMap<QString, QString> card = kCard;
    const char *const header[] = {
        "txtNumScheda", "txtData",      "txtDitta",      "txtViaDitta",   "txtCapDitta",       "txtCittaDitta",
        "txtProvDitta", "txtIvaDitta",  "txtCodFiscDitta", "txtLibero01", "txtLibero02",       "txtCliente",
        "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente",
        "txtStato",     "txtPagamento", "txtRecapito",   "txtEmail",      "txtFattura",
    };
    const auto &entries = WorkSheetRules::EditorEntries();
    for (const char *control : header) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const WorkSheetRules::EditorEntry &e) {
            return e.control == QLatin1String(control);
        });
        ASSERT_NE(entry, entries.end()) << control;
        card[entry->control] = WideValue(entry->control, entry->length);
    }
    card["txtIvaDitta"] = "IT 012 345 678 90";
    ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
        TfrmStampaLav::Printout().drawPage(canvas, {}, CardText(card));
    }));
    RecordingCanvas expected;
    TfrmStampaLav::Printout().drawPage(expected, {}, CardText(card));

    const QList<FittedLine> lines = HeaderLines(expected);
    ASSERT_EQ(lines.size(), HeaderSlots().size());
    ExpectWholeLines(pdf, lines, {"I-20121"});
    ExpectCutAtTheEdge(pdf, {{"the issuer's town", 12, 72, 9, IssuerRight}});
    ExpectWordsInBoxes(pdf, 10, 94, HeaderBoxes());
    EXPECT_TRUE(pdf.text().contains("P.I. IT 012 345 678 90 C.F. TCNSRV80A01F205Z"));
    // The texts that fit keep their places and sizes.
    ExpectPlaced(pdf, {{"Spettabile", 94, 29}, {"Pagamento:", 96, 69}, {"Estremi", 12, 90.5}});
    pdf.keepForALook();
}

// A work sheet whose every value is as long as the editor takes it, in wide
// capitals, both boxes checked: each value that has a text or a box further
// right on its line stands inside its room, whole where it fits at six
// points or more, cut at the room's edge where it fits at none (the hours,
// and the power-on password of the widest letters); the texts beyond stand
// whole at their places. The long values with nothing to their right run on.
TEST(StampaLavPdf, FullLengthValuesStopShortOfTheirNeighbours)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    TempProgramFolder folder;
    PdfPage pdf(folder.file("valori_lavoro.pdf"));
    QMap<QString, QString> card;
    for (const WorkSheetRules::EditorEntry &entry : WorkSheetRules::EditorEntries()) {
        if (entry.length > 0)
            card[entry.control] = WideValue(entry.control, entry.length);
    }
    card["chkGaranzia"] = YesNo::Si;
    card["chkSaldato"] = YesNo::Si;
    ASSERT_EQ(card["txtOre"].size(), 50);
    ASSERT_EQ(card["txtPassword"].size(), 50);
    ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
        TfrmStampaLav::Printout().drawPage(canvas, {}, CardText(card));
    }));
    RecordingCanvas expected;
    TfrmStampaLav::Printout().drawPage(expected, {}, CardText(card));

    const QList<FittedLine> body = FittedLines(expected, 94, 274);
    ASSERT_EQ(body.size(), 6);
    ExpectWordsInTheirRooms(pdf, body);
    ExpectWholeLines(pdf, body, {"ORE", "MWWM"});
    ExpectCutAtTheEdge(pdf, {
        {"the hours", 13, 194.5, 9, 70 - NeighbourGap},
        {"the power-on password", 15, 164.5, 6, LeftCellRight},
    });
    ExpectPlaced(pdf, {
        {"PRODOTTO", 71, 194.5}, {"CONTO", 129, 194.5},    {"FIRMA", 100.5, 161.5}, {"MSI", 102.5, 106.5},
        {"INTEL", 102.5, 113.5}, {"WESTERN", 102.5, 120.5}, {"NON", 15, 143.5},
    });
    EXPECT_TRUE(pdf.text().contains("PRODOTTO IN GARANZIA: SI' CONTO SALDATO: SI'"));
    // The fault runs on past the work sheet's right side.
    double faultEnd = 0;
    for (const PdfPage::Word &word : pdf.words()) {
        if (std::abs(word.top - 143.5) < 1.0)
            faultEnd = std::max(faultEnd, word.right);
    }
    EXPECT_GT(faultEnd, 187);
    pdf.keepForALook();
}

// The hours beside the warranty: at their own size when they fit, smaller
// and whole when they fit at a smaller size, at six points and cut at
// their room's edge when they fit at none. Their letters are measured
// against the warranty's, drawn at the hours' own size on the same line.
TEST(StampaLavPdf, TheHoursShrinkOnlyAsFarAsTheyMust)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    enum class Fit { OwnSize, Smaller, Cut };
    const struct {
        QString hours;
        Fit fit;
    } cases[] = {
        {"2", Fit::OwnSize},
        {"3 ore", Fit::OwnSize},
        {"circa 3 ore lavorative", Fit::Smaller},
        {WideValue("txtOre", 50), Fit::Cut},
    };
    const double ownSize = PrintLayout::Font(WorkSheetPrintout::Family, 12).size;
    TempProgramFolder folder;
    int n = 0;
    for (const auto &c : cases) {
        const std::string what = c.hours.toStdString();
        PdfPage pdf(folder.file(QStringLiteral("ore_%1.pdf").arg(++n)));
        QMap<QString, QString> card = kCard;
        card["txtOre"] = c.hours;
        ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
            TfrmStampaLav::Printout().drawPage(canvas, {}, CardText(card));
        }));
        const QList<FittedLine> hours = {{"ORE OCCORRENTI:  " + c.hours, 13, 194.5, ownSize, 70 - NeighbourGap}};
        ExpectWordsInTheirRooms(pdf, hours);
        const std::optional<PdfPage::Word> warranty = pdf.word("PRODOTTO", 194.5, 70);
        const QList<PdfPage::Word> words = LineWords(pdf, 13, 194.5, ownSize, 70);
        ASSERT_TRUE(warranty.has_value()) << what;
        ASSERT_FALSE(words.isEmpty()) << what;
        EXPECT_NEAR(warranty->left, 71, 1.0) << what;
        const double scale = (words[0].bottom - words[0].top) / (warranty->bottom - warranty->top);
        switch (c.fit) {
        case Fit::OwnSize:
            EXPECT_NEAR(scale, 1, 0.01) << what;
            break;
        case Fit::Smaller:
            EXPECT_LT(scale, 0.97) << what;
            EXPECT_GT(scale, SmallestFontSize / ownSize + 0.03) << what;
            break;
        case Fit::Cut:
            EXPECT_NEAR(scale, SmallestFontSize / ownSize, 0.01) << what;
            break;
        }
        if (c.fit == Fit::Cut) {
            ExpectCutAtTheEdge(pdf, {{"the hours", 13, 194.5, ownSize, 70 - NeighbourGap}});
        } else {
            ExpectWholeLines(pdf, hours);
        }
    }
}
