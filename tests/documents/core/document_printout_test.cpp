#include "documents/core/DocumentPrintout.h"

#include "documents/Documents.h"
#include "support/DocumentPageChecks.h"
#include "support/QStringPrinter.h"
#include "support/RecordingCanvas.h"

#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

// The page of a quote, an invoice and a receipt as the recording canvas sees
// it, compared with the page as the shop's document is laid out: the frame,
// the six groups of boxes, the header texts, the column headings, the rows,
// the totals, the computer data and the closing lines, in that order.
namespace {

using Call = RecordingCanvas::Call;
using Op = Call::Op;
using Align = TextPlacement::Align;
using PrintLayout::FontStyle;

constexpr double Tolerance = 1e-6;
constexpr double U = RecordingCanvas::A4Width / 200.5;
constexpr auto B = FontStyle::Bold;
constexpr auto R = FontStyle::Regular;
constexpr auto I = FontStyle::Italic;
constexpr TTipoDocumento Quote = TTipoDocumento::tdPreventivo;

// A text at a point, running on to the page's edge, when x2 is not given;
// otherwise fitted into its room from x to x2, from its point, centred or
// right-aligned.
struct ExpectedText {
    QString text;
    double x, y;
    const char *family;
    double size;
    FontStyle style;
    std::optional<double> x2 = std::nullopt;
    Align align = Align::Left;
    bool fitted = false;
};

// The drawings after the frame and before the texts: the document's boxes.
const std::vector<ExpectedDrawing> kBoxes = {
    // 1. The row table, column by column: heading cell, body
    {Op::Rect, 12, 95, 24, 100},
    {Op::Rect, 12, 100, 24, 222},
    {Op::Rect, 24, 95, 55.5, 100},
    {Op::Rect, 24, 100, 55.5, 222},
    {Op::Rect, 55.5, 95, 138, 100},
    {Op::Rect, 55.5, 100, 138, 222},
    {Op::Rect, 138, 95, 155.5, 100},
    {Op::Rect, 138, 100, 155.5, 222},
    {Op::Rect, 155.5, 95, 167, 100},
    {Op::Rect, 155.5, 100, 167, 222},
    {Op::Rect, 167, 95, 187, 100},
    {Op::Rect, 167, 100, 187, 222},
    // 2. The totals headings
    {Op::Rect, 12, 224, 44, 229},
    {Op::Rect, 44, 224, 57, 229},
    {Op::Rect, 57, 224, 89, 229},
    {Op::Rect, 89, 224, 121, 229},
    {Op::Rect, 121, 224, 153, 229},
    // 3. The last heading, orange
    {Op::FillRect, 153, 224, 187, 229, CanvasColour::Orange},
    {Op::Rect, 153, 224, 187, 229},
    // 4. The totals values
    {Op::Rect, 12, 229, 44, 236},
    {Op::Rect, 44, 229, 57, 236},
    {Op::Rect, 57, 229, 89, 236},
    {Op::Rect, 89, 229, 121, 236},
    {Op::Rect, 121, 229, 153, 236},
    // 5. The document total, peach puff
    {Op::FillRect, 153, 229, 187, 236, CanvasColour::PeachPuff},
    {Op::Rect, 153, 229, 187, 236},
    // 6. The computer data
    {Op::Rect, 12, 238, 187, 245},
    {Op::Rect, 99.5, 238, 187, 245},
    {Op::Rect, 12, 245, 187, 252},
    {Op::Rect, 99.5, 245, 187, 252},
    {Op::Rect, 12, 252, 187, 259},
    {Op::Rect, 99.5, 252, 187, 259},
};

const char *const C = "Courier New";
const char *const T = "Tahoma";

// Texts 1 to 29 of the full quote of Documents::Full: the header and the
// column headings.
const ExpectedText kHeadTexts[] = {
    {"Tecno Service Srl", 12, 64, C, 12, B, 93, Align::Left, true},
    {"Via Roma 1", 12, 68, C, 12, B, 93, Align::Left, true},
    {"20100 Milano MI", 12, 72, C, 12, B, 93, Align::Left, true},
    {"P.I. 01234567890  C.F. TCNSRV80A01F205Z", 12, 76, C, 12, B, 93, Align::Left, true},
    {"Tel. 02 1234567", 12, 80, C, 12, R, 93, Align::Left, true},
    {"www.tecnoservice.it", 12, 84, C, 12, R, 93, Align::Left, true},
    {"PREVENTIVO N. 12", 96, 15, C, 12, B, 186, Align::Left, true},
    {"Data emissione: 05/03/2024", 96, 20, C, 12, B, 186, Align::Left, true},
    {"Spettabile", 94, 29, C, 12, R, 186, Align::Left, true},
    {"Rossi Mario", 94, 33, C, 12, B, 186, Align::Left, true},
    {"Via Verdi 2", 94, 37, C, 12, B, 186, Align::Left, true},
    {"00100 Roma RM", 94, 41, C, 12, B, 186, Align::Left, true},
    {"Codice fiscale: RSSMRA80A01H501U", 94, 47, C, 12, R, 186, Align::Left, true},
    {"Partita IVA:    09876543210", 94, 51, C, 12, R, 186, Align::Left, true},
    {"Riferimenti:", 94, 57, C, 12, B, 186, Align::Left, true},
    {"Ordine 7 del 01/03/2024", 94, 61, C, 12, R, 186, Align::Left, true},
    {"Pagamento:", 96, 69, C, 10, B, 186, Align::Left, true},
    {"Bonifico 30 gg", 96, 72, C, 10, R, 186, Align::Left, true},
    {"Banca d'appoggio:", 96, 76, C, 10, B, 186, Align::Left, true},
    {"Banca Popolare", 96, 79, C, 10, R, 186, Align::Left, true},
    {"IBAN: IT60X0542811101000000123456", 96, 82, C, 10, R, 186, Align::Left, true},
    {"Note:", 12, 90.5, C, 10, B, 186, Align::Left, true},
    {"Consegna entro fine mese", 24, 90.5, C, 10, R, 186, Align::Left, true},
    {"Quant.", 13, 96, C, 10, B},
    {"Codice art.", 30, 96, C, 10, B},
    {"Descrizione", 87.2, 96, C, 10, B},
    {"Prezzo", 141.5, 96, C, 10, B},
    {"% Sc.", 157, 96, C, 10, B},
    {"Imp. tot.", 169.2, 96, C, 10, B},
};

// The room each of a row's six texts is fitted into, and how it stands in
// it, in drawing order.
const struct {
    double x;
    double x2;
    Align align;
} kRowColumns[] = {
    {13, 22, Align::Centre},        // quantity
    {25, 54.5, Align::Left},        // code
    {56.8, 137, Align::Left},       // description
    {139, 154.2, Align::Right},     // price
    {156.5, 165.5, Align::Centre},  // discount
    {168, 185, Align::Right},       // amount
};

// The three rows of the full quote; the others are empty.
const char *const kRows[3][6] = {
    {"2", "RAM-8", "Modulo RAM 8 GB", "40,00", "10", "72,00"},
    {"1", "MANOD", "Manodopera", "30,00", "", "30,00"},
    {"3", "CAVO-HDMI", "Cavo HDMI 2 m", "5,50", "", "16,50"},
};

// Texts 31 to 57.
const ExpectedText kTailTexts[] = {
    {"TOTALE IMPONIBILE", 15.3, 225.5, C, 9, B},
    {"% IVA", 46, 225.5, C, 9, B},
    {"TOTALE IMPOSTA", 62.2, 225.5, C, 9, B},
    {"TOTALE IVA INCLUSA", 91.5, 225.5, C, 9, B},
    {"TOTALE ESENTE", 127, 225.5, C, 9, B},
    {"TOTALE PREVENTIVO", 157.5, 225.5, C, 9, B},
    {"88,50", 13, 231, C, 12, B, 42, Align::Right, true},
    {"22", 45, 231, C, 12, B, 56, Align::Centre, true},
    {"19,47", 58, 231, C, 12, B, 87, Align::Right, true},
    {"107,97", 90, 231, C, 12, B, 119, Align::Right, true},
    {"30,00", 122, 231, C, 12, B, 151, Align::Right, true},
    {"137,97", 154, 231, C, 12, B, 185, Align::Right, true},
    {"CODICE ARTICOLO:", 13, 238.5, T, 8, B},
    {"NB-450", 15, 241.5, T, 8, R, 98.5, Align::Left, true},
    {"MARCA E MODELLO:", 100.5, 238.5, T, 8, B},
    {"HP 250 G8", 102.5, 241.5, T, 8, R},
    {"SISTEMA OPERATIVO:", 13, 245.5, T, 8, B},
    {"Windows 11", 15, 248.5, T, 8, R, 98.5, Align::Left, true},
    {"PROCESSORE:", 100.5, 245.5, T, 8, B},
    {"Intel i5", 102.5, 248.5, T, 8, R},
    {"RAM:", 13, 252.5, T, 8, B},
    {"8 GB", 15, 255.5, T, 8, R, 98.5, Align::Left, true},
    {"DISCO RIGIDO:", 100.5, 252.5, T, 8, B},
    {"512 GB SSD", 102.5, 255.5, T, 8, R},
    {"Tutti gli importi sono espressi in euro e decimali di euro.", 12, 261, T, 10, I},
    {"I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
     "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità.",
     12, 266, T, 8, I},
    {"CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", 12, 270.6, T, 8, B},
};

// The texts of the rows, as the page draws them.
std::vector<ExpectedText> RowTexts(const QMap<QString, QString> &shown)
{
    std::vector<ExpectedText> texts;
    const char *const stems[] = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"};
    for (int row = 1; row <= 30; ++row) {
        for (std::size_t column = 0; column < 6; ++column) {
            const auto &place = kRowColumns[column];
            const QString control = QString::asprintf("%s%02d", stems[column], row);
            texts.push_back(
                {shown.value(control), place.x, 102.0 + 4 * (row - 1), C, 9, B, place.x2, place.align, true});
        }
    }
    return texts;
}

// The full quote of Documents::Full as the editor shows it.
QMap<QString, QString> FullQuote()
{
    return Documents::Controls(Documents::Full());
}

ControlText Shown(const QMap<QString, QString> &shown)
{
    return [shown](const QString &name) { return shown.value(name); };
}

RecordingCanvas Printed(const QMap<QString, QString> &shown, TTipoDocumento kind = Quote)
{
    RecordingCanvas canvas;
    DocumentPrintout::Draw(canvas, kind, DocumentPrintout::TextsFrom(Shown(shown)), AdvisedLogo());
    return canvas;
}

void ExpectText(const Call &call, const ExpectedText &e, const std::string &what)
{
    EXPECT_EQ(call.op, Op::Text) << what;
    EXPECT_EQ(call.text, e.text) << what;
    EXPECT_NEAR(call.rect.left(), e.x * U, Tolerance) << what;
    EXPECT_NEAR(call.rect.top(), e.y * U, Tolerance) << what;
    // A point runs to the page's right edge; a fitted text's room ends at
    // its x2 (the text drawn smaller, or cut when it fits at no size). All
    // run down to the page's bottom edge, on one line.
    EXPECT_NEAR(call.rect.right(), e.x2 ? *e.x2 * U : RecordingCanvas::A4Width, Tolerance) << what;
    EXPECT_EQ(call.rect.bottom(), RecordingCanvas::A4Height) << what;
    EXPECT_EQ(call.placement,
              (TextPlacement{.align = e.align, .wordWrap = false, .cut = e.fitted, .shrink = e.fitted}))
        << what;
    EXPECT_EQ(call.font, PrintLayout::Font(e.family, e.size, e.style)) << what;
    EXPECT_EQ(call.fill, CanvasColour::Black) << what;
    EXPECT_EQ(call.page, 1) << what;
}

// The texts drawn with their top at y (page units), in drawing order.
std::vector<Call> TextsAtY(const RecordingCanvas &canvas, double y)
{
    std::vector<Call> found;
    for (const Call &call : canvas.texts()) {
        if (std::abs(call.rect.top() - y * U) < Tolerance)
            found.push_back(call);
    }
    return found;
}

}  // namespace

