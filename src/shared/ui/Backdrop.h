#pragma once

#include <QColor>

class QWidget;

// A window drawn on a gradient from the colour at its top edge to the colour
// at its bottom edge, whatever its size, under its controls: panels that
// fill no background of their own show it through.
namespace Backdrop {

void VerticalGradient(QWidget &window, const QColor &top, const QColor &bottom);

}  // namespace Backdrop
