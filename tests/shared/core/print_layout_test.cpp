/*
 * Checks the list and card print layouts by drawing them on a recording canvas and reading back
 * where each text lands, on which page and in which font. The list layout puts a title, the lines,
 * optional totals and a printed-on line down the page, with the title on the first page only. The
 * card layout draws label and value pairs in two columns, wraps long values with WrapColumns and
 * pushes the following pairs down. The shared PrintLayout helpers are tested alone: the font size
 * conversion, the clock-driven printed-on line and the parsing of the copies answer.
 */
#include "shared/core/CardPrintLayout.h"
#include "shared/core/ListPrintLayout.h"

#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

// The recording canvas makes a line 20 units high per point of font size.
// The print sizes are in 1/96 inch, so "Courier New" 14 is 10.5 points and
// one title line is 210 units; 12 is 180 units and 10 is 150.
namespace {

// Most positions below are multiples of H: list lines step by H whatever their font, and card
// pairs by 2H.
constexpr double H = 210;   // "X" or "Y" in the title font
// A wrapped card value steps down by H12, one line of its 12 font, rather than by H.
constexpr double H12 = 180;

using Call = RecordingCanvas::Call;

// Gives "riga 1" to "riga count", so a test can look up a line by its number.
QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("riga %1").arg(i));
    return lines;
}

// Returns the first Text call whose text matches exactly. If none matches, it records a failure
// that does not stop the test and returns a default Call, so the caller can still read its fields.
const Call &TextCall(const RecordingCanvas &canvas, const QString &text)
{
    // Static, so the reference returned on a failure stays valid after the return.
    static const Call none{};
    for (const Call &call : canvas.calls()) {
        if (call.op == Call::Op::Text && call.text == text)
            return call;
    }
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return none;
}

}  // namespace

// 14 ninety-sixths of an inch is 14 * 72 / 96 = 10.5 points; bold and underline are off unless
// asked for.
TEST(PrintLayout, SizesAreInNinetySixthsOfAnInch)
{
    const CanvasFont title = PrintLayout::CourierNew(14, true, true);
    EXPECT_EQ(title.family, "Courier New");
    EXPECT_DOUBLE_EQ(title.size, 10.5);
    EXPECT_TRUE(title.bold);
    EXPECT_TRUE(title.underline);
    EXPECT_DOUBLE_EQ(PrintLayout::CourierNew(10).size, 7.5);
    EXPECT_FALSE(PrintLayout::CourierNew(10).bold);
}

