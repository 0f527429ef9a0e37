#include "shared/ui/CardPrint.h"
#include "shared/ui/PainterCanvas.h"
#include "shared/ui/PrintService.h"

#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray pngOfColour(QRgb colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The program's printer replaced by one of the test's, whose print dialog
// confirms the copies it is given.
class PrintingOn : public PrintBackend {
public:
    explicit PrintingOn(QPrinter &printer) : m_printer(printer), m_previous(PrintService::setBackend(this)) {}
    ~PrintingOn() override { PrintService::setBackend(m_previous); }
    PrintingOn(const PrintingOn &) = delete;
    PrintingOn &operator=(const PrintingOn &) = delete;

    std::optional<int> printDialog(QWidget *, int copies) override { return copies; }
    bool print(int copies, PageOrientation orientation, const DrawJob &drawJob) override
    {
        return PrintService::printOn(m_printer, copies, orientation, drawJob);
    }

private:
    QPrinter &m_printer;
    PrintBackend *m_previous;
};

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    QString pdf() const { return dir.filePath(QStringLiteral("stampa.pdf")); }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
};

// What a card or a document page draws, read back from the PDF file.
TEST_F(PdfPrinter, PagesAreDrawnAt1200DotsPerInch)
{
    double width = 0;
    double height = 0;
    double titleHeight = 0;
    double lineHeight = 0;
    ASSERT_TRUE(PrintService::printOn(printer, 1, PageOrientation::Landscape, [&](Canvas &canvas) {
        width = canvas.pageWidth();
        height = canvas.pageHeight();
        canvas.setFillColour(CanvasColour::Black);
        canvas.setFont({.family = "Courier New", .size = 14, .bold = true, .underline = true});
        titleHeight = canvas.textHeight(QStringLiteral("X"));
        canvas.drawText(QRectF(200, titleHeight, width - 400, height - 200), QStringLiteral("SCHEDA COMPUTER"));
        canvas.setFont({.family = "Courier New", .size = 10});
        lineHeight = canvas.textHeight(QStringLiteral("X"));
        canvas.drawText(QRectF(200, 3 * titleHeight, 3000, 400), QStringLiteral("Prezzo: € 12,50"),
                        {.align = TextPlacement::Align::Right});
        canvas.setFillColour(CanvasColour::PeachPuff);
        canvas.fillRect(QRectF(200, 2000, 3000, 500));
        canvas.drawRect(QRectF(200, 2000, 3000, 500));
        canvas.drawImageData(QRectF(4000, 2000, 1000, 600), pngOfColour(qRgb(0, 0, 255)));
        canvas.newPage();
        canvas.setFillColour(CanvasColour::Black);
        canvas.drawText(QRectF(200, 200, width - 400, height - 400),
                        QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03"));
    }));

    EXPECT_EQ(printer.resolution(), PrintService::Resolution);
    EXPECT_GT(width, 13000) << "an A4 page across, at 1200 dots per inch";
    EXPECT_GT(width, height) << "landscape";
    EXPECT_GT(titleHeight, lineHeight);
    EXPECT_GT(lineHeight, 150) << "a 10-point line is about 170 dots high at 1200 dpi";
    EXPECT_LT(lineHeight, 260);

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA COMPUTER"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Prezzo: € 12,50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03")));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
}

TEST_F(PdfPrinter, OneJobPerCopyEachOfOneCopy)
{
    printer.setCopyCount(3);
    QList<int> copyCounts;
    ASSERT_TRUE(PrintService::printOn(printer, 3, PageOrientation::Unchanged,
                                      [&](Canvas &) { copyCounts.append(printer.copyCount()); }));
    EXPECT_EQ(copyCounts, (QList<int>{1, 1, 1}));

    int jobs = 0;
    EXPECT_TRUE(PrintService::printOn(printer, 0, PageOrientation::Unchanged, [&](Canvas &) { ++jobs; }));
    EXPECT_EQ(jobs, 0);
}

TEST_F(PdfPrinter, AnOrientationLeftUnchangedIsTheLastOneSet)
{
    const auto orientationAfter = [&](PageOrientation orientation) {
        PrintService::printOn(printer, 1, orientation, [](Canvas &) {});
        return printer.pageLayout().orientation();
    };
    EXPECT_EQ(orientationAfter(PageOrientation::Landscape), QPageLayout::Landscape);
    EXPECT_EQ(orientationAfter(PageOrientation::Unchanged), QPageLayout::Landscape);
    EXPECT_EQ(orientationAfter(PageOrientation::Portrait), QPageLayout::Portrait);
    EXPECT_EQ(orientationAfter(PageOrientation::Unchanged), QPageLayout::Portrait);
}