TEST(DocumentPrintout, TheWholePageInItsOrder)
{
    const QMap<QString, QString> shown = FullQuote();
    const RecordingCanvas canvas = Printed(shown);
    std::vector<ExpectedText> texts(std::begin(kHeadTexts), std::end(kHeadTexts));
    const std::vector<ExpectedText> rows = RowTexts(shown);
    texts.insert(texts.end(), rows.begin(), rows.end());
    texts.insert(texts.end(), std::begin(kTailTexts), std::end(kTailTexts));
    // 57 texts, the rows counting 30 x 6.
    ASSERT_EQ(texts.size(), 56u + 180u);

    const auto &calls = canvas.calls();
    const std::size_t drawings = FrameDrawings().size() + kBoxes.size();
    ASSERT_EQ(calls.size(), drawings + texts.size());
    ExpectDrawings(canvas, 0, FrameDrawings());
    ExpectDrawings(canvas, FrameDrawings().size(), kBoxes);
    for (std::size_t i = 0; i < texts.size(); ++i)
        ExpectText(calls[drawings + i], texts[i], "text " + std::to_string(i) + " " + texts[i].text.toStdString());

    // The rows of the full quote are its three articles.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(rows[std::size_t(row * 6 + column)].text, QString::fromUtf8(kRows[row][column]));
    }
    EXPECT_EQ(canvas.pages(), 1);
}

