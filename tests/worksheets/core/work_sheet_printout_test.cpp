#include "worksheets/core/WorkSheetPrintout.h"

#include "support/DocumentPageChecks.h"
#include "support/FixedClock.h"
#include "support/RecordingCanvas.h"
#include "support/WorkSheetCard.h"

#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

// The work sheet page as the recording canvas sees it, compared with the
// page as the shop's sheet is laid out: the frame, the seven groups of body
// boxes, the header texts and the body texts, in that order.
namespace {

using Call = RecordingCanvas::Call;
using Op = Call::Op;
using PrintLayout::FontStyle;

constexpr double Tolerance = 1e-6;
constexpr auto B = FontStyle::Bold;
constexpr auto R = FontStyle::Regular;
constexpr auto I = FontStyle::Italic;

struct ExpectedText {
    QString text;
    double x, y;
    double size;
    FontStyle style;
    double fitAt = 0;  // fitted before this x, as every header text is; 0: runs to the page's edge
};

// The drawings after the frame and before the texts: the sheet's boxes.
const std::vector<ExpectedDrawing> kBoxes = {
    // 1. The device
    {Op::FillRect, 12, 96, 187, 103, CanvasColour::Orange},
    {Op::Rect, 12, 96, 187, 103},
    {Op::Rect, 12, 103, 187, 110},
    {Op::Rect, 99.5, 103, 187, 110},
    {Op::Rect, 12, 110, 187, 117},
    {Op::Rect, 99.5, 110, 187, 117},
    {Op::Rect, 12, 117, 187, 124},
    {Op::Rect, 99.5, 117, 187, 124},
    {Op::Rect, 12, 124, 187, 131},
    // 2. The request
    {Op::FillRect, 12, 133, 187, 140, CanvasColour::Orange},
    {Op::Rect, 12, 133, 187, 140},
    {Op::Rect, 12, 140, 187, 147},
    {Op::Rect, 12, 147, 187, 154},
    {Op::Rect, 12, 154, 187, 161},
    {Op::Rect, 12, 161, 187, 168},
    {Op::Rect, 99.5, 161, 187, 168},
    // 3. The repair
    {Op::FillRect, 12, 170, 187, 177, CanvasColour::Orange},
    {Op::Rect, 12, 170, 187, 177},
    {Op::Rect, 12, 177, 187, 184},
    {Op::Rect, 12, 184, 187, 191},
    // 4. Hours, warranty, payment
    {Op::Rect, 12, 193, 187, 200},
    {Op::Rect, 70, 193, 187, 200},
    {Op::Rect, 128, 193, 187, 200},
    // 5. Footer, 6. conditions, 7. signature lines
    {Op::Rect, 12, 256, 187, 263},
    {Op::Rect, 12, 202, 187, 227},
    {Op::FillRect, 13, 247, 80, 247.1},
    {Op::FillRect, 120, 247, 187, 247.1},
};

const QMap<QString, QString> &kCard = FilledWorkSheet();

// Every text of the filled card above, printed on 05/03/2024 at 09:07:03.
const ExpectedText kTexts[] = {
    // The header
    {"Tecno Service Srl", 12, 64, 12, B, 93},
    {"Via Roma 1", 12, 68, 12, B, 93},
    {"20100 Milano MI", 12, 72, 12, B, 93},
    {"P.I. 01234567890  C.F. TCNSRV80A01F205Z", 12, 76, 12, B, 93},
    {"Tel. 02 1234567", 12, 80, 12, R, 93},
    {"www.tecnoservice.it", 12, 84, 12, R, 93},
    {"SCHEDA LAVORO N. 12", 96, 15, 12, B, 186},
    {"Data emissione: 05/03/2024", 96, 20, 12, B, 186},
    {"Spettabile Cliente:", 94, 29, 12, R, 186},
    {"Rossi Mario", 94, 33, 12, B, 186},
    {"Via Verdi 2", 94, 37, 12, B, 186},
    {"20121 Sesto MB", 94, 41, 12, B, 186},
    {"Codice fiscale:  RSSMRA80A01F205X", 94, 47, 12, R, 186},
    {"Partita IVA:      09876543210", 94, 51, 12, R, 186},
    {"Stato lavori:", 94, 57, 12, B, 186},
    {"  \u2022  In riparazione", 94, 61, 12, R, 186},
    {"Pagamento:", 96, 69, 10, B, 186},
    {"  \u2022  Contanti", 96, 72, 10, R, 186},
    {"Recapiti Cliente:", 96, 76, 10, B, 186},
    {"  \u2022  Tel.        333 1234567", 96, 79, 10, R, 186},
    {"  \u2022  E-mail:   mario.rossi@example.it", 96, 82, 10, R, 186},
    {"Estremi ricevuta o fattura:", 12, 90.5, 10, B, 186},
    {"Ric. n. 7", 50, 90.5, 10, R, 186},
    // The body
    {"DATI DISPOSITIVO", 13, 97.5, 12, B},
    {"CODICE ARTICOLO:", 13, 103.5, 8, B},
    {"NB-450", 15, 106.5, 8, R, 98.5},
    {"MARCA E MODELLO:", 100.5, 103.5, 8, B},
    {"HP 250 G8", 102.5, 106.5, 8, R},
    {"SISTEMA OPERATIVO:", 13, 110.5, 8, B},
    {"Windows 11", 15, 113.5, 8, R, 98.5},
    {"PROCESSORE:", 100.5, 110.5, 8, B},
    {"Intel i5", 102.5, 113.5, 8, R},
    {"RAM:", 13, 117.5, 8, B},
    {"8 GB", 15, 120.5, 8, R, 98.5},
    {"DISCO RIGIDO:", 100.5, 117.5, 8, B},
    {"512 GB SSD", 102.5, 120.5, 8, R},
    {"ACCESSORI:", 13, 124.5, 8, B},
    {"Alimentatore", 15, 127.5, 8, R},
    {"INTERVENTO RICHIESTO DAL CLIENTE", 13, 134.5, 12, B},
    {"GUASTO DA RIPARARE:", 13, 140.5, 8, B},
    {"Non si accende", 15, 143.5, 8, R},
    {"DATI DA SALVARE:", 13, 147.5, 8, B},
    {"Documenti", 15, 150.5, 8, R},
    {"SOFTWARE DA REINSTALLARE:", 13, 154.5, 8, B},
    {"Office", 15, 157.5, 8, R},
    {"PASSWORD ALL'ACCENSIONE:", 13, 161.5, 8, B},
    {"1234", 15, 164.5, 8, R, 98.5},
    {"FIRMA DEL CLIENTE PER CONFERMA:", 100.5, 161.5, 8, B},
    {"DETTAGLI RIPARAZIONE", 13, 171.5, 12, B},
    {"INTERVENTO TECNICO ESEGUITO:", 13, 177.5, 8, B},
    {"Sostituito alimentatore", 15, 180.5, 8, R},
    {"RICAMBI SOSTITUITI:", 13, 184.5, 8, B},
    {"Alimentatore 65W", 15, 187.5, 8, R},
    {"ORE OCCORRENTI:  2", 13, 194.5, 12, R, 69},
    {"PRODOTTO IN GARANZIA:  NO", 71, 194.5, 12, R, 127},
    {"CONTO SALDATO:  SI'", 129, 194.5, 12, R},
    {"CONDIZIONI PER IL SERVIZIO DI RIPARAZIONE:", 13, 202.5, 8, B},
    {"La presente Scheda di Lavoro è stampata in duplice copia di cui una è rilasciata al Cliente nel momento "
     "in cui la Ditta prende in consegna il dispositivo da riparare. La Ditta",
     15, 205.5, 8, R},
    {"si impegna ad aggiornare la Scheda nelle diverse fasi dell'intervento di riparazione e il Cliente potrà "
     "richiederne in qualsiasi momento una nuova copia cartacea o digitale per",
     15, 208.5, 8, R},
    {"essere informato sullo stato dei lavori. I costi relativi al servizio prestato, coperti o meno da "
     "garanzia, sono indicati nel preventivo già fornito al Cliente. Il Cliente è tenuto",
     15, 211.5, 8, R},
    {"a verificare l'esattezza dei dati riportati nella Scheda e ad apporre due firme negli appositi spazi su "
     "entrambe le copie cartacee a conferma dell'intervento tecnico da lui",
     15, 214.5, 8, R},
    {"richiesto e quale accettazione delle presenti condizioni per il servizio di riparazione. A conclusione "
     "dei lavori, la Scheda sarà nuovamente stampata in duplice copia di cui",
     15, 217.5, 8, R},
    {"una sarà rilasciata al Cliente con i dettagli relativi all'intervento tecnico eseguito e agli eventuali "
     "ricambi sostituiti. La data di emissione si riferisce alla prima registrazione",
     15, 220.5, 8, R},
    {"della Scheda in archivio mentre la data della stampa corrente è quella riportata in calce al documento.",
     15, 223.5, 8, R},
    {"TIMBRO E FIRMA DELLA DITTA", 13, 234.5, 10, B},
    {"FIRMA DEL CLIENTE PER ACCETTAZIONE", 120, 234.5, 10, B},
    {"Scheda di Lavoro stampata in data 05/03/2024 alle ore 09:07:03", 13, 257.8, 12, B},
    {"I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
     "l'erogazione del servizio e non saranno forniti a terzi",
     12, 264.8, 10, I},
    {"o utilizzati per l'invio di pubblicità.", 12, 268.5, 10, I},
};

ControlText CardText(const QMap<QString, QString> &card)
{
    return [card](const QString &name) { return card.value(name); };
}

RecordingCanvas Printed(const WorkSheetPrintTexts &texts, double width = RecordingCanvas::A4Width,
                        double height = RecordingCanvas::A4Height)
{
    RecordingCanvas canvas(width, height);
    WorkSheetPrintout::Draw(canvas, texts, AdvisedLogo());
    return canvas;
}

}  // namespace

