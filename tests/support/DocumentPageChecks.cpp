/*
 * Checks what the document page drew on a RecordingCanvas and how a PdfPage prints it, in page
 * units: canvas coordinates are divided by, or expected numbers multiplied by, the canvas's width
 * per unit. FrameDrawings gives the frame expected with the AdvisedLogo, and ExpectDrawings
 * compares recorded calls against it in order. FittedLines and HeaderLines gather the
 * shrink-fitted texts, which ExpectWholeLines and ExpectWordsInTheirRooms look up among the PDF's
 * words through LineWords. ExpectValuesShortOfTheirNeighbours compares a blank and a full
 * recording to find the values and checks each one against the texts and box sides on its line.
 * WideValue builds long values to fill the fields.
 */
#include "support/DocumentPageChecks.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest difference allowed when two positions computed in floating point are compared, so a
// scaled expected value still matches the recorded one.
constexpr double Tolerance = 1e-6;
// A point in page units (a unit is about a millimetre).
constexpr double PointUnits = 25.4 / 72;
// How far a word's box, as the PDF reader measures it, may stand past the
// edge its text is drawn to.
constexpr double WordSlack = 0.05;

// Canvas coordinates per page unit. For example, with u = 2, a drawing expected at left 94 must be
// recorded at 188.
double UnitOf(const RecordingCanvas &canvas)
{
    return canvas.pageWidth() / DocumentPage::UnitsAcross;
}

}  // namespace

// Its 297 x 184 size sets the logo's width in FrameDrawings.
PageLogo AdvisedLogo()
{
    return {QByteArray("BM logo"), QSize(297, 184)};
}

const std::vector<ExpectedDrawing> &FrameDrawings()
{
    using Op = RecordingCanvas::Call::Op;
    // Built once and returned by reference. The logo is fitted to 48 units high, from 12 to 60,
    // keeping its 297:184 ratio, so it is 297 * 48 / 184 ≈ 77.48 wide and ends near 89.48. Every
    // entry but the peach puff title box keeps the default black fill. The separator is a filled
    // box 0.1 units high.
    static const std::vector<ExpectedDrawing> frame{
        {Op::Image, 12, 12, 12 + 297 * 48.0 / 184, 60},
        {Op::Rect, 10, 10, 189, 274},
        {Op::FillRect, 94, 12, 187, 26, CanvasColour::PeachPuff},
        {Op::Rect, 94, 12, 187, 26},
        {Op::Rect, 94, 67, 187, 87},
        {Op::FillRect, 12, 89, 187, 89.1},
    };
    return frame;
}

void ExpectDrawings(const RecordingCanvas &canvas, std::size_t first, const std::vector<ExpectedDrawing> &expected)
{
    const double u = UnitOf(canvas);
    const auto &calls = canvas.calls();
    // Stops this function before calls[first + i] could read past the end of the recording.
    ASSERT_LE(first + expected.size(), calls.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedDrawing &e = expected[i];
        const RecordingCanvas::Call &call = calls[first + i];
        const std::string what = "drawing " + std::to_string(first + i);
        EXPECT_EQ(call.op, e.op) << what;
        EXPECT_NEAR(call.rect.left(), e.left * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.top(), e.top * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.right(), e.right * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.bottom(), e.bottom * u, Tolerance) << what;
        // An image's fill is not compared, so the colour in force when the logo is drawn does not
        // matter.
        if (e.op != RecordingCanvas::Call::Op::Image) {
            EXPECT_EQ(call.fill, e.fill) << what;
        }
        EXPECT_EQ(call.page, 1) << what;
    }
}

// Scans in drawing order and returns the first text whose top-left lies within Tolerance of (x, y)
// scaled by u. The pointer refers into the canvas's own list.
const RecordingCanvas::Call *TextAt(const RecordingCanvas &canvas, double x, double y)
{
    const double u = UnitOf(canvas);
    for (const RecordingCanvas::Call &call : canvas.calls()) {
        if (call.op == RecordingCanvas::Call::Op::Text && std::abs(call.rect.left() - x * u) < Tolerance &&
            std::abs(call.rect.top() - y * u) < Tolerance)
            return &call;
    }
    return nullptr;
}

// Only texts placed with shrink count, and blank ones are dropped. Both bounds are inclusive and
// apply to the text's top. All coordinates are converted back to page units.
QList<FittedLine> FittedLines(const RecordingCanvas &recording, double top, double bottom)
{
    const double u = UnitOf(recording);
    QList<FittedLine> lines;
    for (const RecordingCanvas::Call &call : recording.texts()) {
        const double y = call.rect.top() / u;
        if (call.placement.shrink && !call.text.trimmed().isEmpty() && y >= top && y <= bottom)
            lines.append({call.text, call.rect.left() / u, y, call.font.size, call.rect.right() / u,
                          call.placement.align});
    }
    return lines;
}

