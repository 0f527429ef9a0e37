#pragma once

#include "shared/core/DocumentPageLayout.h"
#include "support/PdfPage.h"
#include "support/RecordingCanvas.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

// What the tests of the work sheet and document pages check on the
// recording canvas, in page units (the A4 width of the canvas / 200.5).

// A drawing other than a text: an image, an outlined or a filled box, with
// the fill colour in force.
struct ExpectedDrawing {
    RecordingCanvas::Call::Op op;
    double left, top, right, bottom;
    quint32 fill = CanvasColour::Black;
};

// A logo of the size the logo window advises, 297 x 184 pixels.
PageLogo AdvisedLogo();

// The page frame as drawn with that logo: the logo fitted into its box, the
// outer frame, the title box filled peach puff then outlined, the
// information box, the separator.
const std::vector<ExpectedDrawing> &FrameDrawings();

// Checks the drawings of the canvas from `first` on against `expected`, in
// order, each on the first page.
void ExpectDrawings(const RecordingCanvas &canvas, std::size_t first, const std::vector<ExpectedDrawing> &expected);

// The text drawn from the point (x, y); nullptr when none is.
const RecordingCanvas::Call *TextAt(const RecordingCanvas &canvas, double x, double y);

// A fitted text as the page's layout draws it, in page units: its text,
// the left of its room (its point, for a text from its point), its top, its
// size, the right of its room, and how it stands in the room.
struct FittedLine {
    QString text;
    double x, y, size, right;
    TextPlacement::Align align = TextPlacement::Align::Left;
};
// The fitted texts, not blank, a recording of the page drew with their tops
// from `top` to `bottom`, in drawing order.
QList<FittedLine> FittedLines(const RecordingCanvas &recording, double top, double bottom);
// Those of the header, above the body.
QList<FittedLine> HeaderLines(const RecordingCanvas &recording);

// Each line stands on the printed page whole: all its words, in order, in
// its room, at its size or smaller, ending before its right. `cut` names
// the lines left out, too long to fit even at six points, by the start of
// their texts.
void ExpectWholeLines(const PdfPage &pdf, const QList<FittedLine> &lines, const QStringList &cut = {});

// Every word of the printed page that stands on the line of one of `lines`
// and reaches into its room lies inside the room: nothing of the value runs
// over the room's sides towards its neighbours.
void ExpectWordsInTheirRooms(const PdfPage &pdf, const QList<FittedLine> &lines);

// A value of the page and the nearest x further right on its line where
// another text or a box's side stands, in page units.
struct ValueNeighbour {
    QString text;
    double x, y;
    double neighbour;
};

// The values of a page are the texts a page of full values draws otherwise
// than a page of blank ones at the same place. Each value that has a
// neighbour further right on its line, another text or a box's side, is
// fitted into a room that ends before the neighbour; a centred or
// right-aligned value's room also begins after the nearest box side or
// fitted text to its left. A value from its point may run on past the
// right side of its own box, as the long values of the page do; a centred
// or right-aligned one keeps inside its cell. Returns the values that have
// a neighbour, with it.
std::vector<ValueNeighbour> ExpectValuesShortOfTheirNeighbours(const RecordingCanvas &blank,
                                                               const RecordingCanvas &full);

// A value of a shop in wide capitals (W and M: a company's name and
// address, tax numbers, a device and its repair), as long as its field
// allows: the words the control takes, repeated as need be and cut at the
// length, with no blank at either end.
QString WideValue(const QString &control, int length);