TEST(WorkSheetPrintout, TheWholePageInItsOrder)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    const RecordingCanvas canvas = Printed(WorkSheetPrintout::TextsFrom(CardText(kCard)));
    const auto &calls = canvas.calls();
    const std::size_t drawings = FrameDrawings().size() + kBoxes.size();
    ASSERT_EQ(calls.size(), drawings + std::size(kTexts));
    const double u = RecordingCanvas::A4Width / 200.5;

    ExpectDrawings(canvas, 0, FrameDrawings());
    ExpectDrawings(canvas, FrameDrawings().size(), kBoxes);
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const ExpectedText &e = kTexts[i];
        const Call &call = calls[drawings + i];
        const std::string what = e.text.toStdString();
        EXPECT_EQ(call.op, Op::Text);
        EXPECT_EQ(call.text, e.text);
        EXPECT_NEAR(call.rect.left(), e.x * u, Tolerance) << what;
        EXPECT_NEAR(call.rect.top(), e.y * u, Tolerance) << what;
        // To the page's bottom edge, on one line; a header text, and a
        // value with a neighbour further right on its line, fitted before
        // the right of its box (smaller, or cut when it fits at no size),
        // the others running to the page's right edge.
        EXPECT_NEAR(call.rect.right(), e.fitAt ? e.fitAt * u : RecordingCanvas::A4Width, Tolerance) << what;
        EXPECT_EQ(call.rect.bottom(), RecordingCanvas::A4Height) << what;
        EXPECT_EQ(call.placement, (TextPlacement{.cut = e.fitAt != 0, .shrink = e.fitAt != 0})) << what;
        EXPECT_EQ(call.font, PrintLayout::Font("Tahoma", e.size, e.style)) << what;
        EXPECT_EQ(call.fill, CanvasColour::Black) << what;
    }
    EXPECT_EQ(canvas.pages(), 1);
}

