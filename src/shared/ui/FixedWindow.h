#pragma once

#include <Qt>

class QWidget;

// The program's fixed windows: the login and the password change, the
// about, information and help windows, the caller-key dialogs, the checkers
// and the export windows. Each has a title bar and nothing on it: the
// window's own commands are the only way to close it, so "Esci" is the one
// way out of the login.
namespace FixedWindow {

// The window flags of a fixed window of `type` (Qt::Window or Qt::Dialog): a
// title bar, no close, minimise, maximise, help or system-menu button.
Qt::WindowFlags Flags(Qt::WindowType type);

// Makes `window` a fixed window: its flags (of its own type, Qt::Window for
// a window without a parent), and a refusal of every close the window
// system asks for. A window manager that draws its buttons all the same
// (openbox ignores the hint) or closes on Alt+F4 then leaves the window
// open; close() from the window's own commands works as ever.
void Apply(QWidget &window);

}  // namespace FixedWindow
