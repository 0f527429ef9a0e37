#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QWidget;

// Two controls of a window that a user sees crowded: a label, a text field,
// a combo edit or a button touching or overlapping another, as the window
// lays them out.
struct CrowdedPair {
    QString first;   // "txtCapDitta", or a caption as "label «Città:»"
    QString second;
    QRect firstAt;   // in the window's coordinates
    QRect secondAt;
    int gap = 0;     // the pixels between them; negative where they overlap
};

std::string Describe(const CrowdedPair &pair);

// The controls of `area` that stand closer than `least` pixels to one of
// their neighbours. The controls are the visible labels that show a text or
// a picture, text fields, combo edits and buttons (check boxes and pictures
// used as buttons too); a control inside another (a combo's own line edit)
// counts as that one. Two controls are neighbours when no `least` pixels
// lie between them across or down: side by side on a line, their upright
// extents overlap and at most `least` - 1 pixels part them across; one
// above the other, likewise down. Nothing is listed by hand: the pairs come
// from where the controls are.
std::vector<CrowdedPair> CrowdedControls(QWidget &area, int least = 3);
