// An invoice and a receipt on a real printer's page: a PDF read back as
// words with their places and as a picture.

#include "documents/ui/DocumentPrint.h"
#include "shared/ui/PrintService.h"

#include "documents/Documents.h"
#include "support/NeededTool.h"
#include "support/PdfPage.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <QMap>

#include <gtest/gtest.h>

TEST(InvoiceReceiptPdf, EachKindsHeadingsOnPaper)
{
    TECNODESK_NEEDS_TOOL(PdfPage::toolsInstalled(), "poppler-utils (pdftotext, pdftoppm)");
    const struct {
        TTipoDocumento kind;
        const char *file;
        const char *number;  // the first word of the heading, then the number
        const char *total;   // the last totals heading
        double totalX;
        const char *absent;  // the other kind's word
    } kinds[] = {
        {TTipoDocumento::tdFattura, "fattura.pdf", "FATTURA", "TOTALE FATTURA", 159.4, "RICEVUTA"},
        {TTipoDocumento::tdRicevuta, "ricevuta.pdf", "RICEVUTA", "TOTALE RICEVUTA", 159.2, "FATTURA"},
    };
    TempProgramFolder folder;
    const QMap<QString, QString> shown = Documents::Controls(Documents::Full("12/2014", "15/01/2014"));
    for (const auto &k : kinds) {
        PdfPage pdf(folder.file(k.file));
        const ControlText controls = [&](const QString &name) { return shown.value(name); };
        ASSERT_TRUE(PrintService::printOn(pdf.printer(), 1, PageOrientation::Portrait, [&](Canvas &canvas) {
            DocumentPrintWindowSpec(k.kind).drawPage(canvas, PageLogo{}, controls);
        }));
        const QString text = pdf.text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(k.number) + " N. 12/2014")) << k.file;
        EXPECT_TRUE(text.contains(QString::fromUtf8(k.total))) << k.file;
        EXPECT_FALSE(text.contains(QString::fromUtf8(k.absent))) << k.file;
        // The heading at (96, 15); the last totals heading at the kind's x,
        // inside its orange cell (153 to 187).
        ExpectPlaced(pdf, {{k.number, 96, 15}, {"Rossi", 94, 33}});
        const std::optional<PdfPage::Word> total = pdf.word("TOTALE", 225.5, 150);
        ASSERT_TRUE(total.has_value()) << k.file;
        EXPECT_NEAR(total->left, k.totalX, 1.0) << k.file;
        const std::optional<PdfPage::Word> word = pdf.word(QString::fromUtf8(k.total).section(u' ', 1), 225.5, 150);
        ASSERT_TRUE(word.has_value()) << k.file;
        EXPECT_LT(word->right, 187) << k.file << ": the heading inside its cell";
        ExpectColours(pdf, {
            {"the last totals heading's cell", 185, 224.6, qRgb(0xFF, 0xA5, 0x00)},
            {"the document total's cell", 155, 235, qRgb(0xFF, 0xDA, 0xB9)},
        });
        pdf.keepForALook();
    }
}
