/*
 * Draws a document page on a Canvas in units of pageWidth / UnitsAcross. DocumentPage converts
 * unit coordinates to canvas rectangles and forwards the drawing calls. DrawDocumentPage runs a
 * fixed order: the frame, the caller's boxes, the header texts, then the caller's texts, so later
 * texts lie over earlier fills. The header texts come from one static table pairing each
 * HeaderSlot with a DocumentHeader member, and HeaderSlots exposes those slots in the same order.
 */
#include "shared/core/DocumentPageLayout.h"

#include <algorithm>
#include <array>

using PrintLayout::FontStyle;

// m_unit is taken once from the page width, so every later coordinate scales with it.
DocumentPage::DocumentPage(Canvas &canvas) : m_canvas(canvas), m_unit(canvas.pageWidth() / UnitsAcross) {}

void DocumentPage::setFill(quint32 argb)
{
    m_canvas.setFillColour(argb);
}

void DocumentPage::setFont(const CanvasFont &font)
{
    m_canvas.setFont(font);
}

QRectF DocumentPage::rect(double left, double top, double right, double bottom) const
{
    return QRectF(QPointF(left * m_unit, top * m_unit), QPointF(right * m_unit, bottom * m_unit));
}

void DocumentPage::text(double x, double y, const QString &text)
{
    const QPointF at(x * m_unit, y * m_unit);
    // The box runs from the point to the page's bottom-right corner, with no cutting or shrinking.
    m_canvas.drawText(QRectF(at, QPointF(m_canvas.pageWidth(), m_canvas.pageHeight())), text);
}

void DocumentPage::fitText(double x, double y, double right, const QString &text, TextPlacement::Align align)
{
    const QRectF room(QPointF(x * m_unit, y * m_unit), QPointF(right * m_unit, m_canvas.pageHeight()));
    // Cut and shrink keep the text between x and right, and the box reaches down to the page
    // bottom.
    m_canvas.drawText(room, text, {.align = align, .cut = true, .shrink = true});
}

void DocumentPage::box(double left, double top, double right, double bottom)
{
    m_canvas.drawRect(rect(left, top, right, bottom));
}

void DocumentPage::filledBox(double left, double top, double right, double bottom)
{
    m_canvas.fillRect(rect(left, top, right, bottom));
}

void DocumentPage::line(double x1, double x2, double y)
{
    // A rule is a filled box 0.1 units high, drawn in the current fill colour.
    filledBox(x1, y, x2, y + 0.1);
}

void DocumentPage::logo(const PageLogo &logo, double left, double top, double right, double bottom)
{
    // Nothing is drawn when either the encoded data or the pixels are empty.
    if (logo.encoded.isEmpty() || logo.pixels.isEmpty())
        return;
    const double width = right - left;
    const double height = bottom - top;
    // The smaller ratio keeps the aspect ratio: a 200×100 logo in a 78×48 box scales by 0.39,
    // giving 78×39 units anchored at the top-left.
    const double scale = std::min(width / logo.pixels.width(), height / logo.pixels.height());
    m_canvas.drawImageData(rect(left, top, left + logo.pixels.width() * scale, top + logo.pixels.height() * scale),
                           logo.encoded);
}

