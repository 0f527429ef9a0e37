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

// A header text as the page's layout draws it, in page units: its text, its
// top left corner, its size, and the x it is fitted before.
struct HeaderLine {
    QString text;
    double x, y, size, right;
};
// The header texts a recording of the page drew, in drawing order.
QList<HeaderLine> HeaderLines(const RecordingCanvas &recording);

// Each header line stands on the printed page whole: all its words, in
// order, at its place, at its size or smaller, ending before its right.
// `cut` names the lines left out, too long to fit even at six points, by
// the start of their texts.
void ExpectWholeHeaderLines(const PdfPage &pdf, const QList<HeaderLine> &lines, const QStringList &cut = {});

// A header value of a shop in wide capitals (W and M, a company's name and
// address, tax numbers), as long as its field allows: the words the control
// takes, repeated as need be and cut at the length, with no blank at either
// end.
QString WideHeaderValue(const QString &control, int length);
