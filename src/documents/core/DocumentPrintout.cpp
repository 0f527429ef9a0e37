#include "documents/core/DocumentPrintout.h"

#include "shared/core/TextFunctions.h"

#include <QList>

using namespace Qt::StringLiterals;
using PrintLayout::FontStyle;
using Align = TextPlacement::Align;

namespace DocumentPrintout {

namespace {

// The check boxes of the document: the exempt flags and the status, which
// the page leaves out.
bool IsFlag(const DocumentFieldGroup &group)
{
    return QLatin1StringView(group.control).startsWith("chk"_L1);
}

DocumentHeader Header(TTipoDocumento kind, const TSchedaDocumento &t)
{
    DocumentHeader h;
    h.issuer = t.Ditta;
    h.issuerStreet = t.ViaDitta;
    h.issuerTown = t.CapDitta + u' ' + t.CittaDitta + u' ' + t.ProvDitta;
    h.issuerTaxNumbers = u"P.I. "_s + t.IvaDitta + u"  C.F. "_s + t.CodFiscDitta;
    h.issuerFree1 = t.Libero01;
    h.issuerFree2 = t.Libero02;
    h.number = KindValues(kind).printedNumber + t.NumFatt;
    h.issueDate = u"Data emissione: "_s + t.Data;
    h.customerHeading = u"Spettabile"_s;
    h.customer = t.Cliente;
    h.customerStreet = t.ViaCliente;
    h.customerTown = t.CapCliente + u' ' + t.CittaCliente + u' ' + t.ProvCliente;
    h.taxCodeLabel = u"Codice fiscale: "_s;
    h.taxCode = t.CodFiscCliente;
    h.vatNumberLabel = u"Partita IVA:    "_s;
    h.vatNumber = t.IvaCliente;
    h.referenceHeading = u"Riferimenti:"_s;
    h.reference = t.Riferimenti;
    h.infoHeading1 = u"Pagamento:"_s;
    h.infoLine1 = t.Pagamento;
    h.infoHeading2 = u"Banca d'appoggio:"_s;
    h.infoLine2 = t.Banca;
    h.infoLine3 = u"IBAN: "_s + t.Iban;
    h.noteHeading = u"Note:"_s;
    h.note = t.Note;
    h.noteX = 24;
    return h;
}

// The columns of the row table: quantity, code, description, price,
// discount, amount.
constexpr double kColumns[][2] = {{12, 24}, {24, 55.5}, {55.5, 138}, {138, 155.5}, {155.5, 167}, {167, 187}};
// The cells of the totals: the five headings and values outlined, the
// last filled first.
constexpr double kTotals[][2] = {{12, 44}, {44, 57}, {57, 89}, {89, 121}, {121, 153}};
constexpr double kLastTotal[2] = {153, 187};

void FilledAndOutlined(DocumentPage &page, quint32 fill, double left, double top, double right, double bottom)
{
    page.setFill(fill);
    page.filledBox(left, top, right, bottom);
    page.setFill(CanvasColour::Black);
    page.box(left, top, right, bottom);
}

void Boxes(DocumentPage &page)
{
    for (const auto &column : kColumns) {
        page.box(column[0], 95, column[1], 100);
        page.box(column[0], 100, column[1], 222);
    }
    for (const auto &cell : kTotals)
        page.box(cell[0], 224, cell[1], 229);
    FilledAndOutlined(page, CanvasColour::Orange, kLastTotal[0], 224, kLastTotal[1], 229);
    for (const auto &cell : kTotals)
        page.box(cell[0], 229, cell[1], 236);
    FilledAndOutlined(page, CanvasColour::PeachPuff, kLastTotal[0], 229, kLastTotal[1], 236);
    // The computer data: three lines, each a full-width box and its right cell.
    for (double top : {238.0, 245.0, 252.0}) {
        page.box(12, top, 187, top + 7);
        page.box(99.5, top, 187, top + 7);
    }
}

// A text of the page: at a point, left and top aligned, running on to the
// page's edge, when x2 is 0; otherwise fitted into the room from x to x2,
// from its point, centred or right-aligned. Every value with a neighbour on
// its line has a room that ends a unit short of it: a row's texts keep
// inside their columns, a left value of the computer data before the right
// cell, a total inside its cell; a centred value's room keeps its centre.
struct PageText {
    double x;
    double y;
    QString family;
    double size;
    FontStyle style;
    QString text;
    double x2 = 0;
    Align align = Align::Left;
};

QList<PageText> Texts(TTipoDocumento kind, const TSchedaDocumento &t)
{
    constexpr FontStyle Bold = FontStyle::Bold;
    constexpr FontStyle Regular = FontStyle::Regular;
    constexpr FontStyle Italic = FontStyle::Italic;
    const QString &C = Family;
    const QString &T = DataFamily;

    QList<PageText> texts{
        {13, 96, C, 10, Bold, u"Quant."_s},
        {30, 96, C, 10, Bold, u"Codice art."_s},
        {87.2, 96, C, 10, Bold, u"Descrizione"_s},
        {141.5, 96, C, 10, Bold, u"Prezzo"_s},
        {157, 96, C, 10, Bold, u"% Sc."_s},
        {169.2, 96, C, 10, Bold, u"Imp. tot."_s},
    };
    for (int r = 0; r < kDocumentRows; ++r) {
        const double y = FirstRowY + RowStep * r;
        texts.append({12 + NeighbourGap, y, C, 9, Bold, t.Quant[r], 22, Align::Centre});
        texts.append({25, y, C, 9, Bold, t.Codice[r], 55.5 - NeighbourGap});
        texts.append({56.8, y, C, 9, Bold, t.Desc[r], 138 - NeighbourGap});
        texts.append({138 + NeighbourGap, y, C, 9, Bold, t.Prezzo[r], 154.2, Align::Right});
        texts.append({155.5 + NeighbourGap, y, C, 9, Bold, t.PercSconto[r], 165.5, Align::Centre});
        texts.append({167 + NeighbourGap, y, C, 9, Bold, t.Importo[r], 185, Align::Right});
    }
    const DocumentKindValues &values = KindValues(kind);
    texts.append({
        {15.3, 225.5, C, 9, Bold, u"TOTALE IMPONIBILE"_s},
        {46, 225.5, C, 9, Bold, u"% IVA"_s},
        {62.2, 225.5, C, 9, Bold, u"TOTALE IMPOSTA"_s},
        {91.5, 225.5, C, 9, Bold, u"TOTALE IVA INCLUSA"_s},
        {127, 225.5, C, 9, Bold, u"TOTALE ESENTE"_s},
        {values.printedTotalX, 225.5, C, 9, Bold, values.printedTotal},
        {12 + NeighbourGap, 231, C, 12, Bold, t.TotImponibile, 42, Align::Right},
        {44 + NeighbourGap, 231, C, 12, Bold, t.PercIva, 57 - NeighbourGap, Align::Centre},
        {57 + NeighbourGap, 231, C, 12, Bold, t.TotImposta, 87, Align::Right},
        {89 + NeighbourGap, 231, C, 12, Bold, t.TotIva, 119, Align::Right},
        {121 + NeighbourGap, 231, C, 12, Bold, t.TotEsente, 151, Align::Right},
        {153 + NeighbourGap, 231, C, 12, Bold, t.TotFattura, 185, Align::Right},

        {13, 238.5, T, 8, Bold, u"CODICE ARTICOLO:"_s},
        {15, 241.5, T, 8, Regular, t.MemCodice, LeftCellRight},
        {100.5, 238.5, T, 8, Bold, u"MARCA E MODELLO:"_s},
        {102.5, 241.5, T, 8, Regular, t.MemMarca},
        {13, 245.5, T, 8, Bold, u"SISTEMA OPERATIVO:"_s},
        {15, 248.5, T, 8, Regular, t.MemOS, LeftCellRight},
        {100.5, 245.5, T, 8, Bold, u"PROCESSORE:"_s},
        {102.5, 248.5, T, 8, Regular, t.MemProcessore},
        {13, 252.5, T, 8, Bold, u"RAM:"_s},
        {15, 255.5, T, 8, Regular, t.MemRAM, LeftCellRight},
        {100.5, 252.5, T, 8, Bold, u"DISCO RIGIDO:"_s},
        {102.5, 255.5, T, 8, Regular, t.MemDisco},

        {12, 261, T, 10, Italic, ClosingLines()[0]},
        {12, 266, T, 8, Italic, ClosingLines()[1]},
        {12, 270.6, T, 8, Bold, ClosingLines()[2]},
    });
    return texts;
}

}  // namespace

TSchedaDocumento TextsFrom(const ControlText &controlText)
{
    TSchedaDocumento texts;
    for (const DocumentFieldGroup &group : DocumentFieldGroups) {
        if (IsFlag(group))
            continue;
        const QString control = QString::fromLatin1(group.control);
        if (group.rows) {
            for (int row = 1; row <= kDocumentRows; ++row)
                (texts.*group.rows)[row - 1] = Trim(controlText(DocumentRowControl(control, row)));
        } else {
            texts.*group.single = Trim(controlText(control));
        }
    }
    return texts;
}

const QStringList &ClosingLines()
{
    static const QStringList lines{
        u"Tutti gli importi sono espressi in euro e decimali di euro."_s,
        u"I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
        u"l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità."_s,
        u"CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."_s,
    };
    return lines;
}

void Draw(Canvas &canvas, TTipoDocumento kind, const TSchedaDocumento &texts, const PageLogo &logo)
{
    DrawDocumentPage(canvas, {
        .family = Family,
        .logo = logo,
        .header = Header(kind, texts),
        .boxes = Boxes,
        .texts =
            [&](DocumentPage &page) {
                for (const PageText &text : Texts(kind, texts)) {
                    page.setFont(PrintLayout::Font(text.family, text.size, text.style));
                    if (text.x2 == 0)
                        page.text(text.x, text.y, text.text);
                    else
                        page.fitText(text.x, text.y, text.x2, text.text, text.align);
                }
            },
    });
}

}  // namespace DocumentPrintout
