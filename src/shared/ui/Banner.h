#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;

// The white band some windows carry across them (the banner of a list's
// results, the export window's logo and commands), and the words of its
// banner.
namespace Banner {

// A white band named `name`, its row of contents laid out in `row`.
QFrame *WhiteBand(const QString &name, QHBoxLayout *&row);

// The banner's words, imgLogo: capitals in "Verdana" 24 bold, in `colour`.
QLabel *Title(const QString &text, const QColor &colour);

}  // namespace Banner