TEST(PrintLayout, PrintedOnLineTakesTheClock)
{
    // The clock is fixed, so the whole line is known: day, month, hour, minute and second are each
    // padded to two digits.
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(PrintLayout::PrintedOnLine(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
}

TEST(PrintLayout, CopiesFromTheAnswer)
{
    struct Case {
        QString answer;
        int copies;
    };
    // Only an answer made of digits alone that fits in an int is taken, so "0" gives zero copies.
    // Blanks, a sign, a space at either end, a comma or 99999999999, which overflows, all give one
    // copy.
    const Case cases[] = {
        {"3", 3},  {"007", 7}, {"0", 0},   {"", 1},   {"   ", 1},      {"2a", 1},
        {"-1", 1}, {"1,5", 1}, {" 3", 1},  {"3 ", 1}, {"99999999999", 1},
        {"2147483647", 2147483647},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintLayout::CopiesFromAnswer(c.answer), c.copies) << c.answer.toStdString();
}

TEST(ListPrintLayout, TitleLinesAndPrintedOnLineInPlace)
{
    RecordingCanvas canvas;
    // The four parts are the title, the lines, the totals (none here) and the printed-on text.
    DrawListPrint(canvas, {"Listino computer", {"uno", "due"}, {}, "Stampato"});

    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 4u);
    // Text boxes start at x 200 and stop 200 short of the right edge; the title box reaches down
    // to 200 above the bottom.
    const double width = RecordingCanvas::A4Width - 400;
    EXPECT_EQ(texts[0].rect, QRectF(200, H, width, RecordingCanvas::A4Height - 200 - H));
    EXPECT_EQ(texts[0].font, PrintLayout::CourierNew(14, true, true));
    EXPECT_EQ(texts[1].rect.topLeft(), QPointF(200, 3 * H));
    EXPECT_EQ(texts[2].rect.topLeft(), QPointF(200, 4 * H));
    EXPECT_EQ(texts[2].font, PrintLayout::CourierNew(10));
    EXPECT_EQ(texts[3].text, "Stampato");
    // The second line is at 4H, the line after it would be at 5H, and one step further down gives
    // 6H.
    EXPECT_EQ(texts[3].rect.topLeft(), QPointF(200, 6 * H));  // h below the line after the last
    EXPECT_EQ(texts[3].font, PrintLayout::CourierNew(12, true, true));
    for (const Call &call : texts) {
        EXPECT_EQ(call.fill, CanvasColour::Black);
        EXPECT_EQ(call.placement, TextPlacement{});  // left, one line
        EXPECT_EQ(call.rect.width(), width);
    }
    EXPECT_EQ(canvas.pages(), 1);
}

TEST(ListPrintLayout, PagesBreakThreeLinesAboveTheBottomWithoutTitle)
{
    // Portrait, 13600 high: lines may start up to 13600 - 3h = 12970, so the
    // first page holds lines at 630 ... 12810 (59 lines) and the next pages
    // lines at 420 ... 12810 (60 lines).
    RecordingCanvas canvas;
    DrawListPrint(canvas, {"Titolo", Numbered(59 + 60 + 5), {}, "Fine"});

    // 59 lines fill the first page and 60 the second, leaving 5 for the third.
    EXPECT_EQ(canvas.pages(), 3);
    EXPECT_EQ(TextCall(canvas, "riga 59").rect.top(), 12810);
    EXPECT_EQ(TextCall(canvas, "riga 59").page, 1);
    // With no title, lines on later pages start at 2H = 420.
    EXPECT_EQ(TextCall(canvas, "riga 60").rect.top(), 2 * H);
    EXPECT_EQ(TextCall(canvas, "riga 60").page, 2);
    EXPECT_EQ(TextCall(canvas, "riga 119").rect.top(), 12810);
    EXPECT_EQ(TextCall(canvas, "riga 120").page, 3);
    EXPECT_EQ(TextCall(canvas, "Fine").rect.top(), 2 * H + 4 * H + 2 * H);
    EXPECT_EQ(TextCall(canvas, "Fine").page, 3);
    EXPECT_EQ(canvas.textStrings().count("Titolo"), 1);
}

TEST(ListPrintLayout, PrintedOnLineFollowsALineAtTheVeryBottom)
{
    RecordingCanvas canvas;
    DrawListPrint(canvas, {"Titolo", Numbered(59), {}, "Fine"});
    EXPECT_EQ(canvas.pages(), 1);
    // 12810 + 420 = 13230 still starts on the 13600 page, so the printed-on line stays on page 1.
    EXPECT_EQ(TextCall(canvas, "Fine").rect.top(), 12810 + 2 * H);
}

TEST(ListPrintLayout, TotalsTwoStepsApartBeforeThePrintedOnLine)
{
    RecordingCanvas canvas;
    DrawListPrint(canvas, {"Riepilogo", {"a"}, {"Imponibile: 1", "TOTALE: 2"}, "Fine"});
    // The only line sits at 3H, and the first total comes 2H below it. Each total is 2H below the
    // one before, and the printed-on line is 2H below the last total.
    EXPECT_EQ(TextCall(canvas, "Imponibile: 1").rect.top(), 3 * H + 2 * H);
    EXPECT_EQ(TextCall(canvas, "Imponibile: 1").font, PrintLayout::CourierNew(12, true));
    EXPECT_EQ(TextCall(canvas, "TOTALE: 2").rect.top(), 7 * H);
    EXPECT_EQ(TextCall(canvas, "Fine").rect.top(), 9 * H);
}

TEST(ListPrintLayout, TotalsThatWouldRunOffThePageGoTogetherToTheNext)
{
    // The last line at 12810; four totals and the printed-on line would reach
    // 13230 + 8h + 180 = 15090, past the 13600 of the page.
    RecordingCanvas canvas;
    DrawListPrint(canvas, {"Riepilogo", Numbered(59), {"t1", "t2", "t3", "t4"}, "Fine"});
    EXPECT_EQ(canvas.pages(), 2);
    EXPECT_EQ(TextCall(canvas, "t1").page, 2);
    // On the new page, t1 to t4 sit at 2H, 4H, 6H and 8H, and the printed-on line at 10H.
    EXPECT_EQ(TextCall(canvas, "t1").rect.top(), 2 * H);
    EXPECT_EQ(TextCall(canvas, "Fine").rect.top(), 10 * H);
}

TEST(CardPrintLayout, LabelsAndValuesOnTwoColumns)
{
    RecordingCanvas canvas;
    DrawCardPrint(canvas, {"SCHEDA COMPUTER", {{"Codice articolo:", "X1"}, {"Prezzo:", "€ 10,00"}}, "Fine"});

    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 6u);
    const double right = RecordingCanvas::A4Width - H;
    EXPECT_EQ(texts[0].rect, QRectF(H, H, right - H, RecordingCanvas::A4Height - 200 - H));
    EXPECT_TRUE(texts[0].placement.wordWrap);
    EXPECT_EQ(texts[0].font, PrintLayout::CourierNew(14, true, true));

    struct Expected {
        QString text;
        QPointF at;
        CanvasFont font;
    };
    // Labels are at x H and values at x 15H. Each pair sits 2H below the one before, starting at
    // 3H, and the printed-on line is 2H after the last pair.
    const Expected expected[] = {
        {"Codice articolo:", {H, 3 * H}, PrintLayout::CourierNew(12)},
        {"X1", {15 * H, 3 * H}, PrintLayout::CourierNew(12, true)},
        {"Prezzo:", {H, 5 * H}, PrintLayout::CourierNew(12)},
        {"€ 10,00", {15 * H, 5 * H}, PrintLayout::CourierNew(12, true)},
        {"Fine", {H, 7 * H}, PrintLayout::CourierNew(12, true, true)},
    };
    for (int i = 0; i < 5; ++i) {
        const Call &call = texts[std::size_t(i) + 1];
        EXPECT_EQ(call.text, expected[i].text);
        EXPECT_EQ(call.rect.topLeft(), expected[i].at) << call.text.toStdString();
        EXPECT_EQ(call.rect.right(), right);
        EXPECT_EQ(call.font, expected[i].font) << call.text.toStdString();
        EXPECT_FALSE(call.placement.wordWrap);
    }
    EXPECT_EQ(canvas.pages(), 1);
}