// A printer that cannot be opened (here a PDF file in a folder that does not
// exist) fails the print, and the card print says so rather than nothing.
TEST_F(PdfPrinter, APrinterThatCannotBeOpenedIsReported)
{
    printer.setOutputFileName(dir.filePath(QStringLiteral("manca/stampa.pdf")));
    int drawn = 0;
    EXPECT_FALSE(PrintService::printOn(printer, 1, PageOrientation::Unchanged, [&](Canvas &) { ++drawn; }));
    EXPECT_EQ(drawn, 0);

    const PrintingOn refusing(printer);
    ScriptedMessages messages;
    messages.answerYes();
    messages.answerInput(QStringLiteral("2"));
    CardPrint::printCard(nullptr, QStringLiteral("SCHEDA"), {});
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Warning}));
    EXPECT_EQ(messages.texts().last(), CardPrint::PrintFailed);

    // The same print on a printer that works says nothing more.
    printer.setOutputFileName(pdf());
    messages.clear();
    messages.answerYes();
    messages.answerInput(QStringLiteral("1"));
    CardPrint::printCard(nullptr, QStringLiteral("SCHEDA"), {});
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
    EXPECT_TRUE(QFile::exists(pdf()));
}

// A card printed on the printer a list has just turned across the page
// comes out upright.
TEST_F(PdfPrinter, ACardAfterALandscapeListIsPrintedUpright)
{
    const PrintingOn printing(printer);
    ScriptedMessages messages;
    const auto pageSize = [&] {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf()});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
    };

    messages.answerYes();
    messages.answerInput(QStringLiteral("1"));
    CardPrint::printWithCopies(nullptr, QStringLiteral("Si vuole stampare il presente riepilogo?"),
                               PageOrientation::Landscape, [](Canvas &canvas) {
                                   canvas.drawText(QRectF(200, 200, 4000, 400), QStringLiteral("Listino computer"));
                               });
    const QSizeF list = pageSize();
    EXPECT_GT(list.width(), list.height()) << "the list, across the page";

    messages.answerYes();
    messages.answerInput(QStringLiteral("1"));
    CardPrint::printCard(nullptr, QStringLiteral("SCHEDA COMPUTER"), {{QStringLiteral("Marca:"), QStringLiteral("HP")}});
    const QSizeF card = pageSize();
    EXPECT_LT(card.width(), card.height()) << "the card, upright";
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(messages.unanswered(), 0u);
}

// The dialog carries the number of copies in and out.
TEST(PrintDialog, CarriesTheCopies)
{
    const struct {
        const char *what;
        int given;
        std::function<void(QPrintDialog *)> answer;
        std::optional<int> result;
    } cases[] = {
        {"kept", 3, [](QPrintDialog *dialog) { dialog->accept(); }, 3},
        {"cancelled", 3, [](QPrintDialog *dialog) { dialog->reject(); }, std::nullopt},
        {"none asked, none printed", 0, [](QPrintDialog *dialog) { dialog->accept(); }, 0},
    };
    for (const auto &c : cases) {
        int shownWith = -1;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownWith = dialog->printer()->copyCount();
            c.answer(dialog);
        });
        EXPECT_EQ(PrintService::printDialog(nullptr, c.given), c.result) << c.what;
        EXPECT_EQ(shownWith, std::max(1, c.given)) << c.what;
    }
}

TEST(RecordingPrinter, RecordsEveryJobOnItsOwnPage)
{
    RecordingPrinter printer;
    printer.confirmDialog(2);
    const std::optional<int> copies = PrintService::printDialog(nullptr, 1);
    ASSERT_EQ(copies, 2);
    PrintService::print(*copies, PageOrientation::Landscape, [](Canvas &canvas) {
        canvas.setFont({.family = "Courier New", .size = 14, .bold = true});
        canvas.drawText(QRectF(0, canvas.textHeight("X"), canvas.pageWidth(), 100), QStringLiteral("TITOLO"));
        canvas.newPage();
    });
    EXPECT_EQ(printer.dialogs(), QList<int>{1});
    ASSERT_EQ(printer.jobs().size(), 2u);
    const RecordingCanvas &job = *printer.jobs()[1];
    EXPECT_GT(job.pageWidth(), job.pageHeight());
    EXPECT_EQ(job.pages(), 2);
    ASSERT_EQ(job.texts().size(), 1u);
    EXPECT_EQ(job.texts()[0].rect.top(), 14 * RecordingCanvas::UnitsPerPoint);
    EXPECT_TRUE(job.texts()[0].font.bold);
}

}  // namespace

namespace {

// The bounds of the dark pixels of the picture between two rows; an empty
// rectangle when there are none.
QRect InkBetween(const QImage &picture, int top, int bottom)
{
    int left = picture.width(), right = -1, inkTop = bottom, inkBottom = top - 1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, inkTop), QPoint(right, inkBottom));
}

}  // namespace

