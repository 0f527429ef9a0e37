#pragma once

// The commands every record editor has alike: the hints of the shared
// commands and the navigation arrows around the position label.

#include "shared/ui/RecordEditor.h"

#include <QHash>
#include <QString>

#include <span>

namespace RecordEditorCommandTable {

// The hints every editor gives its shared commands the same way.
const QHash<QString, QString> &SharedHints();

struct NavigationButton {
    const char *name;
    const char *accessibleName;
    const char *picture;  // Pictures: "primo.svg"
    void (RecordEditor::*handler)();
};

// The arrows around the position label, in order.
std::span<const NavigationButton> Arrows();

}  // namespace RecordEditorCommandTable
