#pragma once

#include <QFont>
#include <QStringList>

// A font of the program's windows. Sizes are in pixels (1/96 inch), as the
// windows give them. The Windows faces are not installed on every desktop:
// each family list ends in a free face of like shape and width, and the
// font takes the first face of the list that is installed (the whole list,
// left to Qt's own substitution, when none is).
QFont WindowFont(const QStringList &families, int pixelSize, bool bold = false);

// The families a font is given from such a list: the first installed face
// alone, or the whole list when none is installed.
QStringList InstalledFace(const QStringList &families);

// The program's "Verdana": Verdana where it is installed, else DejaVu Sans,
// a face of like shape and width, or Liberation Sans.
QFont VerdanaFont(int pixelSize, bool bold = false);
