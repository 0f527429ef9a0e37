#pragma once

#include "shared/core/DocumentPageLayout.h"
#include "support/RecordingCanvas.h"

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