// Every value is its control's text trimmed; the exempt flags, the status,
// the position and the year are never read, so never printed.
TEST(DocumentPrintout, TheEditorsTextsTrimmedWithoutFlagsPositionOrYear)
{
    QMap<QString, QString> shown = FullQuote();
    shown["txtCliente"] = "  Rossi Mario \t";
    shown["txtQuant01"] = " 2 ";
    shown["txtTotFattura"] = "\t137,97  ";
    const TSchedaDocumento texts = DocumentPrintout::TextsFrom(Shown(shown));
    EXPECT_EQ(texts.Cliente, "Rossi Mario");
    EXPECT_EQ(texts.Quant[0], "2");
    EXPECT_EQ(texts.TotFattura, "137,97");
    EXPECT_EQ(texts.MemDisco, "512 GB SSD");

    QStringList asked;
    DocumentPrintout::TextsFrom([&](const QString &name) {
        asked.append(name);
        return QString();
    });
    QStringList expected;
    for (const QString &control : DocumentEditorControls()) {
        if (!control.startsWith("chk"))
            expected.append(control);
    }
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(asked.size(), 246 - 31);
    for (const char *never : {"chkEs01", "chkEs30", "chkSaldata", "lblPosizione", "txtAnno"})
        EXPECT_FALSE(asked.contains(never)) << never;

    // Nothing of them reaches the page.
    shown["chkEs02"] = "Sì";
    shown["chkSaldata"] = "Sì";
    shown["lblPosizione"] = "4711";
    shown["txtAnno"] = "2031";
    const QStringList printed = Printed(shown).textStrings();
    for (const QString &text : printed) {
        EXPECT_FALSE(text.contains("Sì")) << text.toStdString();
        EXPECT_FALSE(text.contains("4711")) << text.toStdString();
        EXPECT_FALSE(text.contains("2031")) << text.toStdString();
    }
}

