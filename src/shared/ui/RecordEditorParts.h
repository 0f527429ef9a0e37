#pragma once

// What the source units of RecordEditor share: the shared hints of the
// commands, the navigation arrows and the light gradient.

#include "shared/ui/RecordEditor.h"

#include <QHash>
#include <QString>
#include <QStyle>

#include <span>

namespace RecordEditorParts {

// The hints every editor gives its shared commands the same way.
const QHash<QString, QString> &SharedHints();

struct NavigationButton {
    const char *name;
    const char *accessibleName;
    QStyle::StandardPixmap icon;  // beside the command column
    const char *picture;          // on a toolbar (Pictures)
    void (RecordEditor::*handler)();
};

// The arrows around the position label, in order.
std::span<const NavigationButton> Arrows();

// Puts the built editor on its light gradient (RecordEditorSpec::lightGradient).
void ShowOnLightGradient(RecordEditor &editor);

}  // namespace RecordEditorParts
