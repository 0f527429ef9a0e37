#pragma once

#include "shared/core/Canvas.h"
#include "shared/core/ListPrintLayout.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// The page of the work sheet and of the quotes, invoices and receipts: one
// upright page per copy, laid out in page units, under one frame (logo,
// outer frame, title box, information box, separator) and one header.

// The texts of the controls of the window a printout prints from, by control
// name ("txtCliente"); a check box reads "Sì" or "No".
using ControlText = std::function<QString(const QString &controlName)>;

// The company logo as a page draws it: the picture's encoded bytes (BMP,
// PNG) and its size in pixels. No bytes, or no size, draw no logo.
struct PageLogo {
    QByteArray encoded;
    QSize pixels;
};

// A canvas measured in page units. The unit u is the page width divided by
// 200.5, taken once when the page is made; a point (x, y) is x·u across and
// y·u down from the top left corner of the printable area, fractions kept.
// On an A4 page with 4.75 mm margins u is 1 mm. A box is given as (left,
// top)-(right, bottom).
class DocumentPage {
public:
    static constexpr double UnitsAcross = 200.5;

    explicit DocumentPage(Canvas &canvas);

    double unit() const { return m_unit; }
    Canvas &canvas() const { return m_canvas; }

    // The colour of texts and filled boxes (CanvasColour), solid.
    void setFill(quint32 argb);
    void setFont(const CanvasFont &font);

    // A text with its top left corner at (x, y), in a rectangle running to
    // the page's right and bottom edges: on one line, never wrapped, cut
    // only by the edge of the page.
    void text(double x, double y, const QString &text);
    // A text with its top at y, on one line, fitted into the room from x to
    // `right`: from its left corner at x, centred between them or
    // right-aligned at `right`. A text too wide for the room is drawn
    // smaller, the largest size at which it fits whole, its baseline and
    // its alignment kept; one that does not fit even at the smallest size
    // is drawn at that size and cut, only the characters that fit whole in
    // the room drawn.
    void fitText(double x, double y, double right, const QString &text,
                 TextPlacement::Align align = TextPlacement::Align::Left);

    // A box outlined with the canvas's thin black line.
    void box(double left, double top, double right, double bottom);
    // A box filled with the fill colour.
    void filledBox(double left, double top, double right, double bottom);
    // A line from x1 to x2 at y: a filled box 0.1 high.
    void line(double x1, double x2, double y);

    // The whole logo fitted into the box, its proportions kept, at the box's
    // top left corner.
    void logo(const PageLogo &logo, double left, double top, double right, double bottom);

private:
    QRectF rect(double left, double top, double right, double bottom) const;

    Canvas &m_canvas;
    double m_unit;
};

// The texts of the page header, each drawn at its own place in the printout's
// family: the issuer block at the top left under the logo, the number and
// date in the title box, the customer block at the right, the information
// box, and the note below the separator. Each printout fills them with its
// own words and the values of its window.
struct DocumentHeader {
    QString issuer;            // (12,64) 12 bold
    QString issuerStreet;      // (12,68) 12 bold
    QString issuerTown;        // (12,72) 12 bold
    QString issuerTaxNumbers;  // (12,76) 12 bold
    QString issuerFree1;       // (12,80) 12
    QString issuerFree2;       // (12,84) 12
    QString number;            // (96,15) 12 bold
    QString issueDate;         // (96,20) 12 bold
    QString customerHeading;   // (94,29) 12
    QString customer;          // (94,33) 12 bold
    QString customerStreet;    // (94,37) 12 bold
    QString customerTown;      // (94,41) 12 bold
    // (94,47) 12 and (94,51) 12: each label and its value, only for a value
    // that is not empty; the lines around keep their places.
    QString taxCodeLabel;
    QString taxCode;
    QString vatNumberLabel;
    QString vatNumber;
    QString referenceHeading;  // (94,57) 12 bold
    QString reference;         // (94,61) 12
    QString infoHeading1;      // (96,69) 10 bold
    QString infoLine1;         // (96,72) 10
    QString infoHeading2;      // (96,76) 10 bold
    QString infoLine2;         // (96,79) 10
    QString infoLine3;         // (96,82) 10
    QString noteHeading;       // (12,90.5) 10 bold
    QString note;              // (noteX,90.5) 10
    double noteX = 0;
};

// One place of the header: its point, size and style, and the x its text is
// fitted before. Every header text stays inside its own box, whole at its
// own size or smaller however long the value its field holds: the issuer
// block ends a unit before the information box, the texts of the title box,
// the customer block, the information box and the note line a unit before
// the right side of the boxes (187).
struct HeaderSlot {
    double x;
    double y;
    double size;
    PrintLayout::FontStyle style;
    double right;
};

// A text fitted before a neighbour on its line, another text or the side of
// a box, ends this far short of it.
inline constexpr double NeighbourGap = 1;

// Where the header's texts end: the issuer block's, before the information
// box, and all the others', before the right side of the boxes.
inline constexpr double IssuerRight = 94 - NeighbourGap;
inline constexpr double HeaderRight = 187 - NeighbourGap;

// The lines of computer data of both pages are split at 99.5 into two
// cells, each a label over its value: a value of the left cell ends before
// the right cell, where the other value stands on the same line.
inline constexpr double LeftCellRight = 99.5 - NeighbourGap;

// The 23 places of the header, in drawing order; the note value's x is the
// printout's own (DocumentHeader::noteX) and is 0 here.
const QList<HeaderSlot> &HeaderSlots();

// The frame, drawn first on every page, in this order: fill black; the logo
// into (12,12)-(90,60); the family at size 12 bold; the outer frame
// (10,10)-(189,274); the title box (94,12)-(187,26) filled peach puff, then
// outlined in black; the information box (94,67)-(187,87); the separator, a
// black line from 12 to 187 at y 89.
void DrawPageFrame(DocumentPage &page, const QString &family, const PageLogo &logo);

// The header texts at their places, in the order of HeaderSlots(), each
// fitted before its place's right.
void DrawHeaderTexts(DocumentPage &page, const QString &family, const DocumentHeader &header);

// A whole page: the frame, the printout's own boxes, the header texts, then
// the printout's own texts.
struct DocumentPageContent {
    QString family;
    PageLogo logo;
    DocumentHeader header;
    std::function<void(DocumentPage &)> boxes;
    std::function<void(DocumentPage &)> texts;
};

void DrawDocumentPage(Canvas &canvas, const DocumentPageContent &content);
