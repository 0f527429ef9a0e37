#pragma once

// The commands every record editor has alike: the shared commands of the
// column or the toolbar, and the navigation arrows around the position
// label, each with everything the editors show and run of it.

#include "shared/ui/RecordEditor.h"

#include <QStringView>

#include <optional>
#include <span>

namespace RecordEditorCommandTable {

struct SharedCommandEntry {
    SharedCommand key;
    const char *name;     // "cmdNuovo"
    const char *caption;  // what announces its picture
    const char *picture;  // Pictures: "nuovo.svg"
    const char *hint;     // its text in the hint line and its tooltip, where the editor gives none
    // The editor's handler; nothing for a command each editor runs its own
    // way (Trova, Stampa, Esporta, Allega), connected with onCommand.
    void (RecordEditor::*handler)();
};

// The shared commands, one row each, in the order of SharedCommand.
std::span<const SharedCommandEntry> SharedCommands();
const SharedCommandEntry &Shared(SharedCommand command);
// The shared command named `name`; nothing for an editor's own.
std::optional<SharedCommand> SharedCommandNamed(QStringView name);

struct NavigationButton {
    const char *name;
    const char *accessibleName;
    const char *picture;  // Pictures: "primo.svg"
    const char *hint;     // unless the editor gives its own (RecordEditorSpec::hints)
    void (RecordEditor::*handler)();
};

// The arrows around the position label, in order.
std::span<const NavigationButton> Arrows();

}  // namespace RecordEditorCommandTable
