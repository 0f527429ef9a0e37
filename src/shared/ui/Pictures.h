#pragma once

#include <QIcon>
#include <QString>

class QPushButton;

// The program's small pictures, compiled into it and named by their file
// name ("esci.svg"): the shared dialogs' pictures and those of the commands
// and arrows of the editors, the export windows, the lists and menus
// (shared/ui/pictures), and the pictures an area adds where these are (its
// own resources under the same prefix, registered by the area).
namespace Pictures {

// The resource path of a picture: ":/dialogs/esci.svg".
QString path(const QString &name);

// The picture as an icon, the shared pictures registered first. Loading a
// picture costs a little: a window loads its own when it is first shown.
QIcon icon(const QString &name);

// Registers the shared pictures, once; the resources of a static library
// are registered by its own code.
void registerShared();

// A picture used as a button: flat, without words, the picture `size`
// pixels square, announced by `text`, which is also its tooltip. It never
// takes the focus, so a field being typed in keeps it; the field's exit
// rule runs all the same before the command, as leaving the field would
// run it (FieldBehaviour::commitOnPress). An empty `picture`
// leaves the picture to come later, when the window is first shown.
QPushButton *button(const QString &name, const QString &picture, const QString &text, int size);

}  // namespace Pictures