QList<FittedLine> HeaderLines(const RecordingCanvas &recording)
{
    // The header ends with the note line, under the separator at 89.
    return FittedLines(recording, 0, 91);
}

// For each line whose simplified text starts with no entry of `cut`, the leftmost PDF words are
// taken, as many as the text has (its spaces plus one). Joined with single spaces, they must equal
// the text. The rightmost of them must end within WordSlack of the room's right.
void ExpectWholeLines(const PdfPage &pdf, const QList<FittedLine> &lines, const QStringList &cut)
{
    for (const FittedLine &line : lines) {
        const QString words = line.text.simplified();
        if (std::any_of(cut.begin(), cut.end(), [&](const QString &start) { return words.startsWith(start); }))
            continue;
        // From left to right, as many words as the text has: a value may
        // follow its heading on the same line.
        QList<PdfPage::Word> onTheLine = LineWords(pdf, line.x, line.y, line.size, line.right);
        // LineWords' order is not relied on. Sorting by left edge rebuilds the reading order.
        std::sort(onTheLine.begin(), onTheLine.end(),
                  [](const PdfPage::Word &a, const PdfPage::Word &b) { return a.left < b.left; });
        QStringList found;
        // Stays 0 when no word is found. The right-edge check then passes, but the text comparison
        // fails.
        double end = 0;
        // Capping at the number found keeps first() within the list when the PDF shows fewer words
        // than the text has.
        for (const PdfPage::Word &word : onTheLine.first(std::min(onTheLine.size(), words.count(u' ') + 1))) {
            found.append(word.text);
            end = std::max(end, word.right);
        }
        EXPECT_EQ(found.join(u' ').toStdString(), words.toStdString()) << "at (" << line.x << ", " << line.y << ")";
        EXPECT_LE(end, line.right + WordSlack) << words.toStdString();
    }
}

// Words that end at or before the room's left are taken to belong to something further left, such
// as a heading, and are skipped. Every other word on the line must start no earlier than the
// room's left and end no later than its right, each within WordSlack. At least one word must fall
// inside.
void ExpectWordsInTheirRooms(const PdfPage &pdf, const QList<FittedLine> &lines)
{
    for (const FittedLine &line : lines) {
        int inside = 0;
        for (const PdfPage::Word &word : LineWords(pdf, 0, line.y, line.size, line.right)) {
            if (word.right <= line.x)
                continue;
            ++inside;
            EXPECT_GE(word.left, line.x - WordSlack) << word.text.toStdString() << " of " << line.text.toStdString();
            EXPECT_LE(word.right, line.right + WordSlack)
                << word.text.toStdString() << " of " << line.text.toStdString() << " runs past " << line.right;
        }
        EXPECT_GT(inside, 0) << line.text.toStdString() << " is not on the page";
    }
}

namespace {

// A drawing's extent down the page, in page units: a text's line is as high
// as its size.
struct Band {
    double top, bottom;
    // The overlap is strict, so bands that only touch do not meet. For example, [10, 12) and [12,
    // 14) do not meet.
    bool meets(const Band &other) const { return top < other.bottom && other.top < bottom; }
};

// A text's band runs from its top down by its size in points. A 10-point text at top 50 ends near
// 50 + 10 * 0.3528 = 53.53. Any other call uses its rectangle.
Band BandOf(const RecordingCanvas::Call &call, double u)
{
    if (call.op == RecordingCanvas::Call::Op::Text)
        return {call.rect.top() / u, call.rect.top() / u + call.font.size * PointUnits};
    return {call.rect.top() / u, call.rect.bottom() / u};
}

// Only outlined and filled boxes count. Images never bound a value.
bool IsBox(const RecordingCanvas::Call &call)
{
    return call.op == RecordingCanvas::Call::Op::Rect || call.op == RecordingCanvas::Call::Op::FillRect;
}

}  // namespace

