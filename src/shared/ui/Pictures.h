#pragma once

#include <QIcon>
#include <QString>

// The program's small pictures, compiled into it and named by their file
// name ("esci.svg"): the shared dialogs' pictures and those of the commands
// and arrows of the editors' toolbars and the export windows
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

}  // namespace Pictures
