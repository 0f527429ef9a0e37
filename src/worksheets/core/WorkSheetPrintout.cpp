/*
 * Turns the editor's control texts into a WorkSheetPrintTexts and draws one page from it.
 * TextsFrom reads each control through the callback and trims its text. Draw hands
 * DrawDocumentPage the font family, the logo, the header built by Header, the Boxes function and a
 * lambda that places each BodyText. Boxes and BodyTexts share one set of coordinates: each section
 * band is 7 high, its title sits 1.5 below the band's top, and each value sits 2 right of its
 * caption and 3 below it.
 */
#include "worksheets/core/WorkSheetPrintout.h"

#include "shared/core/Clock.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/TextFunctions.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;
using PrintLayout::FontStyle;

namespace WorkSheetPrintout {

namespace {

// Pairs a control name with a member of WorkSheetPrintTexts, so that TextsFrom can fill the texts
// in one loop.
struct TextControl {
    const char *name;
    QString WorkSheetPrintTexts::*text;
};

using W = WorkSheetPrintTexts;
// The 37 rows cover each QString member of WorkSheetPrintTexts once. The two check boxes are read
// separately.
const TextControl kTextControls[] = {
    {"txtDitta", &W::ditta},
    {"txtViaDitta", &W::viaDitta},
    {"txtCapDitta", &W::capDitta},
    {"txtCittaDitta", &W::cittaDitta},
    {"txtProvDitta", &W::provDitta},
    {"txtIvaDitta", &W::ivaDitta},
    {"txtCodFiscDitta", &W::codFiscDitta},
    {"txtLibero01", &W::libero01},
    {"txtLibero02", &W::libero02},
    {"txtCliente", &W::cliente},
    {"txtViaCliente", &W::viaCliente},
    {"txtCapCliente", &W::capCliente},
    {"txtCittaCliente", &W::cittaCliente},
    {"txtProvCliente", &W::provCliente},
    {"txtIvaCliente", &W::ivaCliente},
    {"txtCodFiscCliente", &W::codFiscCliente},
    {"txtRecapito", &W::recapito},
    {"txtEmail", &W::email},
    {"txtNumScheda", &W::numScheda},
    {"txtData", &W::data},
    {"txtPagamento", &W::pagamento},
    {"txtStato", &W::stato},
    {"txtFattura", &W::fattura},
    {"txtCodice", &W::codice},
    {"txtMarca", &W::marca},
    {"txtOS", &W::os},
    {"txtProcessore", &W::processore},
    {"txtRAM", &W::ram},
    {"txtDisco", &W::disco},
    {"txtAccessori", &W::accessori},
    {"txtGuasto", &W::guasto},
    {"txtDati", &W::dati},
    {"txtSoftware", &W::software},
    {"txtPassword", &W::password},
    {"txtIntervento", &W::intervento},
    {"txtOre", &W::ore},
    {"txtRicambi", &W::ricambi},
};

// Two blanks, a bullet and two blanks, put before each list line of the header.
const QString kBullet = u"  \u2022  "_s;

// Builds the header from the issuer, sheet and customer texts, with fixed captions put in front of
// the values.
DocumentHeader Header(const WorkSheetPrintTexts &t)
{
    DocumentHeader h;
    h.issuer = t.ditta;
    h.issuerStreet = t.viaDitta;
    // The three parts are joined by single blanks even when some are empty, so an empty CAP leaves
    // a leading blank in the town line.
    h.issuerTown = t.capDitta + u' ' + t.cittaDitta + u' ' + t.provDitta;
    // The labels are printed even when both numbers are empty.
    h.issuerTaxNumbers = u"P.I. "_s + t.ivaDitta + u"  C.F. "_s + t.codFiscDitta;
    h.issuerFree1 = t.libero01;
    h.issuerFree2 = t.libero02;
    h.number = u"SCHEDA LAVORO N. "_s + t.numScheda;
    h.issueDate = u"Data emissione: "_s + t.data;
    h.customerHeading = u"Spettabile Cliente:"_s;
    h.customer = t.cliente;
    h.customerStreet = t.viaCliente;
    h.customerTown = t.capCliente + u' ' + t.cittaCliente + u' ' + t.provCliente;
    h.taxCodeLabel = u"Codice fiscale:  "_s;
    h.taxCode = t.codFiscCliente;
    h.vatNumberLabel = u"Partita IVA:      "_s;
    h.vatNumber = t.ivaCliente;
    h.referenceHeading = u"Stato lavori:"_s;
    h.reference = kBullet + t.stato;
    h.infoHeading1 = u"Pagamento:"_s;
    h.infoLine1 = kBullet + t.pagamento;
    h.infoHeading2 = u"Recapiti Cliente:"_s;
    h.infoLine2 = kBullet + u"Tel.        "_s + t.recapito;
    h.infoLine3 = kBullet + u"E-mail:   "_s + t.email;
    h.noteHeading = u"Estremi ricevuta o fattura:"_s;
    h.note = t.fattura;
    h.noteX = 50;
    return h;
}

// Each section is a band filled orange under its title, outlined in black,
// then its rows.
void Band(DocumentPage &page, double top)
{
    // The band is filled orange first. The fill is then set back to black before the outline, so
    // later drawing is not done in orange.
    page.setFill(CanvasColour::Orange);
    page.filledBox(12, top, 187, top + 7);
    page.setFill(CanvasColour::Black);
    page.box(12, top, 187, top + 7);
}

// Bands at 96, 133 and 170 each run to 7 below their top. Their rows follow in steps of 7. The
// device rows at 103, 110 and 117 are split by a right cell from 99.5, and the second request row
// at 161 is split the same way for the signature.
void Boxes(DocumentPage &page)
{
    // The device
    Band(page, 96);
    for (double top : {103.0, 110.0, 117.0}) {
        page.box(12, top, 187, top + 7);
        page.box(99.5, top, 187, top + 7);
    }
    page.box(12, 124, 187, 131);

    // The request
    Band(page, 133);
    for (double top : {140.0, 147.0, 154.0, 161.0})
        page.box(12, top, 187, top + 7);
    page.box(99.5, 161, 187, 168);

    // The repair
    Band(page, 170);
    page.box(12, 177, 187, 184);
    page.box(12, 184, 187, 191);

    // Hours, warranty and payment
    page.box(12, 193, 187, 200);
    // The splits at 70 and 128 are the same x values that BodyTexts fits the hours and the
    // warranty before.
    page.box(70, 193, 187, 200);
    page.box(128, 193, 187, 200);

    page.box(12, 256, 187, 263);  // the footer
    page.box(12, 202, 187, 227);  // the conditions
    // Both signature lines run at 247, under the labels printed at 234.5 from x 13 and x 120.
    page.line(13, 80, 247);       // the shop's stamp and signature
    page.line(120, 187, 247);     // the customer's signature
}

// A text of the body at its point. A value that meets a neighbour further
// right on its line, another text or the left side of a box, is fitted
// before it: the hours before the warranty's box, the warranty before the
// payment's, a value of a left cell of the device lines, and the power-on
// password, before the right cell. The other values have only the side of
// their own box to their right, and run on to the page's edge.
struct BodyText {
    double x;
    double y;
    double size;
    FontStyle style;
    QString text;
    double right = 0;  // the x it is fitted before; 0: runs on
};

// Lists every text of the body in drawing order. Each entry carries its own size and style, so the
// order only matters where texts overlap.
QList<BodyText> BodyTexts(const WorkSheetPrintTexts &t)
{
    constexpr FontStyle Bold = FontStyle::Bold;
    constexpr FontStyle Regular = FontStyle::Regular;
    constexpr FontStyle Italic = FontStyle::Italic;
    // The page prints "SI'" and "NO". The check boxes themselves are read through YesNo::Si.
    const auto yesNo = [](bool yes) { return yes ? u"SI'"_s : u"NO"_s; };

    QList<BodyText> texts{
        {13, 97.5, 12, Bold, u"DATI DISPOSITIVO"_s},
        {13, 103.5, 8, Bold, u"CODICE ARTICOLO:"_s},
        {15, 106.5, 8, Regular, t.codice, LeftCellRight},
        {100.5, 103.5, 8, Bold, u"MARCA E MODELLO:"_s},
        {102.5, 106.5, 8, Regular, t.marca},
        {13, 110.5, 8, Bold, u"SISTEMA OPERATIVO:"_s},
        {15, 113.5, 8, Regular, t.os, LeftCellRight},
        {100.5, 110.5, 8, Bold, u"PROCESSORE:"_s},
        {102.5, 113.5, 8, Regular, t.processore},
        {13, 117.5, 8, Bold, u"RAM:"_s},
        {15, 120.5, 8, Regular, t.ram, LeftCellRight},
        {100.5, 117.5, 8, Bold, u"DISCO RIGIDO:"_s},
        {102.5, 120.5, 8, Regular, t.disco},
        {13, 124.5, 8, Bold, u"ACCESSORI:"_s},
        {15, 127.5, 8, Regular, t.accessori},

        {13, 134.5, 12, Bold, u"INTERVENTO RICHIESTO DAL CLIENTE"_s},
        {13, 140.5, 8, Bold, u"GUASTO DA RIPARARE:"_s},
        {15, 143.5, 8, Regular, t.guasto},
        {13, 147.5, 8, Bold, u"DATI DA SALVARE:"_s},
        {15, 150.5, 8, Regular, t.dati},
        {13, 154.5, 8, Bold, u"SOFTWARE DA REINSTALLARE:"_s},
        {15, 157.5, 8, Regular, t.software},
        {13, 161.5, 8, Bold, u"PASSWORD ALL'ACCENSIONE:"_s},
        {15, 164.5, 8, Regular, t.password, LeftCellRight},
        {100.5, 161.5, 8, Bold, u"FIRMA DEL CLIENTE PER CONFERMA:"_s},

        {13, 171.5, 12, Bold, u"DETTAGLI RIPARAZIONE"_s},
        {13, 177.5, 8, Bold, u"INTERVENTO TECNICO ESEGUITO:"_s},
        {15, 180.5, 8, Regular, t.intervento},
        {13, 184.5, 8, Bold, u"RICAMBI SOSTITUITI:"_s},
        {15, 187.5, 8, Regular, t.ricambi},

        {13, 194.5, 12, Regular, u"ORE OCCORRENTI:  "_s + t.ore, 70 - NeighbourGap},
        {71, 194.5, 12, Regular, u"PRODOTTO IN GARANZIA:  "_s + yesNo(t.garanzia), 128 - NeighbourGap},
        {129, 194.5, 12, Regular, u"CONTO SALDATO:  "_s + yesNo(t.saldato)},

        {13, 202.5, 8, Bold, u"CONDIZIONI PER IL SERVIZIO DI RIPARAZIONE:"_s},
    };
    // The seven condition lines go from 205.5 in steps of 3, so the last one is at 205.5 + 6 × 3 =
    // 223.5, inside the conditions box that runs from 202 to 227.
    double y = 205.5;
    for (const QString &line : ConditionLines()) {
        texts.append({15, y, 8, Regular, line});
        y += 3;
    }
    texts.append({13, 234.5, 10, Bold, u"TIMBRO E FIRMA DELLA DITTA"_s});
    texts.append({120, 234.5, 10, Bold, u"FIRMA DEL CLIENTE PER ACCETTAZIONE"_s});
    // The printed-on line sits in the footer box, 256 to 263. The two privacy lines follow below
    // that box.
    texts.append({13, 257.8, 12, Bold, PrintedOnLine()});
    // Relies on PrivacyLines holding exactly these two lines.
    texts.append({12, 264.8, 10, Italic, PrivacyLines()[0]});
    texts.append({12, 268.5, 10, Italic, PrivacyLines()[1]});
    return texts;
}

}  // namespace

// Calls controlText once for each of the 37 text controls and then once for each of the two check
// boxes. A check box is false for any trimmed text other than YesNo::Si, including empty text.
WorkSheetPrintTexts TextsFrom(const ControlText &controlText)
{
    WorkSheetPrintTexts texts;
    for (const TextControl &control : kTextControls)
        texts.*control.text = Trim(controlText(QString::fromLatin1(control.name)));
    texts.garanzia = Trim(controlText(u"chkGaranzia"_s)) == YesNo::Si;
    texts.saldato = Trim(controlText(u"chkSaldato"_s)) == YesNo::Si;
    return texts;
}

QString PrintedOnLine()
{
    // Reads the clock on each call, so the time printed is the time the body texts are built.
    return u"Scheda di Lavoro stampata in data "_s + Clock::todayText() + u" alle ore "_s + Clock::timeText();
}

const QStringList &ConditionLines()
{
    // Built once. Adjacent literals are joined at compile time, so each element is one printed
    // line, and the line breaks are fixed here.
    static const QStringList lines{
        u"La presente Scheda di Lavoro è stampata in duplice copia di cui una è rilasciata al Cliente "
        u"nel momento in cui la Ditta prende in consegna il dispositivo da riparare. La Ditta"_s,
        u"si impegna ad aggiornare la Scheda nelle diverse fasi dell'intervento di riparazione e il "
        u"Cliente potrà richiederne in qualsiasi momento una nuova copia cartacea o digitale per"_s,
        u"essere informato sullo stato dei lavori. I costi relativi al servizio prestato, coperti o meno "
        u"da garanzia, sono indicati nel preventivo già fornito al Cliente. Il Cliente è tenuto"_s,
        u"a verificare l'esattezza dei dati riportati nella Scheda e ad apporre due firme negli appositi "
        u"spazi su entrambe le copie cartacee a conferma dell'intervento tecnico da lui"_s,
        u"richiesto e quale accettazione delle presenti condizioni per il servizio di riparazione. A "
        u"conclusione dei lavori, la Scheda sarà nuovamente stampata in duplice copia di cui"_s,
        u"una sarà rilasciata al Cliente con i dettagli relativi all'intervento tecnico eseguito e agli "
        u"eventuali ricambi sostituiti. La data di emissione si riferisce alla prima registrazione"_s,
        u"della Scheda in archivio mentre la data della stampa corrente è quella riportata in calce al "
        u"documento."_s,
    };
    return lines;
}

const QStringList &PrivacyLines()
{
    static const QStringList lines{
        u"I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
        u"l'erogazione del servizio e non saranno forniti a terzi"_s,
        u"o utilizzati per l'invio di pubblicità."_s,
    };
    return lines;
}

void Draw(Canvas &canvas, const WorkSheetPrintTexts &texts, const PageLogo &logo)
{
    // The texts lambda captures texts by reference, so it can only be run while Draw is running.
    DrawDocumentPage(canvas, {
        .family = Family,
        .logo = logo,
        .header = Header(texts),
        .boxes = Boxes,
        .texts =
            [&texts](DocumentPage &page) {
                // BodyTexts is rebuilt each time the lambda runs, so the printed-on time is taken
                // while the page is drawn.
                for (const BodyText &text : BodyTexts(texts)) {
                    page.setFont(PrintLayout::Font(Family, text.size, text.style));
                    // A right limit of 0 prints the text as it is. Any other value fits the text
                    // before that x.
                    if (text.right == 0)
                        page.text(text.x, text.y, text.text);
                    else
                        page.fitText(text.x, text.y, text.right, text.text);
                }
            },
    });
}

}  // namespace WorkSheetPrintout