namespace {

// The header places with the text each one takes.
struct HeaderPlace {
    HeaderSlot slot;
    // Pointers to DocumentHeader members let one loop read every field.
    QString DocumentHeader::*text;
    // A label drawn before the text, and only when the text is not empty.
    QString DocumentHeader::*label = nullptr;
};

const std::array<HeaderPlace, 23> &HeaderPlaces()
{
    constexpr FontStyle Bold = FontStyle::Bold;
    constexpr FontStyle Regular = FontStyle::Regular;
    using H = DocumentHeader;
    static const std::array<HeaderPlace, 23> places{{
        {{12, 64, 12, Bold, IssuerRight}, &H::issuer},
        {{12, 68, 12, Bold, IssuerRight}, &H::issuerStreet},
        {{12, 72, 12, Bold, IssuerRight}, &H::issuerTown},
        {{12, 76, 12, Bold, IssuerRight}, &H::issuerTaxNumbers},
        {{12, 80, 12, Regular, IssuerRight}, &H::issuerFree1},
        {{12, 84, 12, Regular, IssuerRight}, &H::issuerFree2},
        {{96, 15, 12, Bold, HeaderRight}, &H::number},
        {{96, 20, 12, Bold, HeaderRight}, &H::issueDate},
        {{94, 29, 12, Regular, HeaderRight}, &H::customerHeading},
        {{94, 33, 12, Bold, HeaderRight}, &H::customer},
        {{94, 37, 12, Bold, HeaderRight}, &H::customerStreet},
        {{94, 41, 12, Bold, HeaderRight}, &H::customerTown},
        {{94, 47, 12, Regular, HeaderRight}, &H::taxCode, &H::taxCodeLabel},
        {{94, 51, 12, Regular, HeaderRight}, &H::vatNumber, &H::vatNumberLabel},
        {{94, 57, 12, Bold, HeaderRight}, &H::referenceHeading},
        {{94, 61, 12, Regular, HeaderRight}, &H::reference},
        {{96, 69, 10, Bold, HeaderRight}, &H::infoHeading1},
        {{96, 72, 10, Regular, HeaderRight}, &H::infoLine1},
        {{96, 76, 10, Bold, HeaderRight}, &H::infoHeading2},
        {{96, 79, 10, Regular, HeaderRight}, &H::infoLine2},
        {{96, 82, 10, Regular, HeaderRight}, &H::infoLine3},
        {{12, 90.5, 10, Bold, HeaderRight}, &H::noteHeading},
        {{0, 90.5, 10, Regular, HeaderRight}, &H::note},  // at the printout's noteX
    }};
    return places;
}

}  // namespace

const QList<HeaderSlot> &HeaderSlots()
{
    // Built once, on the first call, in the table's order.
    static const QList<HeaderSlot> all = [] {
        QList<HeaderSlot> list;
        for (const HeaderPlace &place : HeaderPlaces())
            list.append(place.slot);
        return list;
    }();
    return all;
}

void DrawPageFrame(DocumentPage &page, const QString &family, const PageLogo &logo)
{
    page.setFill(CanvasColour::Black);
    page.logo(logo, 12, 12, 90, 60);
    page.setFont(PrintLayout::Font(family, 12, FontStyle::Bold));
    page.box(10, 10, 189, 274);
    // The peach fill goes first so that the black outline drawn next stays visible over its edge.
    page.setFill(CanvasColour::PeachPuff);
    page.filledBox(94, 12, 187, 26);
    page.setFill(CanvasColour::Black);
    page.box(94, 12, 187, 26);
    page.box(94, 67, 187, 87);
    // The frame ends with a black fill and the bold 12 font set, which the boxes callback
    // inherits.
    page.line(12, 187, 89);
}

void DrawHeaderTexts(DocumentPage &page, const QString &family, const DocumentHeader &header)
{
    for (const HeaderPlace &place : HeaderPlaces()) {
        QString text = header.*place.text;
        if (place.label) {
            // A labelled place with empty text is skipped entirely, while an unlabelled place is
            // drawn even when empty.
            if (text.isEmpty())
                continue;
            text.prepend(header.*place.label);
        }
        // The note's x comes from the header, not from the table.
        const double x = place.text == &DocumentHeader::note ? header.noteX : place.slot.x;
        page.setFont(PrintLayout::Font(family, place.slot.size, place.slot.style));
        page.fitText(x, place.slot.y, place.slot.right, text);
    }
}

void DrawDocumentPage(Canvas &canvas, const DocumentPageContent &content)
{
    DocumentPage page(canvas);
    DrawPageFrame(page, content.family, content.logo);
    // Both callbacks are optional, and an empty one is skipped.
    if (content.boxes)
        content.boxes(page);
    DrawHeaderTexts(page, content.family, content.header);
    if (content.texts)
        content.texts(page);
}