std::vector<ValueNeighbour> ExpectValuesShortOfTheirNeighbours(const RecordingCanvas &blank,
                                                               const RecordingCanvas &full)
{
    using Align = TextPlacement::Align;
    const double u = UnitOf(full);
    const std::vector<RecordingCanvas::Call> texts = full.texts();
    const std::vector<RecordingCanvas::Call> blankTexts = blank.texts();
    std::vector<ValueNeighbour> found;
    for (const RecordingCanvas::Call &value : texts) {
        // A text the blank page also draws, with the same string at the same top-left, is part of
        // the page itself, such as a heading, and not a value.
        const bool unchanged = std::any_of(blankTexts.begin(), blankTexts.end(), [&](const auto &other) {
            return other.text == value.text && std::abs(other.rect.left() - value.rect.left()) < Tolerance &&
                   std::abs(other.rect.top() - value.rect.top()) < Tolerance;
        });
        if (unchanged || value.text.trimmed().isEmpty())
            continue;
        const Band line = BandOf(value, u);
        const double left = value.rect.left() / u;
        const double right = value.rect.right() / u;
        const bool fromPoint = value.placement.align == Align::Left;
        // What stands further right, and for a centred or right-aligned
        // value what stands left of it, measured from its room's middle.
        const double from = fromPoint ? left : (left + right) / 2;
        // The maximum means no right neighbour has been found yet. The left bound starts at the
        // page's left edge.
        double neighbour = std::numeric_limits<double>::max();
        double leftNeighbour = 0;
        for (const RecordingCanvas::Call &other : full.calls()) {
            if (!(IsBox(other) || other.op == RecordingCanvas::Call::Op::Text) ||
                !BandOf(other, u).meets(line))
                continue;
            if (other.op == RecordingCanvas::Call::Op::Text) {
                // Skips blank texts and the value itself. Any other text with exactly the same
                // rectangle is skipped too.
                if (other.text.trimmed().isEmpty() || other.rect == value.rect)
                    continue;
                // A text starting right of `from` bounds the value on the right by its left edge.
                // Only a fitted text that ends at or before `from` bounds it on the left.
                if (other.rect.left() / u > from)
                    neighbour = std::min(neighbour, other.rect.left() / u);
                else if (other.placement.shrink && other.rect.right() / u <= from)
                    leftNeighbour = std::max(leftNeighbour, other.rect.right() / u);
                continue;
            }
            // A left-aligned value takes only left sides lying right of its point, so the right
            // side of its own box is ignored and the value may run past it. A centred value in a
            // cell from 94 to 187 has its middle near 140: 94 becomes its left bound and 187 its
            // right neighbour.
            for (const double side : {other.rect.left() / u, other.rect.right() / u}) {
                if (side > from && (!fromPoint || side == other.rect.left() / u))
                    neighbour = std::min(neighbour, side);
                else if (side <= from)
                    leftNeighbour = std::max(leftNeighbour, side);
            }
        }
        const std::string what = value.text.toStdString() + " at (" + std::to_string(left) + ", " +
                                 std::to_string(line.top) + ")";
        // Only centred and right-aligned values are held to their left bound.
        if (!fromPoint) {
            EXPECT_GE(left, leftNeighbour - Tolerance) << what << " begins left of " << leftNeighbour;
        }
        // A value with nothing to its right is neither listed nor required to be fitted.
        if (neighbour == std::numeric_limits<double>::max())
            continue;
        found.push_back({value.text, left, line.top, neighbour});
        EXPECT_TRUE(value.placement.shrink && value.placement.cut) << what << " is not fitted";
        EXPECT_LT(right, neighbour) << what << " reaches its neighbour at " << neighbour;
    }
    return found;
}