TEST(CardPrintLayout, TwentyLinesFitOnOneLandscapePage)
{
    QList<CardLine> lines;
    for (int i = 0; i < 20; ++i)
        lines.append({QStringLiteral("Voce %1:").arg(i), QStringLiteral("valore")});
    // Swapping width and height gives a landscape page.
    RecordingCanvas canvas(RecordingCanvas::A4Height, RecordingCanvas::A4Width);
    DrawCardPrint(canvas, {"SCHEDA", lines, "Fine"});
    EXPECT_EQ(canvas.pages(), 1);
    // Twenty pairs sit at 3H to 41H, so the printed-on line falls at 43H.
    EXPECT_EQ(TextCall(canvas, "Fine").rect.top(), 43 * H);
}

TEST(CardPrintLayout, LongValuesGoOnOverTheNextLinesAndPushTheCardDown)
{
    // Values start at 15h = 3150 and end at 9600 - 210: 6240 units hold 69
    // characters of 9 points (90 units each).
    QStringList words;
    for (int i = 0; i < 15; ++i)
        words.append(QStringLiteral("w%1").arg(i, 8, 10, QLatin1Char('0')));  // 9 characters
    const QString note = words.join(u' ');  // 149 characters
    RecordingCanvas canvas;
    DrawCardPrint(canvas, {"SCHEDA", {{"Note:", note}, {"Dopo:", "x"}}, "Fine"});

    // Each word takes 9 characters plus a space, so 7 words (63 + 6 = 69 characters) just fit a
    // piece. The 15 words therefore make pieces of 7, 7 and 1 word.
    const QStringList pieces = WrapColumns(note, 69);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.join(u' '), note);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextCall(canvas, pieces[i]).rect.topLeft(), QPointF(15 * H, 3 * H + i * H12));
        EXPECT_LE(pieces[i].size(), 69);
    }
    // "Dopo:" sits one pair step of 2H below the note, plus the two extra wrapped lines of H12
    // each.
    EXPECT_EQ(TextCall(canvas, "Dopo:").rect.top(), 5 * H + 2 * H12);
}

TEST(CardPrintLayout, ACardPushedPastTheBottomGoesOnOnANewPage)
{
    QList<CardLine> lines;
    for (int i = 0; i < 20; ++i)
        lines.append({QStringLiteral("Voce %1:").arg(i), QString(250, u'n')});
    RecordingCanvas canvas(RecordingCanvas::A4Height, RecordingCanvas::A4Width);
    DrawCardPrint(canvas, {"SCHEDA", lines, "Fine"});
    EXPECT_GT(canvas.pages(), 1);
    // On landscape the page height is A4Width, so every text plus one line of 12 must end within
    // it.
    for (const Call &call : canvas.texts())
        EXPECT_LE(call.rect.top() + H12, RecordingCanvas::A4Width) << call.text.toStdString();
}

TEST(CardPrintLayout, WrapColumnsBreaksBetweenWordsOrWithinLongOnes)
{
    struct Case {
        QString text;
        int columns;
        QStringList pieces;
    };
    // Pieces break at a space when a word fits and split a longer word into chunks of the width.
    // An empty text still gives one empty piece, and of two spaces one stays at the end of the
    // first piece.
    const Case cases[] = {
        {"corto", 10, {"corto"}},
        {"", 10, {""}},
        {"uno due tre", 7, {"uno due", "tre"}},
        {"uno due tre", 6, {"uno", "due", "tre"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
        {"uno  due", 4, {"uno ", "due"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapColumns(c.text, c.columns), c.pieces) << c.text.toStdString();
}