TEST(WorkSheetPrintout, TheEditorsTextsTrimmedAndItsCheckBoxes)
{
    QMap<QString, QString> card = kCard;
    card["txtCliente"] = "  Rossi Mario \t";
    card["txtStato"] = " Riparato";
    card["chkGaranzia"] = "Sì";
    card["chkSaldato"] = "No";
    const WorkSheetPrintTexts texts = WorkSheetPrintout::TextsFrom(CardText(card));
    EXPECT_EQ(texts.cliente, "Rossi Mario");
    EXPECT_EQ(texts.stato, "Riparato");
    EXPECT_EQ(texts.ditta, "Tecno Service Srl");
    EXPECT_EQ(texts.ricambi, "Alimentatore 65W");
    EXPECT_TRUE(texts.garanzia);
    EXPECT_FALSE(texts.saldato);

    // Every control the page prints is asked for by its name.
    QStringList asked;
    WorkSheetPrintout::TextsFrom([&](const QString &name) {
        asked.append(name);
        return QString();
    });
    QStringList expected = kCard.keys();
    asked.sort();
    expected.sort();
    EXPECT_EQ(asked, expected);
}

TEST(WorkSheetPrintout, WarrantyAndPaidFlags)
{
    const struct {
        bool garanzia;
        bool saldato;
        QString warranty;
        QString paid;
    } cases[] = {
        {false, false, "PRODOTTO IN GARANZIA:  NO", "CONTO SALDATO:  NO"},
        {true, false, "PRODOTTO IN GARANZIA:  SI'", "CONTO SALDATO:  NO"},
        {false, true, "PRODOTTO IN GARANZIA:  NO", "CONTO SALDATO:  SI'"},
        {true, true, "PRODOTTO IN GARANZIA:  SI'", "CONTO SALDATO:  SI'"},
    };
    for (const auto &c : cases) {
        WorkSheetPrintTexts texts;
        texts.garanzia = c.garanzia;
        texts.saldato = c.saldato;
        const RecordingCanvas canvas = Printed(texts);
        ASSERT_NE(TextAt(canvas, 71, 194.5), nullptr);
        ASSERT_NE(TextAt(canvas, 129, 194.5), nullptr);
        EXPECT_EQ(TextAt(canvas, 71, 194.5)->text, c.warranty);
        EXPECT_EQ(TextAt(canvas, 129, 194.5)->text, c.paid);
    }
    // A check box that reads neither "Sì" nor "No" is not checked.
    QMap<QString, QString> card = kCard;
    card["chkGaranzia"] = "Si";
    card["chkSaldato"] = "";
    const WorkSheetPrintTexts unknown = WorkSheetPrintout::TextsFrom(CardText(card));
    EXPECT_FALSE(unknown.garanzia);
    EXPECT_FALSE(unknown.saldato);
}

