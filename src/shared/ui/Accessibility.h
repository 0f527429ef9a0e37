#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

// What assistive technology (a screen reader, an accessibility inspector)
// gets from the controls that Qt alone would expose wrongly. Each function
// marks a control; the program's own accessible interfaces, chosen by that
// mark, then answer for it.
namespace Accessibility {

// A hidden label that holds what the program remembers rather than shows: a
// caller key (lblMemory), the paths and descriptions of the attachments
// (lblFile01, lblDesc01), the computer of a document (memCodice). It is
// never shown and exposes nothing: no name, no description, no text; to a
// reader it is an empty, invisible filler. Every such label is made here.
QLabel *MemoryLabel(QWidget *parent, const QString &name, const QString &text = {});

// A label read with a caption: its accessible name is `caption`, a space
// and its text at the moment it is read, or `caption`, a space and
// `whenEmpty` while it shows nothing (`caption` alone when that is empty
// too); its value is its text as shown. Whoever writes the label (the
// editor, a calculation, a finder handing back a card), the name follows.
// The card number lblPosizione reads "Scheda 6", a document's total
// "TOTALE PREVENTIVO: 60,10".
void ReadWithCaption(QLabel &label, const QString &caption, const QString &whenEmpty);

// A combo edit (an editable combo box) announced by its accessible name,
// the label of its field, with the text it holds as its value; the edit
// inside it takes the same name. Qt on Linux announces such a combo by its
// current text alone. Called once the combo has its name.
void AnnounceByName(QComboBox &combo);

}  // namespace Accessibility
