#pragma once

#include <QStringList>

// The names of the global windows on screen, in the order they were created
// ("frmAvvio"): after a click, the window the user sees.
QStringList VisibleGlobals();