// Found from the page as drawn: every value with a text or a box's side
// further right on its line stops short of it. The hours stop before the
// warranty's box, the warranty before the payment's, the left values of the
// device lines and the power-on password before the right cells, the
// issuer block before the information box; the long values of the body,
// the right cells' values and the payment have nothing to their right but
// the side of their own box, and run on to the page's edge.
TEST(WorkSheetPrintout, EveryValueStopsShortOfItsNeighbours)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    QMap<QString, QString> card = kCard;
    card["chkGaranzia"] = "Sì";
    const RecordingCanvas full = Printed(WorkSheetPrintout::TextsFrom(CardText(card)));
    const std::vector<ValueNeighbour> found = ExpectValuesShortOfTheirNeighbours(Printed({}), full);

    const struct {
        const char *text;
        double x, y;
        double neighbour;
    } expected[] = {
        {"Tecno Service Srl", 12, 64, 94},
        {"Via Roma 1", 12, 68, 94},
        {"20100 Milano MI", 12, 72, 94},
        {"P.I. 01234567890  C.F. TCNSRV80A01F205Z", 12, 76, 94},
        {"Tel. 02 1234567", 12, 80, 94},
        {"www.tecnoservice.it", 12, 84, 94},
        {"NB-450", 15, 106.5, 99.5},
        {"Windows 11", 15, 113.5, 99.5},
        {"8 GB", 15, 120.5, 99.5},
        {"1234", 15, 164.5, 99.5},
        {"ORE OCCORRENTI:  2", 13, 194.5, 70},
        {"PRODOTTO IN GARANZIA:  SI'", 71, 194.5, 128},
    };
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string what = expected[i].text;
        EXPECT_EQ(found[i].text, QString::fromUtf8(expected[i].text)) << what;
        EXPECT_NEAR(found[i].x, expected[i].x, Tolerance) << what;
        EXPECT_NEAR(found[i].y, expected[i].y, Tolerance) << what;
        EXPECT_NEAR(found[i].neighbour, expected[i].neighbour, Tolerance) << what;
    }
    for (const auto &[x, y] : {std::pair{15.0, 143.5}, {15.0, 180.5}, {102.5, 106.5}, {129.0, 194.5}}) {
        const Call *runsOn = TextAt(full, x, y);
        ASSERT_NE(runsOn, nullptr) << x << ", " << y;
        EXPECT_EQ(runsOn->rect.right(), RecordingCanvas::A4Width) << runsOn->text.toStdString();
    }
}

// A customer with neither tax code nor VAT number: nothing at y 47 or 51,
// and the lines below keep their places.
TEST(WorkSheetPrintout, NoTaxCodeOrVatNumberLeavesTheirPlacesEmpty)
{
    QMap<QString, QString> card = kCard;
    card["txtCodFiscCliente"] = "   ";
    card["txtIvaCliente"] = "";
    const RecordingCanvas canvas = Printed(WorkSheetPrintout::TextsFrom(CardText(card)));
    EXPECT_EQ(TextAt(canvas, 94, 47), nullptr);
    EXPECT_EQ(TextAt(canvas, 94, 51), nullptr);
    ASSERT_NE(TextAt(canvas, 94, 57), nullptr);
    EXPECT_EQ(TextAt(canvas, 94, 57)->text, "Stato lavori:");
    EXPECT_EQ(canvas.texts().size(), std::size(kTexts) - 2);

    card["txtIvaCliente"] = "09876543210";
    const RecordingCanvas vatOnly = Printed(WorkSheetPrintout::TextsFrom(CardText(card)));
    EXPECT_EQ(TextAt(vatOnly, 94, 47), nullptr);
    ASSERT_NE(TextAt(vatOnly, 94, 51), nullptr);
    EXPECT_EQ(TextAt(vatOnly, 94, 51)->text, "Partita IVA:      09876543210");
}

