// The finder, the unpaid list, the export and the printout of the invoice
// and receipt editors, side by side: every case runs for both kinds, so a
// word or a file of one kind showing in the other's window fails.

#include "documents/core/SchedaDocumento.h"
#include "invoices/ui/ExpFatture.h"
#include "invoices/ui/Fatture.h"
#include "invoices/ui/Sospese.h"
#include "invoices/ui/TrovaFatture.h"
#include "receipts/ui/ExpRicevute.h"
#include "receipts/ui/Ricevute.h"
#include "receipts/ui/SospeseRic.h"
#include "receipts/ui/TrovaRicevute.h"
#include "shared/ui/DocumentPrintWindow.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/ExportFile.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the windows of one kind show, transcribed word by word.
struct Kind {
    const char *editor;          // the global editor
    const char *archive;         // its year open, in the program folder
    const char *otherArchive;    // the other kind's year
    const char *prefix;          // of a list line
    const char *finderClass;
    const char *finderCaption;
    const char *numberCriterion;  // lblCampo01
    const char *finderPrintTitle;
    const char *openListClass;
    const char *openListCaption;  // also its print title
    const char *banner;
    QRgb bannerColour;
    const char *exportClass;
    const char *exportCaption;
    const char *exportFile;
    const char *exportSheet;
    const char *numberHeader;  // column 1 of the grid and the file
    const char *totalHeader;   // column 23
    const char *exportHelp;
    const char *printClass;
    const char *printedNumber;  // "FATTURA N. " and the number
    const char *printedTotal;
    double printedTotalX;
};

const Kind kInvoice = {
    "frmFatture", "2014.fat", "2014.ric", "Fatt. n. ",
    "TfrmTrovaFatture", " Trova fatture in archivio", "FATTURA N.", "Riepilogo fatture emesse",
    "TfrmSospese", "Riepilogo fatture non saldate", "RIEPILOGO FATTURE NON SALDATE", qRgb(0xFF, 0, 0),
    "TfrmExpFatture", " Esporta archivio fatture in Microsoft Excel", "Fatture.xls", "Riepilogo annuale fatture",
    "Fattura n.", "TOTALE FATTURA", "Esportazione archivio fatture in Microsoft Excel.",
    "TfrmStampaFat", "FATTURA N. ", "TOTALE FATTURA", 159.4,
};
const Kind kReceipt = {
    "frmRicevute", "2014.ric", "2014.fat", "Ric. n. ",
    "TfrmTrovaRicevute", " Trova ricevute in archivio", "RICEVUTA N.", "Riepilogo ricevute emesse",
    "TfrmSospeseRic", "Riepilogo ricevute non saldate", "RIEPILOGO RICEVUTE NON SALDATE", qRgb(0, 0, 0xFF),
    "TfrmExpRicevute", " Esporta archivio ricevute in Microsoft Excel", "Ricevute.xls", "Riepilogo annuale ricevute",
    "Ricevuta n.", "TOTALE RICEVUTA", "Esportazione archivio ricevute in Microsoft Excel.",
    "TfrmStampaRic", "RICEVUTA N. ", "TOTALE RICEVUTA", 159.2,
};
const Kind *const kKinds[] = {&kInvoice, &kReceipt};

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The numbers at the start of the lines: "Fatt. n. 10 del ..." gives "10".
QStringList Numbers(const ListWindow &list)
{
    QStringList numbers;
    for (const QString &line : list.lines())
        numbers.append(line.section(QStringLiteral(" del "), 0, 0).section(u' ', 2));
    return numbers;
}

class InvoiceReceiptWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
        setText("frmFatture", "lblFile", " " + folder.file("2014.fat") + " ");
        setText("frmRicevute", "lblFile", folder.file("2014.ric"));
    }
    void TearDown() override { Forms::destroyGlobals(); }

    static void setText(const char *window, const QString &control, const QString &text)
    {
        RecordEditor::setTextOf(Forms::control(U(window), control), text);
    }
    static QString textOf(const char *window, const QString &control)
    {
        return RecordEditor::textOf(Forms::control(U(window), control));
    }
    static void click(const Kind &kind, const char *command)
    {
        Forms::control<QPushButton>(U(kind.editor), U(command))->click();
    }

    // The window the editor's `command` opens, handed to `look` while it
    // is shown.
    void open(const Kind &kind, const char *command, const std::function<void(QWidget &)> &look)
    {
        ScriptedModalRunner modal;
        modal.then(look);
        click(kind, command);
        EXPECT_EQ(modal.unused(), 0u) << command;
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
};