// A customer without tax code or VAT number leaves that line's place empty;
// the other lines keep theirs.
TEST(DocumentPrintout, TaxCodeAndVatNumberLinesOnlyWhenNotEmpty)
{
    const struct {
        const char *taxCode;
        const char *vatNumber;
        const char *at47;  // nullptr: nothing drawn there
        const char *at51;
    } cases[] = {
        {"RSSMRA80A01H501U", "09876543210", "Codice fiscale: RSSMRA80A01H501U", "Partita IVA:    09876543210"},
        {"   ", "09876543210", nullptr, "Partita IVA:    09876543210"},
        {"RSSMRA80A01H501U", "", "Codice fiscale: RSSMRA80A01H501U", nullptr},
        {"", " ", nullptr, nullptr},
    };
    const std::size_t fullCount = Printed(FullQuote()).texts().size();
    for (const auto &c : cases) {
        const std::string what = std::string("tax code \"") + c.taxCode + "\", VAT number \"" + c.vatNumber + "\"";
        QMap<QString, QString> shown = FullQuote();
        shown["txtCodFiscCliente"] = c.taxCode;
        shown["txtIvaCliente"] = c.vatNumber;
        const RecordingCanvas canvas = Printed(shown);
        for (const auto &[y, expected] : {std::pair{47.0, c.at47}, std::pair{51.0, c.at51}}) {
            const Call *line = TextAt(canvas, 94, y);
            if (!expected) {
                EXPECT_EQ(line, nullptr) << what << " at y " << y;
                continue;
            }
            ASSERT_NE(line, nullptr) << what << " at y " << y;
            EXPECT_EQ(line->text, QString::fromUtf8(expected)) << what;
        }
        ASSERT_NE(TextAt(canvas, 94, 57), nullptr) << what;
        EXPECT_EQ(TextAt(canvas, 94, 57)->text, "Riferimenti:") << what;
        ASSERT_NE(TextAt(canvas, 94, 41), nullptr) << what;
        EXPECT_EQ(TextAt(canvas, 94, 41)->text, "00100 Roma RM") << what;
        const std::size_t left = (c.at47 ? 0 : 1) + (c.at51 ? 0 : 1);
        EXPECT_EQ(canvas.texts().size(), fullCount - left) << what;
    }
}

