#include "documents/core/DocumentPrintout.h"
#include "documents/ui/DocumentEditor.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/Preventivi.h"
#include "documents/ui/StampaFat.h"
#include "documents/ui/StampaPre.h"
#include "documents/ui/StampaRic.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "shared/ui/PrintService.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/DocumentPageChecks.h"
#include "support/EncodedImage.h"
#include "support/PdfPage.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"
#include "support/NeededTool.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

using Call = RecordingCanvas::Call;

// The full quote of Documents::Full as an editor shows it, with blanks
// around some values.
QMap<QString, QString> Shown()
{
    QMap<QString, QString> shown = Documents::Controls(Documents::Full(QStringLiteral("12/2024")));
    shown["txtCliente"] = "  Rossi Mario ";
    shown["txtTotFattura"] = " 137,97";
    return shown;
}

class DocumentPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedMessages messages;
    RecordingPrinter printer;
};

}  // namespace

// Each editor's Stampa opens its kind's print window, owned by the editor;
// the window reads that editor's controls when Stampa is pressed, and
// prints one job of one page per copy.
TEST_F(DocumentPrintTest, EachEditorPrintsItsDocumentFromItsWindow)
{
    const struct {
        TTipoDocumento kind;
        GlobalWindow *editor;
        const char *windowClass;
        const char *caption;
        const char *title;
        int titleSize;
        const char *number;
        const char *lastHeading;
    } kinds[] = {
        {TTipoDocumento::tdPreventivo, frmPreventivi, "TfrmStampaPre", "Stampa preventivo", "STAMPA PREVENTIVO", 18,
         "PREVENTIVO N. 12/2024", "TOTALE PREVENTIVO"},
        {TTipoDocumento::tdFattura, frmFatture, "TfrmStampaFat", "Stampa fattura", "STAMPA FATTURA", 20,
         "FATTURA N. 12/2024", "TOTALE FATTURA"},
        {TTipoDocumento::tdRicevuta, frmRicevute, "TfrmStampaRic", "Stampa ricevuta", "STAMPA RICEVUTA", 20,
         "RICEVUTA N. 12/2024", "TOTALE RICEVUTA"},
    };
    for (const auto &k : kinds) {
        const std::string what = k.windowClass;
        const QMap<QString, QString> shown = Shown();
        for (const auto &[control, text] : shown.asKeyValueRange())
            RecordEditor::setTextOf(Forms::control(k.editor->objectName(), control), text);

        RecordingPrinter printing;
        printing.confirmDialog();
        ScriptedModalRunner running;
        bool open = true;
        running.then([&](QWidget &window) {
            auto *print = qobject_cast<TDocumentPrintWindow *>(&window);
            ASSERT_NE(print, nullptr) << what;
            EXPECT_EQ(print->objectName(), QString(k.windowClass).mid(1)) << what;
            EXPECT_EQ(print->parentWidget(), k.editor) << what;
            EXPECT_EQ(print->windowTitle(), k.caption) << what;
            EXPECT_EQ(print->lblTitolo->text(), k.title) << what;
            EXPECT_EQ(print->lblTitolo->font().pixelSize(), k.titleSize) << what;
            EXPECT_TRUE(print->lblTitolo->font().bold()) << what;
            EXPECT_EQ(print->lblTitolo->palette().color(QPalette::WindowText), QColor(0xA5, 0x2A, 0x2A)) << what;
            EXPECT_LE(print->lblTitolo->sizeHint().width(), print->width()) << what << ": the whole title reads";
            // Typed after the window opened, before Stampa: printed.
            RecordEditor::setTextOf(Forms::control(k.editor->objectName(), "txtRiferimenti"), "Telefonata di oggi");
            print->txtCopie->setText("2");
            print->btnStampa->click();
            open = print->isVisible();
        });
        Forms::control<QPushButton>(k.editor->objectName(), "cmdStampa")->click();

        EXPECT_EQ(running.shownClasses(), QStringList{k.windowClass}) << what;
        EXPECT_FALSE(open) << what << ": the window closes after printing";
        EXPECT_EQ(printing.dialogs(), QList<int>{2}) << what;
        ASSERT_EQ(printing.prints().size(), 1) << what;
        EXPECT_EQ(printing.prints()[0].orientation, PageOrientation::Portrait) << what;
        ASSERT_EQ(printing.jobs().size(), 2u) << what;

        QMap<QString, QString> printed = shown;
        printed["txtRiferimenti"] = "Telefonata di oggi";
        RecordingCanvas expected;
        DocumentPrintout::Draw(expected, k.kind,
                               DocumentPrintout::TextsFrom([&](const QString &name) { return printed.value(name); }),
                               {});
        for (const auto &job : printing.jobs()) {
            EXPECT_EQ(job->pages(), 1) << what;
            const QStringList texts = job->textStrings();
            EXPECT_EQ(texts, expected.textStrings()) << what;
            EXPECT_TRUE(texts.contains(k.number)) << what;
            EXPECT_TRUE(texts.contains(k.lastHeading)) << what;
            EXPECT_TRUE(texts.contains("Rossi Mario")) << what;
            EXPECT_TRUE(texts.contains("Telefonata di oggi")) << what;
        }
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The editors' Stampa carries the kind's hint.
TEST_F(DocumentPrintTest, TheEditorsStampaHint)
{
    // Each editor's button is announced by its caption.
    const std::tuple<GlobalWindow *, const char *, const char *> hints[] = {
        {frmPreventivi, "Stampa il preventivo corrente.", "Stampa"},
        {frmFatture, "Stampa la fattura corrente.", "Stampa"},
        {frmRicevute, "Stampa la ricevuta corrente.", "Stampa"},
    };
    for (const auto &[editor, hint, name] : hints) {
        auto *stampa = Forms::control<QPushButton>(editor->objectName(), "cmdStampa");
        ASSERT_NE(stampa, nullptr) << hint;
        EXPECT_EQ(stampa->toolTip(), hint);
        EXPECT_EQ(stampa->accessibleName(), name);
    }
}

// A full quote on a real printer: a PDF of A4 with margins of 4.75 mm, where
// a page unit is one millimetre. Read back as text, as words with their
// places, and as a picture.
TEST(DocumentPrintPdf, AFullQuoteOnPaper)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    TempProgramFolder folder;
    PdfPage pdf(folder.file("preventivo.pdf"));

    // Every row filled, with the longest quantity, price, discount and amount
    // the fields hold.
    QMap<QString, QString> shown = Shown();
    for (int row = 4; row <= 30; ++row) {
        const QString n = QString::asprintf("%02d", row);
        shown["txtQuant" + n] = "999999";
        shown["txtCodice" + n] = "ART-" + n;
        shown["txtDesc" + n] = "Articolo numero " + n + " della riga";
        shown["txtPrezzo" + n] = "9999999,99";
        shown["txtPercSconto" + n] = "100,00";
        shown["txtImporto" + n] = "9999999,99";
    }
    shown["txtTotImponibile"] = "9999999,99";
    shown["txtTotFattura"] = "9999999,99";

    QImage blue(297, 184, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    const PageLogo logo{Encoded(blue, "PNG"), blue.size()};
    const ControlText controls = [&](const QString &name) { return shown.value(name); };
    ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
        DocumentPrintWindowSpec(TTipoDocumento::tdPreventivo).drawPage(canvas, logo, controls);
    }));

    // Every text is there, blanks collapsed.
    RecordingCanvas expected;
    DocumentPrintout::Draw(expected, TTipoDocumento::tdPreventivo, DocumentPrintout::TextsFrom(controls), logo);
    const QString layout = pdf.text();
    ASSERT_FALSE(layout.isEmpty());
    for (const QString &text : expected.textStrings()) {
        if (!text.simplified().isEmpty()) {
            EXPECT_TRUE(layout.contains(text.simplified())) << text.toStdString();
        }
    }
    for (const char *text : {"PREVENTIVO N. 12/2024", "Modulo RAM 8 GB", "Articolo numero 30 della riga",
                             "TOTALE PREVENTIVO", "9999999,99", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."})
        EXPECT_TRUE(layout.contains(QString::fromUtf8(text))) << text;

    // No word past the paper.
    const QRectF paper = pdf.paper();
    ASSERT_FALSE(pdf.words().isEmpty());
    for (const PdfPage::Word &word : pdf.words()) {
        EXPECT_LE(word.right, paper.right()) << word.text.toStdString() << " past the page's right edge";
        EXPECT_LE(word.bottom, paper.bottom()) << word.text.toStdString() << " past the page's bottom";
    }
    // Texts from their point, left-aligned.
    ExpectPlaced(pdf, {
        {"Tecno", 12, 64},       {"PREVENTIVO", 96, 15},   {"Spettabile", 94, 29},  {"Riferimenti:", 94, 57},
        {"Pagamento:", 96, 69},  {"IBAN:", 96, 82},        {"Note:", 12, 90.5},     {"Consegna", 24, 90.5},
        {"Quant.", 13, 96},      {"Descrizione", 87.2, 96}, {"RAM-8", 25, 102},     {"Modulo", 56.8, 102},
        {"ART-30", 25, 218},     {"TOTALE", 15.3, 225.5},  {"TOTALE", 157.5, 225.5},
        {"CODICE", 13, 238.5},   {"DISCO", 100.5, 252.5},  {"Tutti", 12, 261},      {"CONTRIBUTI", 12, 270.6},
    });
    // Right-aligned at x2, and centred between x1 and x2.
    const struct {
        const char *word;
        double y;
        double x1, x2;
        bool centred;
    } spans[] = {
        {"72,00", 102, 156, 185, false},  {"40,00", 102, 64, 154.2, false}, {"10", 102, 140, 182, true},
        {"2", 102, 10, 25, true},         {"107,97", 231, 89, 119, false},  {"22", 231, 44, 57, true},
    };
    for (const auto &s : spans) {
        const std::optional<PdfPage::Word> word = pdf.word(QString::fromUtf8(s.word), s.y);
        ASSERT_TRUE(word.has_value()) << s.word;
        if (s.centred) {
            EXPECT_NEAR((word->left + word->right) / 2, (s.x1 + s.x2) / 2, 1.0) << s.word;
        } else {
            EXPECT_NEAR(word->right, s.x2, 1.0) << s.word;
        }
    }
    // The full rows stay in their columns: the longest price and amount
    // inside theirs, the last totals heading inside the orange cell, the
    // closing lines inside the frame.
    double closingEnd = 0;
    for (const PdfPage::Word &word : pdf.words()) {
        const std::string what = word.text.toStdString() + " at y " + std::to_string(word.top);
        if (word.top > 100 && word.top < 222 && word.text == "9999999,99") {
            EXPECT_GT(word.left, word.right > 160 ? 167 : 138) << what;
        }
        if (word.top > 224 && word.top < 229 && word.left > 153) {
            EXPECT_LT(word.right, 187) << what;
        }
        if (word.top > 259) {
            EXPECT_LT(word.right, 189) << what;
            closingEnd = std::max(closingEnd, word.right);
        }
    }
    std::printf("the longest closing line ends at x %.1f\n", closingEnd);

    // The colours.
    ExpectColours(pdf, {
        {"the last totals heading", 185, 224.6, qRgb(0xFF, 0xA5, 0x00)},
        {"the document total", 155, 235, qRgb(0xFF, 0xDA, 0xB9)},
        {"the title box", 180, 24, qRgb(0xFF, 0xDA, 0xB9)},
        {"the logo", 40, 35, qRgb(0, 0, 255)},
        {"the other totals", 30, 235, qRgb(0xFF, 0xFF, 0xFF)},
        {"the separator", 100, 89.05, qRgb(0, 0, 0)},
    });
    pdf.keepForALook();
}

// A quote, an invoice and a receipt whose header fields are as long as the
// editor takes them, in wide capitals: every header text stands whole on the
// page, drawn smaller where it would not fit its box at its own size, and
// stands over no other box or line. The issuer's tax line holds a VAT number
// as a card from elsewhere holds it, longer than the editor takes. Two texts
// fit at no size: the note, two lines' worth even at six points, and the
// issuer's town line with every field full (66 letters; at six points the
// issuer block holds 63 of the page's fixed-width letters). Each is cut at
// the box's edge, at six points.
TEST(DocumentPrintPdf, FullLengthHeaderTextsPrintWholeInTheirBoxes)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    TempProgramFolder folder;
    const char *const header[] = {
        "txtNumFatt",    "txtData",        "txtDitta",       "txtViaDitta",       "txtCapDitta",
        "txtCittaDitta", "txtProvDitta",   "txtIvaDitta",    "txtCodFiscDitta",   "txtLibero01",
        "txtLibero02",   "txtCliente",     "txtViaCliente",  "txtCapCliente",     "txtCittaCliente",
        "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtPagamento",
        "txtBanca",      "txtIban",        "txtNote",
    };
    for (const TTipoDocumento kind : {TTipoDocumento::tdPreventivo, TTipoDocumento::tdFattura,
                                      TTipoDocumento::tdRicevuta}) {
        const std::string what = KindValues(kind).printedNumber.toStdString();
        PdfPage pdf(folder.file(QStringLiteral("intestazione_%1.pdf").arg(int(kind))));
        QMap<QString, QString> shown = Shown();
        const std::vector<FieldSpec> fields = DocumentHeaderFields(kind);
        for (const char *control : header) {
            const auto field = std::find_if(fields.begin(), fields.end(),
                                            [&](const FieldSpec &f) { return f.name == QLatin1String(control); });
            ASSERT_NE(field, fields.end()) << control;
            shown[QString::fromLatin1(control)] = WideValue(field->name, field->length);
        }
        shown["txtIvaDitta"] = "IT 012 345 678 90";
        const ControlText controls = [&](const QString &name) { return shown.value(name); };
        const DocumentPrintSpec page = DocumentPrintWindowSpec(kind);
        ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait,
                                          [&](Canvas &canvas) { page.drawPage(canvas, {}, controls); }))
            << what;
        RecordingCanvas expected;
        page.drawPage(expected, {}, controls);

        ExpectWholeLines(pdf, HeaderLines(expected), {"CONSEGNA", "I-20121"});
        ExpectWordsInBoxes(pdf, 10, 94, HeaderBoxes());
        ASSERT_TRUE(pdf.text().contains("P.I. IT 012 345 678 90 C.F. TCNSRV80A01F205Z")) << what;
        ExpectCutAtTheEdge(pdf, {
            {"the issuer's town", 12, 72, 9, IssuerRight},
            {"the note", 24, 90.5, 7.5, HeaderRight},
        });
        // The note at six points, its heading at its own size (10, which is
        // 7.5 points): in a face of one width for every letter, their letters
        // are as wide as their sizes.
        const std::optional<PdfPage::Word> heading = pdf.word("Note:", 90.5);
        const QList<PdfPage::Word> note = LineWords(pdf, 24, 90.5, 7.5, HeaderRight);
        ASSERT_TRUE(heading.has_value()) << what;
        ASSERT_FALSE(note.isEmpty()) << what;
        const auto letterWidth = [](const PdfPage::Word &word) { return (word.right - word.left) / word.text.size(); };
        const double headingSize = PrintLayout::Font("Courier New", 10, PrintLayout::FontStyle::Bold).size;
        EXPECT_NEAR(letterWidth(note[0]) / letterWidth(*heading), SmallestFontSize / headingSize, 0.01) << what;
        EXPECT_NEAR(note[0].left, 24, 1.0) << what;
        pdf.keepForALook();
    }
}