// Each editor's Trova, Non saldate and Esporta open its own kind's windows,
// owned by the editor, the finder with the editor's key; each window
// carries the kind's words.
TEST_F(InvoiceReceiptWindowsTest, TheEditorsOpenTheirKindsWindows)
{
    for (const Kind *k : kKinds) {
        const std::string what = k->editor;
        GlobalWindow *editor = Forms::global(U(k->editor));
        open(*k, "cmdTrova", [&](QWidget &window) {
            auto &finder = static_cast<ListWindow &>(window);
            EXPECT_STREQ(window.metaObject()->className(), k->finderClass) << what;
            EXPECT_EQ(window.parentWidget(), editor) << what;
            EXPECT_EQ(finder.lblMemory->text(), what == "frmFatture" ? "fatture" : "ricevute");
            EXPECT_EQ(window.windowTitle(), U(k->finderCaption)) << what;
            EXPECT_EQ(window.findChild<QLabel *>("lblCampo01")->text(), U(k->numberCriterion)) << what;
            EXPECT_EQ(window.findChild<QLabel *>("lblCampo02")->text(), "Data emissione (GG/MM/AAAA):") << what;
            EXPECT_EQ(window.size(), QSize(862, 560)) << what;
            EXPECT_FALSE(finder.panAvvio->isHidden()) << what;
            EXPECT_TRUE(finder.panContainer->isHidden()) << what;
        });
        open(*k, "cmdSospese", [&](QWidget &window) {
            auto &list = static_cast<DocumentOpenList &>(window);
            EXPECT_STREQ(window.metaObject()->className(), k->openListClass) << what;
            EXPECT_EQ(window.parentWidget(), editor) << what;
            EXPECT_EQ(list.lblMemory, nullptr) << what << ": the unpaid list takes no key";
            EXPECT_EQ(window.windowTitle(), U(k->openListCaption)) << what;
            EXPECT_EQ(window.size(), QSize(862, 560)) << what;
            ASSERT_NE(list.imgLogo, nullptr) << what;
            EXPECT_EQ(list.imgLogo->objectName(), "imgLogo");
            EXPECT_EQ(list.imgLogo->text(), U(k->banner)) << what;
            EXPECT_EQ(list.imgLogo->palette().color(QPalette::WindowText).rgb(), k->bannerColour) << what;
            EXPECT_TRUE(list.imgLogo->isVisible()) << what;
            EXPECT_LE(list.imgLogo->sizeHint().width(), window.width()) << what << ": the whole banner reads";
        });
        QString help;
        ScriptedModalRunner modal;
        modal.then([&](QWidget &window) {
            EXPECT_STREQ(window.metaObject()->className(), k->exportClass) << what;
            EXPECT_EQ(window.parentWidget(), editor) << what;
            EXPECT_EQ(window.objectName(), U(k->exportClass).mid(1)) << what;
            EXPECT_EQ(window.windowTitle(), U(k->exportCaption)) << what;
            QAbstractItemModel *grid = window.findChild<QTableView *>("grdRecords")->model();
            EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), U(k->numberHeader)) << what;
            EXPECT_EQ(grid->headerData(23, Qt::Horizontal).toString(), U(k->totalHeader)) << what;
            EXPECT_EQ(grid->headerData(25, Qt::Horizontal).toString(), "Saldata") << what;
            window.findChild<QToolButton *>("cmdGuida")->click();
        });
        modal.then([&](QWidget &window) { help = ShownAs<TfrmGuida>(window).lblTitolo->text(); });
        click(*k, "cmdEsporta");
        EXPECT_EQ(help, U(k->exportHelp)) << what;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The unpaid list takes the documents whose trimmed status is exactly "No",
