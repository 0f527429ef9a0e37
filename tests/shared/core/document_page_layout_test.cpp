/*
 * Tests check font sizing, the drawing calls DocumentPage makes and the page-building functions,
 * all on a RecordingCanvas that keeps each call's operation, box, fill, font and text placement.
 * Page positions are given in units of the page width divided by 200.5, down the page as well as
 * across. The tests cover the logo fitted into its box, the page frame drawn in a fixed order, the
 * 23 header texts in their places, and the whole page in this order: frame, the printout's boxes,
 * header texts, the printout's texts.
 */
#include "shared/core/DocumentPageLayout.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

// The recording canvas's A4 page is 9600 units wide: a page unit is
// 9600 / 200.5 of them.
namespace {

using Call = RecordingCanvas::Call;
using Op = Call::Op;
using PrintLayout::FontStyle;

// This is an absolute tolerance in canvas units, allowed because positions come from floating
// products with the unit.
constexpr double Tolerance = 1e-6;

// Each edge is compared on its own with the tolerance, and the failure message names the case.
void ExpectRect(const QRectF &actual, const QRectF &expected, const std::string &what)
{
    EXPECT_NEAR(actual.left(), expected.left(), Tolerance) << what;
    EXPECT_NEAR(actual.top(), expected.top(), Tolerance) << what;
    EXPECT_NEAR(actual.right(), expected.right(), Tolerance) << what;
    EXPECT_NEAR(actual.bottom(), expected.bottom(), Tolerance) << what;
}

// A box in page units on a page of this width, in canvas units.
QRectF Units(double width, double left, double top, double right, double bottom)
{
    // For example, on the 9600-wide A4 page, u = 9600 / 200.5 ≈ 47.88, so a left edge at 12 units
    // lands at about 574.6.
    const double u = width / 200.5;
    return QRectF(QPointF(left * u, top * u), QPointF(right * u, bottom * u));
}

PageLogo LogoOfSize(int width, int height)
{
    return {QByteArray("picture"), QSize(width, height)};
}

}  // namespace

TEST(PrintLayout, AnyFamilyInNinetySixthsOfAnInch)
{
    // The size in points is the given size times 3/4: 8 gives 6, 12 gives 9, 10 gives 7.5 and 9
    // gives 6.75. Underline is never set.
    const struct {
        CanvasFont font;
        QString family;
        double points;
        bool bold;
        bool italic;
    } cases[] = {
        {PrintLayout::Font("Tahoma", 8), "Tahoma", 6, false, false},
        {PrintLayout::Font("Tahoma", 12, FontStyle::Bold), "Tahoma", 9, true, false},
        {PrintLayout::Font("Tahoma", 10, FontStyle::Italic), "Tahoma", 7.5, false, true},
        {PrintLayout::Font("Courier New", 9, FontStyle::Bold), "Courier New", 6.75, true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.font.family, c.family);
        EXPECT_DOUBLE_EQ(c.font.size, c.points) << c.family.toStdString();
        EXPECT_EQ(c.font.bold, c.bold);
        EXPECT_EQ(c.font.italic, c.italic);
        EXPECT_FALSE(c.font.underline);
    }
    // CourierNew with true as the second argument must equal the bold Courier New font.
    EXPECT_EQ(PrintLayout::CourierNew(12, true), PrintLayout::Font("Courier New", 12, FontStyle::Bold));
}