// Every row has its line, filled or not: rows 1 and 5 filled leave rows 2
// to 4 as three lines of empty texts between them, and the rest of the
// table empty down to row 30 at y 218.
TEST(DocumentPrintout, AllThirtyRowsAtTheirPlacesNeverCompacted)
{
    QMap<QString, QString> shown = Documents::Controls(TSchedaDocumento{});
    const char *const first[6] = {"1", "SSD-1T", "Disco SSD 1 TB", "89,90", "", "89,90"};
    const char *const fifth[6] = {"2", "MOUSE", "Mouse ottico", "9,50", "5", "18,05"};
    const char *const stems[] = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"};
    for (std::size_t column = 0; column < 6; ++column) {
        shown[QString::asprintf("%s01", stems[column])] = first[column];
        shown[QString::asprintf("%s05", stems[column])] = fifth[column];
    }
    const RecordingCanvas canvas = Printed(shown);
    for (int row = 1; row <= 30; ++row) {
        const double y = 102 + 4 * (row - 1);
        const std::string what = "row " + std::to_string(row);
        const std::vector<Call> line = TextsAtY(canvas, y);
        ASSERT_EQ(line.size(), 6u) << what;
        for (std::size_t column = 0; column < 6; ++column) {
            const auto &place = kRowColumns[column];
            EXPECT_NEAR(line[column].rect.left(), place.x * U, Tolerance) << what;
            EXPECT_EQ(line[column].placement.align, place.align) << what;
            const char *expected = row == 1 ? first[column] : row == 5 ? fifth[column] : "";
            EXPECT_EQ(line[column].text, QString::fromUtf8(expected)) << what << " column " << column;
        }
    }
    EXPECT_NEAR(TextsAtY(canvas, 218).front().rect.top(), 218 * U, Tolerance);
    EXPECT_TRUE(TextsAtY(canvas, 222).empty()) << "no row 31";
}

// Found from the page as drawn: every value with a text or a box's side
// further right on its line stops short of it, and a centred or
// right-aligned one keeps inside its cell. The rows stay in their columns,
// the totals in their cells, the left values of the computer data before
// the right cells.
TEST(DocumentPrintout, EveryValueStopsShortOfItsNeighbours)
{
    QMap<QString, QString> shown = FullQuote();
    for (int row = 4; row <= 30; ++row) {
        for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
            shown[QString::asprintf("%s%02d", stem, row)] = "9";
    }
    shown["txtPercSconto02"] = "5";
    shown["txtPercSconto03"] = "5";
    const std::vector<ValueNeighbour> found = ExpectValuesShortOfTheirNeighbours(Printed({}), Printed(shown));

    // Each of the 180 row values, the six totals, the three left values of
    // the computer data, and the six lines of the issuer block before the
    // information box: nothing else has a neighbour on its line.
    EXPECT_EQ(found.size(), 180u + 6u + 3u + 6u);
    const struct {
        const char *text;
        double x, y;
        double neighbour;
    } named[] = {
        {"2", 13, 102, 24},         {"RAM-8", 25, 102, 55.5},      {"Modulo RAM 8 GB", 56.8, 102, 138},
        {"40,00", 139, 102, 155.5}, {"10", 156.5, 102, 167},       {"72,00", 168, 102, 187},
        {"88,50", 13, 231, 44},     {"22", 45, 231, 57},            {"137,97", 154, 231, 187},
        {"NB-450", 15, 241.5, 99.5}, {"Windows 11", 15, 248.5, 99.5}, {"8 GB", 15, 255.5, 99.5},
    };
    for (const auto &n : named) {
        const auto value = std::find_if(found.begin(), found.end(), [&](const ValueNeighbour &v) {
            return v.text == QString::fromUtf8(n.text) && std::abs(v.x - n.x) < 1e-9 && std::abs(v.y - n.y) < 1e-9;
        });
        ASSERT_NE(value, found.end()) << n.text;
        EXPECT_DOUBLE_EQ(value->neighbour, n.neighbour) << n.text;
    }
}