// A cut text keeps the characters that fit its rectangle whole, in each
// alignment, and draws nothing past the rectangle; a text that fits is
// drawn whole.
TEST(PainterCanvas, ACutTextKeepsTheCharactersThatFitWhole)
{
    QImage page(800, 240, QImage::Format_RGB32);
    page.fill(Qt::white);
    const CanvasFont font{.family = "Courier New", .size = 12};
    const double advance = QFontMetricsF(PainterCanvas::qtFont(font), &page).horizontalAdvance(u'M');
    ASSERT_GT(advance, 4);
    // Room for ten characters and a half.
    const double left = 100;
    const double right = left + 10.5 * advance;
    const QString longText(40, u'M');
    const struct {
        TextPlacement::Align align;
        QString text;
        double inkFrom, inkTo;  // where the ink must reach, at least
    } cases[] = {
        {TextPlacement::Align::Left, longText, left + advance, left + 9 * advance},
        {TextPlacement::Align::Centre, longText, left + advance, left + 9 * advance},
        {TextPlacement::Align::Right, longText, left + 1.5 * advance, right - advance},
        {TextPlacement::Align::Left, QStringLiteral("MM"), left + 0.5 * advance, left + advance},
    };
    {
        QPainter painter(&page);
        PainterCanvas canvas(painter, page);
        canvas.setFont(font);
        double top = 10;
        for (const auto &c : cases) {
            canvas.drawText(QRectF(QPointF(left, top), QPointF(right, top + 50)), c.text,
                            {.align = c.align, .cut = true});
            top += 55;
        }
    }
    double top = 10;
    for (const auto &c : cases) {
        const QRect ink = InkBetween(page, int(top), int(top) + 50);
        const std::string what = std::to_string(int(c.align)) + " " + c.text.toStdString();
        EXPECT_GE(ink.left(), left) << what;
        EXPECT_LE(ink.right(), right) << what;
        EXPECT_LE(ink.left(), c.inkFrom) << what;
        EXPECT_GE(ink.right(), c.inkTo) << what;
        top += 55;
    }
}

// A shrunk text too wide for its rectangle is drawn whole at the largest
// size that fits, inside the rectangle in each alignment, on the baseline of
// its own size; down to six points, where a text still too wide is cut.
TEST(PainterCanvas, AShrunkTextFitsWholeOnItsBaseline)
{
    QImage page(1400, 600, QImage::Format_RGB32);
    // 300 dots per inch: a point is about four dots.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    const CanvasFont font{.family = "Tahoma", .size = 12, .bold = true};
    const QString text = QStringLiteral("MEGAWATT MULTIMEDIA");
    const double full = QFontMetricsF(PainterCanvas::qtFont(font), &page).horizontalAdvance(text);
    ASSERT_GT(full, 500);
    ASSERT_LT(full, 1300);
    const double left = 50;
    using Align = TextPlacement::Align;
    const struct {
        const char *what;
        double room;  // as a share of the text's width at its own size
        Align align;
        double size;  // about the size it is drawn at
        bool whole;   // false: cut at the rectangle's edge
    } cases[] = {
        {"fits at its own size", 1.02, Align::Left, 12, true},
        {"three quarters", 0.75, Align::Left, 9, true},
        {"three quarters, right-aligned", 0.75, Align::Right, 9, true},
        {"just over six points", 0.52, Align::Centre, 6.2, true},
        {"not even at six points", 0.35, Align::Left, 6, false},
    };
    const int rowHeight = 110;
    {
        QPainter painter(&page);
        PainterCanvas canvas(painter, page);
        canvas.setFont(font);
        int top = 10;
        for (const auto &c : cases) {
            canvas.drawText(QRectF(left, top, c.room * full, 100), text,
                            {.align = c.align, .cut = true, .shrink = true});
            EXPECT_EQ(canvas.font(), font) << c.what << ": the canvas keeps its font";
            top += rowHeight;
        }
    }
    // Capitals only: the ink runs from the top of the capitals down to the
    // baseline, both in proportion to the size.
    const QRect ownSize = InkBetween(page, 10, 10 + rowHeight);
    ASSERT_FALSE(ownSize.isEmpty());
    int top = 10;
    for (const auto &c : cases) {
        const QRect ink = InkBetween(page, top, top + rowHeight).translated(0, -(top - 10));
        const double right = left + c.room * full;
        ASSERT_FALSE(ink.isEmpty()) << c.what;
        EXPECT_GE(ink.left(), left - 1) << c.what;
        EXPECT_LE(ink.right(), right + 1) << c.what;
        EXPECT_NEAR(ink.bottom(), ownSize.bottom(), 1.5) << c.what << ": the baseline stays";
        EXPECT_NEAR(ink.height(), ownSize.height() * c.size / 12, 2.5) << c.what;
        if (c.whole) {
            // Whole: as wide as the text at that size, which is the largest
            // that fits, so it fills the room but for a tenth of a point.
            EXPECT_GE(ink.width(), ownSize.width() * std::min(c.room, 1.0) * 0.97) << c.what;
        } else {
            // Cut at six points: fewer letters than the whole text at six.
            EXPECT_LT(ink.width(), ownSize.width() * 0.5 * 0.97) << c.what;
            EXPECT_GT(ink.right(), right - full / text.size()) << c.what << " is cut short of the edge";
        }
        top += rowHeight;
    }
}