// Every drawing of the page, on two page widths: positions are units of
// the width, down the page as well as across; a text at a point runs to
// the page's edges, a fitted one to the page's bottom edge in its room,
// from its point, centred or right-aligned.
TEST(DocumentPage, DrawsInUnitsOfThePageWidth)
{
    // The width changes between the two runs while the height stays A4, so vertical positions have
    // to scale with the width too.
    for (const double width : {RecordingCanvas::A4Width, 2.5 * RecordingCanvas::A4Width}) {
        const std::string what = "page " + std::to_string(width);
        RecordingCanvas canvas(width, RecordingCanvas::A4Height);
        DocumentPage page(canvas);
        EXPECT_DOUBLE_EQ(page.unit(), width / 200.5);

        // Setting the fill records no call; only the drawings that follow carry its colour.
        page.setFill(CanvasColour::Orange);
        page.filledBox(12, 96, 187, 103);
        page.setFill(CanvasColour::Black);
        page.box(99.5, 103, 187, 110);
        // The arguments are x from 13 to 80 at y 247. The line is recorded as a filled box 0.1
        // units tall in the current black fill.
        page.line(13, 80, 247);
        // A plain text's box runs from its point to the page's right and bottom edges, with the
        // default placement.
        page.text(12.5, 90.5, "Note:");
        page.fitText(45, 231, 56, "22", TextPlacement::Align::Centre);
        page.fitText(154, 231, 185, "1.220,00", TextPlacement::Align::Right);
        // Without an alignment, a fitted text is left-aligned but still cut and shrunk.
        page.fitText(15, 164.5, 98.5, "1234");

        const auto &calls = canvas.calls();
        // There are seven calls, one for each drawing; the two fill settings add none.
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(calls[0].op, Op::FillRect);
        EXPECT_EQ(calls[0].fill, CanvasColour::Orange);
        ExpectRect(calls[0].rect, Units(width, 12, 96, 187, 103), what);
        EXPECT_EQ(calls[1].op, Op::Rect);
        ExpectRect(calls[1].rect, Units(width, 99.5, 103, 187, 110), what);
        EXPECT_EQ(calls[2].op, Op::FillRect);
        EXPECT_EQ(calls[2].fill, CanvasColour::Black);
        ExpectRect(calls[2].rect, Units(width, 13, 247, 80, 247.1), what);

        const double u = width / 200.5;
        EXPECT_EQ(calls[3].op, Op::Text);
        ExpectRect(calls[3].rect, QRectF(QPointF(12.5 * u, 90.5 * u), QPointF(width, RecordingCanvas::A4Height)),
                   what);
        EXPECT_EQ(calls[3].placement, TextPlacement{});  // left, top, one line

        ExpectRect(calls[4].rect, QRectF(QPointF(45 * u, 231 * u), QPointF(56 * u, RecordingCanvas::A4Height)),
                   what);
        using enum TextPlacement::Align;
        EXPECT_EQ(calls[4].placement, (TextPlacement{.align = Centre, .cut = true, .shrink = true}));
        ExpectRect(calls[5].rect, QRectF(QPointF(154 * u, 231 * u), QPointF(185 * u, RecordingCanvas::A4Height)),
                   what);
        EXPECT_EQ(calls[5].placement, (TextPlacement{.align = Right, .cut = true, .shrink = true}));
        ExpectRect(calls[6].rect, QRectF(QPointF(15 * u, 164.5 * u), QPointF(98.5 * u, RecordingCanvas::A4Height)),
                   what);
        EXPECT_EQ(calls[6].placement, (TextPlacement{.cut = true, .shrink = true}));
    }
}

