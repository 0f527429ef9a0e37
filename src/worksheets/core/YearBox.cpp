/*
 * Validates a year box's text and builds the path of that year's archive in the program folder.
 */
#include "worksheets/core/YearBox.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordEditorRules.h"

namespace YearBox {

bool Accepts(const QString &text)
{
    return RecordEditorRules::AcceptsYear(text);
}

std::optional<QString> ArchivePath(const QString &text, const QString &extension)
{
    // A refused text gives no path at all.
    if (!Accepts(text))
        return std::nullopt;
    return ProgramFolder::file(text + extension);
}

}  // namespace YearBox
