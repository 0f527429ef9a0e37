#pragma once

// What the source units of TDocumentEditor share: the names of the row and
// page controls, and the factories of the controls the header, the row
// pages and the totals are made of.

#include "documents/core/DocumentRows.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace DocumentEditorWidgets {

// The page arrows and pictures carry the page's letter: imgAvanti_A on
// page 1.
QString ArrowName(const QString &stem, int page);

// A row's control: txtQuant01.
inline QString RowName(const QString &stem, int row)
{
    return DocumentRowControl(stem, row);
}

// A caption, the label of `buddy` when there is one.
QLabel *Caption(const QString &text, QWidget *buddy = nullptr);
// A picture used as a button: flat, announced by what it does, never taking
// the focus from the field being filled. Its picture (Pictures:
// "oggi.svg") comes with ShowPictures.
QPushButton *Picture(const QString &name, const QString &picture, const QString &text);
// Gives every picture of `editor` made by Picture its picture: done when the
// editor is first shown, not when it is built.
void ShowPictures(QWidget &editor);
// A push button taken by a click, not by Tab.
QPushButton *Button(const QString &name, const QString &caption);
QLineEdit *Edit(const QString &name);

// The pixels between two controls side by side, and between a title and
// the field under it.
inline constexpr int kApart = 6;
inline constexpr int kUnderTitle = 3;
// A line of controls side by side in one cell of a grid, kApart pixels
// apart. A line takes its spacing from the grid it lies in, and a grid
// spaced differently across and down hands it none: the postcode, "Città:"
// and the town would touch.
QHBoxLayout *Line();

}  // namespace DocumentEditorWidgets