// The whole logo goes into (12,12)-(90,60), proportions kept, from the top
// left corner: the advised 297 x 184 fills the height, a wider one the
// width, a taller one the height; a logo that is not there draws nothing.
TEST(DocumentPage, TheLogoFitsWholeIntoItsBox)
{
    // The box is 78 by 48 units. A 297x184 logo scales by 48/184 to about 77.5 wide, so the height
    // bounds it. A 600x184 logo scales by 78/600 to 23.9 high. A 100x400 logo becomes 12 by 48. A
    // 78x48 logo fills the box exactly. No picture or no size draws nothing.
    const struct {
        PageLogo logo;
        std::optional<QRectF> drawn;  // in units
    } cases[] = {
        {LogoOfSize(297, 184), QRectF(QPointF(12, 12), QPointF(12 + 297 * 48.0 / 184, 60))},
        {LogoOfSize(600, 184), QRectF(QPointF(12, 12), QPointF(90, 12 + 184 * 78.0 / 600))},
        {LogoOfSize(100, 400), QRectF(QPointF(12, 12), QPointF(24, 60))},
        {LogoOfSize(78, 48), QRectF(QPointF(12, 12), QPointF(90, 60))},
        {PageLogo{}, std::nullopt},
        {PageLogo{QByteArray("picture"), QSize()}, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::string what = std::to_string(c.logo.pixels.width()) + "x" + std::to_string(c.logo.pixels.height());
        // The default RecordingCanvas is the A4 page, so the Units below use A4Width.
        RecordingCanvas canvas;
        DocumentPage page(canvas);
        page.logo(c.logo, 12, 12, 90, 60);
        if (!c.drawn) {
            EXPECT_TRUE(canvas.calls().empty()) << what;
            continue;
        }
        ASSERT_EQ(canvas.calls().size(), 1u) << what;
        const Call &image = canvas.calls()[0];
        EXPECT_EQ(image.op, Op::Image);
        // An empty source box means the whole picture is drawn, not a cut part of it.
        EXPECT_TRUE(image.source.isEmpty()) << "the whole picture, " << what;
        const QRectF &d = *c.drawn;
        ExpectRect(image.rect, Units(RecordingCanvas::A4Width, d.left(), d.top(), d.right(), d.bottom()), what);
    }
}

TEST(DocumentPageFrame, SevenStepsInOrder)
{
    RecordingCanvas canvas;
    DocumentPage page(canvas);
    // This orange is left in force on purpose; the expected fills show that the frame sets black
    // itself before its first step.
    canvas.setFillColour(CanvasColour::Orange);  // whatever was in force before
    DrawPageFrame(page, "Courier New", LogoOfSize(297, 184));

    const CanvasFont frameFont = PrintLayout::Font("Courier New", 12, FontStyle::Bold);
    const struct {
        Op op;
        QRectF units;
        quint32 fill;
    } expected[] = {
        {Op::Image, QRectF(QPointF(12, 12), QPointF(12 + 297 * 48.0 / 184, 60)), CanvasColour::Black},
        {Op::Rect, QRectF(QPointF(10, 10), QPointF(189, 274)), CanvasColour::Black},
        {Op::FillRect, QRectF(QPointF(94, 12), QPointF(187, 26)), CanvasColour::PeachPuff},
        {Op::Rect, QRectF(QPointF(94, 12), QPointF(187, 26)), CanvasColour::Black},
        {Op::Rect, QRectF(QPointF(94, 67), QPointF(187, 87)), CanvasColour::Black},
        {Op::FillRect, QRectF(QPointF(12, 89), QPointF(187, 89.1)), CanvasColour::Black},
    };
    ASSERT_EQ(canvas.calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Call &call = canvas.calls()[i];
        const QRectF &u = expected[i].units;
        const std::string what = "step " + std::to_string(i);
        EXPECT_EQ(call.op, expected[i].op) << what;
        EXPECT_EQ(call.fill, expected[i].fill) << what;
        ExpectRect(call.rect, Units(RecordingCanvas::A4Width, u.left(), u.top(), u.right(), u.bottom()), what);
        // The logo step is skipped here: only the calls after the logo must carry the bold 12
        // Courier New frame font.
        if (i > 0) {
            EXPECT_EQ(call.font, frameFont) << what;
        }
    }
    // The frame leaves its font in force on the canvas after drawing.
    EXPECT_EQ(canvas.font(), frameFont);
}

// The 23 places filled from one header: each text at its point in its size
// and style; the tax code and VAT number lines only with a value.
TEST(DocumentPageHeader, TwentyThreePlacesFromOneHeader)
{
    // Each field gets its own tag, h01 to h23, so a drawn text shows which slot put it there.
    DocumentHeader header;
    header.issuer = "h01";
    header.issuerStreet = "h02";
    header.issuerTown = "h03";
    header.issuerTaxNumbers = "h04";
    header.issuerFree1 = "h05";
    header.issuerFree2 = "h06";
    header.number = "h07";
    header.issueDate = "h08";
    header.customerHeading = "h09";
    header.customer = "h10";
    header.customerStreet = "h11";
    header.customerTown = "h12";
    header.taxCodeLabel = "CF ";
    header.taxCode = "h13";
    header.vatNumberLabel = "PI ";
    header.vatNumber = "h14";
    header.referenceHeading = "h15";
    header.reference = "h16";
    header.infoHeading1 = "h17";
    header.infoLine1 = "h18";
    header.infoHeading2 = "h19";
    header.infoLine2 = "h20";
    header.infoLine3 = "h21";
    header.noteHeading = "h22";
    header.note = "h23";
    // The note's x comes from the header, and the expected list places h23 at 24.
    header.noteX = 24;

    constexpr auto B = FontStyle::Bold;
    constexpr auto R = FontStyle::Regular;
    // The issuer block ends before the information box (94), the other
    // texts before the right side of the boxes (187).
    constexpr double Issuer = 93;
    constexpr double Column = 186;
    const struct {
        QString text;
        double x, y, size;
        FontStyle style;
        double right;
    } expected[] = {
        {"h01", 12, 64, 12, B, Issuer},     {"h02", 12, 68, 12, B, Issuer},     {"h03", 12, 72, 12, B, Issuer},
        {"h04", 12, 76, 12, B, Issuer},     {"h05", 12, 80, 12, R, Issuer},     {"h06", 12, 84, 12, R, Issuer},
        {"h07", 96, 15, 12, B, Column},     {"h08", 96, 20, 12, B, Column},     {"h09", 94, 29, 12, R, Column},
        {"h10", 94, 33, 12, B, Column},     {"h11", 94, 37, 12, B, Column},     {"h12", 94, 41, 12, B, Column},
        {"CF h13", 94, 47, 12, R, Column},  {"PI h14", 94, 51, 12, R, Column},  {"h15", 94, 57, 12, B, Column},
        {"h16", 94, 61, 12, R, Column},     {"h17", 96, 69, 10, B, Column},     {"h18", 96, 72, 10, R, Column},
        {"h19", 96, 76, 10, B, Column},     {"h20", 96, 79, 10, R, Column},     {"h21", 96, 82, 10, R, Column},
        {"h22", 12, 90.5, 10, B, Column},   {"h23", 24, 90.5, 10, R, Column},
    };
    ASSERT_EQ(HeaderSlots().size(), 23);

    RecordingCanvas canvas;
    DocumentPage page(canvas);
    DrawHeaderTexts(page, "Tahoma", header);
    // Only the text calls are taken, in the order they were drawn.
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), std::size(expected));
    const double u = page.unit();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &e = expected[i];
        EXPECT_EQ(texts[i].text, e.text);
        EXPECT_NEAR(texts[i].rect.left(), e.x * u, Tolerance) << e.text.toStdString();
        EXPECT_NEAR(texts[i].rect.top(), e.y * u, Tolerance) << e.text.toStdString();
        EXPECT_EQ(texts[i].font, PrintLayout::Font("Tahoma", e.size, e.style)) << e.text.toStdString();
        EXPECT_EQ(texts[i].fill, CanvasColour::Black);
        // Fitted before the right of its box: drawn smaller where it would
        // not fit, cut only when it fits at no size; down to the page's
        // bottom edge.
        EXPECT_NEAR(texts[i].rect.right(), e.right * u, Tolerance) << e.text.toStdString();
        // The bottom is compared exactly: each text box reaches the canvas height itself.
        EXPECT_EQ(texts[i].rect.bottom(), RecordingCanvas::A4Height) << e.text.toStdString();
        EXPECT_EQ(texts[i].placement, (TextPlacement{.cut = true, .shrink = true})) << e.text.toStdString();
        EXPECT_EQ(HeaderSlots()[qsizetype(i)].right, e.right);
        // The last slot, the note, is skipped because its x is header.noteX rather than a fixed
        // place.
        if (i < 22) {
            EXPECT_EQ(HeaderSlots()[qsizetype(i)].x, e.x);
            EXPECT_EQ(HeaderSlots()[qsizetype(i)].y, e.y);
        }
    }
}