// A quote whose every row is full to the length of its fields in the widest
// letters, with totals and a VAT rate longer than their cells were drawn
// for, and the computer data in wide capitals: every value stays inside its
// room, its column or cell or the left cell of its line, whole, smaller
// where it must be; the texts beside it stand at their places.
TEST(DocumentPrintPdf, FullLengthValuesStopShortOfTheirNeighbours)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    TempProgramFolder folder;
    PdfPage pdf(folder.file("valori_preventivo.pdf"));
    const std::pair<const char *, QString> fullRow[] = {
        {"txtQuant", "999999"},
        {"txtCodice", WideValue("txtCodice", 20)},
        {"txtDesc", WideValue("txtDesc", 55)},
        {"txtPrezzo", "9999999,99"},
        {"txtPercSconto", "100,00"},
        {"txtImporto", "999999999,99"},
    };
    QMap<QString, QString> shown = Shown();
    for (int row = 1; row <= 30; ++row) {
        for (const auto &[stem, value] : fullRow)
            shown[QString::asprintf("%s%02d", stem, row)] = value;
    }
    shown["txtTotImponibile"] = "29999999999,70";
    shown["txtPercIva"] = "22,0000";
    shown["txtTotImposta"] = "6599999999,93";
    shown["txtTotIva"] = "36599999999,63";
    shown["txtTotEsente"] = "29999999999,70";
    shown["txtTotFattura"] = "36599999999,63";
    for (const char *control : {"memCodice", "memMarca", "memOS", "memProcessore", "memRAM", "memDisco"})
        shown[control] = WideValue(control, QLatin1String(control) == "memCodice" ? 30 : 50);
    const ControlText controls = [&](const QString &name) { return shown.value(name); };
    const DocumentPrintSpec page = DocumentPrintWindowSpec(TTipoDocumento::tdPreventivo);
    ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait,
                                      [&](Canvas &canvas) { page.drawPage(canvas, {}, controls); }));
    RecordingCanvas expected;
    page.drawPage(expected, {}, controls);

    const QList<FittedLine> body = FittedLines(expected, 94, 274);
    ASSERT_EQ(body.size(), 30 * 6 + 6 + 3);
    ExpectWordsInTheirRooms(pdf, body);
    ExpectWholeLines(pdf, body);
    ExpectPlaced(pdf, {
        {"MSI", 102.5, 241.5}, {"INTEL", 102.5, 248.5}, {"WESTERN", 102.5, 255.5},
        {"TOTALE", 15.3, 225.5}, {"%", 46, 225.5},
    });
    pdf.keepForALook();
}