// A quote, an invoice and a receipt of the same contents differ only in the
// heading of the number and in the last totals heading with its x.
TEST(DocumentPrintout, TheThreeKindsDifferInTheirTwoHeadings)
{
    const struct {
        TTipoDocumento kind;
        const char *number;
        const char *lastHeading;
        double x;
    } kinds[] = {
        {TTipoDocumento::tdPreventivo, "PREVENTIVO N. 12/2024", "TOTALE PREVENTIVO", 157.5},
        {TTipoDocumento::tdFattura, "FATTURA N. 12/2024", "TOTALE FATTURA", 159.4},
        {TTipoDocumento::tdRicevuta, "RICEVUTA N. 12/2024", "TOTALE RICEVUTA", 159.2},
    };
    QMap<QString, QString> shown = FullQuote();
    shown["txtNumFatt"] = "12/2024";
    const RecordingCanvas quote = Printed(shown, TTipoDocumento::tdPreventivo);
    for (const auto &k : kinds) {
        const std::string what = k.lastHeading;
        const RecordingCanvas canvas = Printed(shown, k.kind);
        const Call *number = TextAt(canvas, 96, 15);
        ASSERT_NE(number, nullptr) << what;
        EXPECT_EQ(number->text, QString::fromUtf8(k.number)) << what;
        EXPECT_EQ(number->font, PrintLayout::Font("Courier New", 12, B)) << what;
        const Call *heading = TextAt(canvas, k.x, 225.5);
        ASSERT_NE(heading, nullptr) << what;
        EXPECT_EQ(heading->text, QString::fromUtf8(k.lastHeading)) << what;
        EXPECT_EQ(heading->font, PrintLayout::Font("Courier New", 9, B)) << what;
        EXPECT_EQ(heading->placement, TextPlacement{}) << what;

        // Everything else is the quote's page.
        ASSERT_EQ(canvas.calls().size(), quote.calls().size()) << what;
        int differing = 0;
        for (std::size_t i = 0; i < canvas.calls().size(); ++i) {
            const Call &a = canvas.calls()[i];
            const Call &b = quote.calls()[i];
            if (a.text != b.text || a.rect != b.rect) {
                ++differing;
                EXPECT_TRUE(&a == number || &a == heading) << what << ": drawing " << i;
            }
            EXPECT_EQ(a.op, b.op) << what;
            EXPECT_EQ(a.font, b.font) << what;
        }
        EXPECT_EQ(differing, k.kind == TTipoDocumento::tdPreventivo ? 0 : 2) << what;
    }
}

// An empty document prints the page with its fixed texts and its places
// empty; stale totals print as the editor shows them.
TEST(DocumentPrintout, PrintsWhatTheEditorShows)
{
    const RecordingCanvas empty = Printed({}, TTipoDocumento::tdFattura);
    const QStringList texts = empty.textStrings();
    for (const char *fixed : {"FATTURA N. ", "Data emissione: ", "Spettabile", "  ", "P.I.   C.F. ", "Riferimenti:",
                              "IBAN: ", "Note:", "TOTALE FATTURA", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fixed))) << fixed;
    EXPECT_EQ(empty.texts().size(), 56u + 180u - 2u) << "no tax code or VAT number line";

    // Totals not recalculated after a row changed, and a description as
    // long as its field, fitted into its column, on one line.
    QMap<QString, QString> shown = FullQuote();
    shown["txtQuant01"] = "5";
    shown["txtDesc01"] = QString(55, u'X');
    const RecordingCanvas stale = Printed(shown);
    const std::vector<Call> row = TextsAtY(stale, 102);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0].text, "5");
    EXPECT_EQ(row[2].text, QString(55, u'X'));
    EXPECT_NEAR(row[2].rect.right(), 137 * U, Tolerance);
    EXPECT_EQ(row[2].placement, (TextPlacement{.cut = true, .shrink = true}));
    EXPECT_EQ(row[5].text, "72,00");
    EXPECT_TRUE(stale.textStrings().contains("137,97"));
}