TEST(DocumentPageHeader, TaxCodeAndVatLinesOnlyWithAValue)
{
    // Each case gives the tax code only, the VAT number only, or neither, with the label put
    // before the value. The other fields stay empty.
    const struct {
        QString taxCode;
        QString vatNumber;
        QStringList drawn;
    } cases[] = {
        {"RSSMRA80A01H501U", "", {"Codice fiscale: RSSMRA80A01H501U", "Stato"}},
        {"", "01234567890", {"Partita IVA: 01234567890", "Stato"}},
        {"", "", {"Stato"}},
    };
    for (const auto &c : cases) {
        DocumentHeader header;
        header.taxCodeLabel = "Codice fiscale: ";
        header.taxCode = c.taxCode;
        header.vatNumberLabel = "Partita IVA: ";
        header.vatNumber = c.vatNumber;
        header.referenceHeading = "Stato";
        RecordingCanvas canvas;
        DocumentPage page(canvas);
        DrawHeaderTexts(page, "Courier New", header);

        QStringList drawn;
        // Empty fields may still be drawn as empty texts, so only texts with words count toward
        // the list.
        for (const Call &text : canvas.texts()) {
            if (!text.text.isEmpty())
                drawn.append(text.text);
            // Nothing at all is drawn in the place of a missing line.
            EXPECT_FALSE(text.text.isEmpty() && std::abs(text.rect.left() - 94 * page.unit()) < Tolerance &&
                         (std::abs(text.rect.top() - 47 * page.unit()) < Tolerance ||
                          std::abs(text.rect.top() - 51 * page.unit()) < Tolerance));
        }
        EXPECT_EQ(drawn, c.drawn);
        for (const Call &text : canvas.texts()) {
            if (text.text == "Stato") {
                // The reference heading stays at 57 and the VAT line at 51 even when the line
                // above is missing: later lines never move up.
                EXPECT_NEAR(text.rect.top(), 57 * page.unit(), Tolerance);
            }
            if (text.text.startsWith("Partita")) {
                EXPECT_NEAR(text.rect.top(), 51 * page.unit(), Tolerance);
            }
        }
    }
}