// Unknown names fall back to a default base. Copies of the base, joined by spaces, are repeated
// until the value is at least `length` long, then cut at `length`. A trailing space becomes W.
// With a base "AB CD", length 7 gives "AB CD A", and length 6 gives "AB CD " and then "AB CDW".
// Length 0 gives an empty value.
QString WideValue(const QString &control, int length)
{
    static const QMap<QString, QString> words{
        {"txtDitta", "MEGAWATT MULTIMEDIA WORKSHOP DI MAMMOLI WALTER & C. S.N.C."},
        {"txtViaDitta", "VIA MONTE WEISSMIES 128/M PRESSO CENTRO COMMERCIALE MILANO WEST"},
        {"txtCapDitta", "I-20121 MW"},
        {"txtCittaDitta", "MONTEMIGNAIO DI WOLKENSTEIN IN GROEDEN MOMBARUZZO MARMIROLO"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "TCNSRV80A01F205Z"},
        {"txtLibero01", "TEL. 02 4567 8901 - WWW.MEGAWATTMULTIMEDIA.IT - MAIL@MEGAWATT.IT"},
        {"txtLibero02", "ASSISTENZA MULTIMARCA WINDOWS MACOS WORKSTATION E MONITOR"},
        {"txtCliente", "WAGNER MAXIMILIAN WOLFGANG MEMMINGER AMMINISTRATORE DELEGATO"},
        {"txtViaCliente", "VIALE MONTE WEISSHORN MAGGIORE MOMBELLO 1234 INTERNO W"},
        {"txtCapCliente", "I-20900 MB MW"},
        {"txtCittaCliente", "MONTEMURLO MONTEMARCIANO WOLKENSTEIN MOMBELLO MONFERRATO"},
        {"txtProvCliente", "MB"},
        {"txtIvaCliente", "98765432109"},
        {"txtCodFiscCliente", "WGNMXM75M12F205W"},
        {"txtNumFatt", "2024/MW-000123/MILANO-WEST-MMWM"},
        {"txtNumScheda", "2024/MW-000123/MILANO-WEST-MMWM"},
        {"txtData", "MERCOLEDI 13/03/2024"},
        {"txtRiferimenti", "VS. ORDINE N. MW-2024-000456 DEL 12/03/2024 MAMMOLI WALTER"},
        {"txtStato", "IN ATTESA DI RICAMBI DAL CENTRO ASSISTENZA MULTIMARCA WINDOWS"},
        {"txtPagamento", "BONIFICO BANCARIO A MEZZO WIRE TRANSFER A 30 GIORNI DATA FATTURA"},
        {"txtBanca", "BANCA MONTE DEI PASCHI DI SIENA - FILIALE MILANO WEST MAMIANI"},
        {"txtIban", "IT60X0542811101000000123456MMWWMMWWMMWWMMWWMMWWMMWW"},
        {"txtRecapito", "+39 02 4567 8901 - WHATSAPP MOBILE 333 123 4567 MAMMOLI"},
        {"txtEmail", "MASSIMILIANO.WOLKENSTEIN@MEGAWATTMULTIMEDIA-MILANO.IT"},
        {"txtFattura", "FATTURA N. 2024/MW/000123 DEL 13/03/2024 MAMMOLI WALTER"},
        {"txtNote", "CONSEGNA ENTRO MARTEDI MATTINA PRESSO LA SEDE DI MILANO WEST, MATERIALE IN GARANZIA WACOM."},
        {"txtCodice", "WKS-MW-2024-MAMMOTH"},
        {"txtMarca", "MSI MODERN WORKSTATION MW 15 MAMMOTH"},
        {"txtOS", "WINDOWS 11 PROFESSIONAL FOR WORKSTATIONS MULTIMEDIA"},
        {"txtProcessore", "INTEL XEON W-11955M MOBILE WORKSTATION"},
        {"txtRAM", "MEMORIA 2 X 32 GB DDR4 WITH MEMORY MIRRORING MW"},
        {"txtDisco", "WESTERN DIGITAL WD BLACK SN850X NVME 2 TB MW"},
        {"txtAccessori", "ALIMENTATORE MAXIMUM POWER 230 W, MOUSE WIRELESS MW, BORSA"},
        {"txtGuasto", "NON SI ACCENDE DOPO UN TEMPORALE, MONITOR WHITE SCREEN"},
        {"txtDati", "DOCUMENTI, MUSICA, WHATSAPP WEB, MAIL DI WINDOWS MAIL"},
        {"txtSoftware", "MICROSOFT WORD, POWERPOINT, WINRAR, MAMP, MATLAB"},
        {"txtPassword", "MWWMWMMWMW"},
        {"txtIntervento", "SOSTITUITA LA MEMORIA, MONTATO WINDOWS, WIFI MW"},
        {"txtOre", "CIRCA MEZZA GIORNATA DI LAVORO MW"},
        {"txtRicambi", "MODULO MEMORIA WD MW, MOUSE WIRELESS"},
        {"memCodice", "WKS-MW-2024-MAMMOTH"},
        {"memMarca", "MSI MODERN WORKSTATION MW 15 MAMMOTH"},
        {"memOS", "WINDOWS 11 PROFESSIONAL FOR WORKSTATIONS MULTIMEDIA"},
        {"memProcessore", "INTEL XEON W-11955M MOBILE WORKSTATION"},
        {"memRAM", "MEMORIA 2 X 32 GB DDR4 WITH MEMORY MIRRORING MW"},
        {"memDisco", "WESTERN DIGITAL WD BLACK SN850X NVME 2 TB MW"},
    };
    const QString base = words.value(control, QStringLiteral("MWMW WMWM"));
    QString value = base;
    while (value.size() < length)
        value += u' ' + base;
    value.truncate(length);
    // Only the last character is checked. The text is never empty here, because the loop stops at
    // the length.
    if (value.endsWith(u' '))
        value.back() = u'W';
    return value;
}