// in the order they were saved, from its own kind's archive only.
TEST_F(InvoiceReceiptWindowsTest, TheUnpaidListTakesTheNoDocumentsInFileOrder)
{
    for (const Kind *k : kKinds) {
        folder.write(k->archive, Documents::Archive({Documents::Listed("7", "Rossi", "No"),
                                                     Documents::Listed("5", "Verdi", "Sì"),
                                                     Documents::Listed("2", "Neri", "No"),
                                                     Documents::Listed("9", "Bianchi", "")}));
        folder.write(k->otherArchive, Documents::Archive({Documents::Listed("40", "Altro", "No")}));

        QStringList lines;
        open(*k, "cmdSospese", [&](QWidget &window) { lines = static_cast<ListWindow &>(window).lines(); });
        ASSERT_EQ(lines.size(), 2) << k->editor;
        EXPECT_TRUE(lines[0].startsWith(U(k->prefix) + "7 del 05/03/2024")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(U(k->prefix) + "2 del 05/03/2024")) << lines[1].toStdString();
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With no criterion every document of the year is listed, sorted by line,
// so 10 comes before 2; the line is the kind's prefix and the 25-character
// column of number and date, then the customer, VAT number, references and
// total.
TEST_F(InvoiceReceiptWindowsTest, TheFinderListsTheWholeYearSortedByLine)
{
    TSchedaDocumento twelve;
    twelve.NumFatt = "12";
    twelve.Data = "15/01/2014";
    twelve.Cliente = "Rossi Mario";
    twelve.IvaCliente = "01234567890";
    twelve.TotFattura = "122,00";
    twelve.Saldata = "No";
    const QString line = "12 del 15/01/2014        "
                         "  Cliente: "
                         "Rossi Mario                        "
                         "  P.I. "
                         "01234567890"
                         "  Rif. "
                         "                                        "
                         "  TOTALE: 122,00";
    for (const Kind *k : kKinds) {
        folder.write(k->archive, Documents::Archive({Documents::Listed("2", "Verdi"), twelve,
                                                     Documents::Listed("10", "Neri")}));
        folder.write(k->otherArchive, Documents::Archive({Documents::Listed("1", "Altro")}));
        open(*k, "cmdTrova", [&](QWidget &window) {
            auto &finder = static_cast<ListWindow &>(window);
            finder.btnCercaClick();
            EXPECT_EQ(Numbers(finder), (QStringList{"10", "12", "2"})) << k->editor;
            EXPECT_EQ(finder.lblTrovate->text(), "Il presente elenco contiene 3 schede.");
            ASSERT_EQ(finder.lines().size(), 3);
            EXPECT_EQ(finder.lines()[1], U(k->prefix) + line);
        });
    }
    EXPECT_EQ((U(kInvoice.prefix) + line).size(), 161);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The finder and the unpaid list print their lines across the page under
// the kind's title, each after its own question.
TEST_F(InvoiceReceiptWindowsTest, TheListsPrintUnderTheKindsTitle)
{
    for (const Kind *k : kKinds) {
        folder.write(k->archive, Documents::Archive({Documents::Listed("3", "Rossi", "No")}));
        const struct {
            const char *command;
            const char *question;
            const char *title;
        } lists[] = {
            {"cmdTrova", "Si vuole stampare il presente riepilogo?", k->finderPrintTitle},
            {"cmdSospese", "Si vuole stampare il presente elenco?", k->openListCaption},
        };
        for (const auto &l : lists) {
            const std::string what = std::string(k->editor) + " " + l.command;
            RecordingPrinter printer;
            printer.confirmDialog();
            messages.clear();
            messages.answerYes();
            messages.answerInput("1");
            QString line;
            open(*k, l.command, [&](QWidget &window) {
                auto &list = static_cast<ListWindow &>(window);
                if (list.isFinder())
                    list.btnCercaClick();
                ASSERT_EQ(list.lines().size(), 1) << what;
                line = list.lines().first();
                list.btnStampaClick();
            });
            EXPECT_EQ(messages.texts(), QStringList{l.question}) << what;
            ASSERT_EQ(printer.prints().size(), 1) << what;
            EXPECT_EQ(printer.prints()[0].orientation, PageOrientation::Landscape) << what;
            ASSERT_EQ(printer.jobs().size(), 1u) << what;
            const QStringList texts = printer.jobs()[0]->textStrings();
            ASSERT_GE(texts.size(), 2) << what;
            EXPECT_EQ(texts[0], U(l.title)) << what;
            EXPECT_EQ(texts[1], line) << what;
        }
    }
}

// The workbook of an empty year: the kind's sheet, the 25 header cells, ten
// rows of 25 empty cells with the six amounts right-aligned.
QByteArray EmptyYear(const Kind &k)
{
    const std::pair<const char *, int> headers[] = {
        {k.numberHeader, 160},
        {"Data emissione", 120},
        {"Ditta emittente", 250},
        {"Città", 250},
        {"Partita IVA", 150},
        {"Codice fiscale", 150},
        {"Cognome e nome Cliente", 250},
        {"Via e numero civico", 250},
        {"CAP", 70},
        {"Città", 250},
        {"Prov.", 50},
        {"Partita IVA Cliente", 150},
        {"Codice fiscale Cliente", 150},
        {"Riferimenti", 250},
        {"Pagamento", 250},
        {"Banca d'appoggio", 250},
        {"IBAN", 250},
        {"Totale imponibile", 150},
        {"% IVA", 100},
        {"Totale imposta", 150},
        {"Totale IVA inclusa", 150},
        {"Totale esente", 150},
        {k.totalHeader, 150},
        {"Note", 350},
        {"Saldata", 100},
    };
    QByteArray file = ExportFile::WorkbookHead(k.exportSheet) + "<tr>";
    for (const auto &[title, width] : headers) {
        file += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + '>'
                + U(title).toLatin1() + "</td>";
    }
    file += "</tr>";
    for (int row = 0; row < 10; ++row) {
        file += "<tr>";
        // Columns 18 to 23 right-aligned, the totals amounts and the VAT
        // rate a number; the others text.
        for (int column = 1; column <= 25; ++column) {
            file += column == 19                   ? ExportFile::NumberCell("", CellKind::Number, CellAlignment::Right)
                    : column >= 18 && column <= 23 ? ExportFile::NumberCell("", CellKind::Amount, CellAlignment::Right)
                                                   : ExportFile::TextCell("");
        }
        file += "</tr>";
    }
    return file + "</table></body></html>";
}

// An empty year exports these bytes; Yes opens the file through the
// desktop, No leaves it.
TEST_F(InvoiceReceiptWindowsTest, AnEmptyYearExportsTheseBytes)
{
    for (const Kind *k : kKinds) {
        RecordingOpener opener;
        messages.answerYes();
        messages.answerYes();
        open(*k, "cmdEsporta", [](QWidget &window) { window.findChild<QToolButton *>("cmdEsporta")->click(); });
        EXPECT_EQ(folder.read(k->exportFile), EmptyYear(*k)) << k->exportFile;
        EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file(k->exportFile) + "\""});
        EXPECT_TRUE(folder.exists(k->archive));

        RecordingOpener notOpened;
        messages.answerYes();
        messages.answerNo();
        open(*k, "cmdEsporta", [](QWidget &window) { window.findChild<QToolButton *>("cmdEsporta")->click(); });
        EXPECT_TRUE(notOpened.targets().isEmpty());
    }
    EXPECT_EQ(messages.unanswered(), 0u);
}

// A note holding "&" and "<" reaches the cell as character references; the
// other kind's file is not written.
TEST_F(InvoiceReceiptWindowsTest, ANoteWithAmpersandAndLessThanIsEscaped)
{
    for (const Kind *k : kKinds) {
        TSchedaDocumento document = Documents::Full();
        document.Note = "Ritiro & consegna <urgente>";
        document.Saldata = "No";
        folder.write(k->archive, Documents::Archive({document}));
        QFile::remove(folder.file(kInvoice.exportFile));
        QFile::remove(folder.file(kReceipt.exportFile));
        messages.answerYes();
        messages.answerNo();
        open(*k, "cmdEsporta", [](QWidget &window) { window.findChild<QToolButton *>("cmdEsporta")->click(); });
        const QByteArray file = folder.read(k->exportFile);
        EXPECT_TRUE(file.contains(ExportFile::NumberCell("137,97", CellKind::Amount, CellAlignment::Right)
                                  + ExportFile::TextCell("Ritiro &amp; consegna &lt;urgente&gt;")
                                  + ExportFile::TextCell("No") + "</tr></table>"))
            << k->exportFile;
        EXPECT_FALSE(folder.exists(k == &kInvoice ? kReceipt.exportFile : kInvoice.exportFile));
    }
}

// Stampa prints the document the editor shows: the kind's heading before
// the number at (96, 15), the kind's last totals heading at its own x, one
// job per copy of the count typed ("" and "abc" count as one, "0" prints
// nothing and still closes the window).
TEST_F(InvoiceReceiptWindowsTest, TheEditorsStampaPrintsItsKindsPage)
{
    for (const Kind *k : kKinds) {
        setText(k->editor, "txtNumFatt", " 12/2014 ");
        const struct {
            const char *copies;
            std::size_t jobs;
        } cases[] = {{"", 1}, {"abc", 1}, {"0", 0}, {"00003", 3}};
        for (const auto &c : cases) {
            const std::string what = std::string(k->editor) + " copies \"" + c.copies + "\"";
            RecordingPrinter printer;
            printer.confirmDialog();
            bool stillOpen = true;
            open(*k, "cmdStampa", [&](QWidget &window) {
                EXPECT_STREQ(window.metaObject()->className(), k->printClass);
                auto &print = ShownAs<TDocumentPrintWindow>(window);
                print.txtCopie->setText(c.copies);
                print.btnStampa->click();
                stillOpen = print.isVisible();
            });
            EXPECT_FALSE(stillOpen) << what;
            EXPECT_EQ(printer.dialogs().size(), 1) << what;
            ASSERT_EQ(printer.jobs().size(), c.jobs) << what;
            for (const auto &job : printer.jobs()) {
                const double unit = job->pageWidth() / 200.5;
                int found = 0;
                for (const RecordingCanvas::Call &text : job->texts()) {
                    if (text.text == U(k->printedNumber) + "12/2014") {
                        EXPECT_NEAR(text.rect.left() / unit, 96, 1e-9) << what;
                        EXPECT_NEAR(text.rect.top() / unit, 15, 1e-9) << what;
                        ++found;
                    }
                    if (text.text == U(k->printedTotal)) {
                        EXPECT_NEAR(text.rect.left() / unit, k->printedTotalX, 1e-9) << what;
                        EXPECT_NEAR(text.rect.top() / unit, 225.5, 1e-9) << what;
                        ++found;
                    }
                }
                EXPECT_EQ(found, 2) << what;
            }
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