// An empty new card prints the page with its fixed texts.
TEST(WorkSheetPrintout, AnEmptyCardPrintsItsFixedTexts)
{
    FixedClock clock(QDate(2025, 12, 31), QTime(23, 59, 59));
    const RecordingCanvas canvas = Printed(WorkSheetPrintout::TextsFrom([](const QString &) { return QString(); }));
    EXPECT_EQ(canvas.calls().size(), FrameDrawings().size() + kBoxes.size() + std::size(kTexts) - 2);
    const QStringList texts = canvas.textStrings();
    for (const char *fixed :
         {"SCHEDA LAVORO N. ", "Data emissione: ", "Spettabile Cliente:", "  ", "P.I.   C.F. ", "  \u2022  ",
          "  \u2022  Tel.        ", "  \u2022  E-mail:   ", "ORE OCCORRENTI:  ", "PRODOTTO IN GARANZIA:  NO",
          "CONTO SALDATO:  NO", "Scheda di Lavoro stampata in data 31/12/2025 alle ore 23:59:59"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fixed))) << fixed;
}

// The footer is the moment of printing, not the date of issue.
TEST(WorkSheetPrintout, TheFooterTakesTheClockAsThePageIsDrawn)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    WorkSheetPrintTexts texts;
    texts.data = "01/01/2020";
    const RecordingCanvas first = Printed(texts);
    clock.set(QDateTime(QDate(2024, 11, 20), QTime(16, 45, 0)));
    const RecordingCanvas later = Printed(texts);
    ASSERT_NE(TextAt(first, 13, 257.8), nullptr);
    ASSERT_NE(TextAt(later, 13, 257.8), nullptr);
    EXPECT_EQ(TextAt(first, 13, 257.8)->text, "Scheda di Lavoro stampata in data 05/03/2024 alle ore 09:07:03");
    EXPECT_EQ(TextAt(later, 13, 257.8)->text, "Scheda di Lavoro stampata in data 20/11/2024 alle ore 16:45:00");
    EXPECT_EQ(WorkSheetPrintout::PrintedOnLine(), TextAt(later, 13, 257.8)->text);
}

// On a page of another width every position, down the page too, scales by
// the same factor; the page height plays no part.
TEST(WorkSheetPrintout, ThePageScalesWithItsWidthOnly)
{
    FixedClock clock(QDate(2024, 3, 5), QTime(9, 7, 3));
    const WorkSheetPrintTexts texts = WorkSheetPrintout::TextsFrom(CardText(kCard));
    const RecordingCanvas a4 = Printed(texts);
    const double factor = 1.37;
    const RecordingCanvas wide = Printed(texts, factor * RecordingCanvas::A4Width, 2 * RecordingCanvas::A4Height);
    ASSERT_EQ(a4.calls().size(), wide.calls().size());
    for (std::size_t i = 0; i < a4.calls().size(); ++i) {
        const Call &small = a4.calls()[i];
        const Call &large = wide.calls()[i];
        const std::string what = "drawing " + std::to_string(i) + " " + small.text.toStdString();
        EXPECT_EQ(small.op, large.op) << what;
        EXPECT_EQ(small.text, large.text) << what;
        EXPECT_NEAR(large.rect.left(), factor * small.rect.left(), 1e-6) << what;
        EXPECT_NEAR(large.rect.top(), factor * small.rect.top(), 1e-6) << what;
        if (small.op == Op::Text) {
            // A fitted text ends before the right of its box, which scales;
            // the others run to the page's edge.
            if (small.placement.shrink) {
                EXPECT_NEAR(large.rect.right(), factor * small.rect.right(), 1e-6) << what;
            } else {
                EXPECT_EQ(large.rect.right(), wide.pageWidth()) << what;
            }
            EXPECT_EQ(large.rect.bottom(), wide.pageHeight()) << what;
        } else {
            EXPECT_NEAR(large.rect.width(), factor * small.rect.width(), 1e-6) << what;
            EXPECT_NEAR(large.rect.height(), factor * small.rect.height(), 1e-6) << what;
        }
        EXPECT_EQ(small.font, large.font) << what;
    }
}