// A page in its order: frame, the printout's boxes, header texts, the
// printout's texts.
TEST(DocumentPageContent, FrameBoxesHeaderThenTexts)
{
    RecordingCanvas canvas;
    DocumentHeader header;
    header.issuer = "Ditta";
    // This page has an empty logo, one box and one text drawn by the printout's callbacks.
    DrawDocumentPage(canvas, {.family = "Courier New",
                              .logo = {},
                              .header = header,
                              .boxes = [](DocumentPage &page) { page.box(12, 95, 24, 100); },
                              .texts = [](DocumentPage &page) { page.text(13, 96, "Quant."); }});
    const auto &calls = canvas.calls();
    // The count is five frame calls with no logo, one box, 23 header slots and one text, minus the
    // two missing tax code and VAT lines.
    ASSERT_EQ(calls.size(), 5u + 1 + 23 + 1 - 2);  // no logo; no tax code or VAT line
    EXPECT_EQ(calls[0].op, Op::Rect);  // the outer frame
    // The printout's box comes right after the five frame calls.
    EXPECT_EQ(calls[5].op, Op::Rect);
    ExpectRect(calls[5].rect, Units(RecordingCanvas::A4Width, 12, 95, 24, 100), "the printout's box");
    // The first header text follows the box, and it is the issuer's.
    EXPECT_EQ(calls[6].text, "Ditta");
    EXPECT_EQ(calls.back().text, "Quant.");
}
