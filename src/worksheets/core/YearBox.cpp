#include "worksheets/core/YearBox.h"

#include "shared/core/ProgramFolder.h"

#include <algorithm>

namespace YearBox {

bool Accepts(const QString &text)
{
    return text.size() == 4
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> ArchivePath(const QString &text, const QString &extension)
{
    if (!Accepts(text))
        return std::nullopt;
    return ProgramFolder::file(text + extension);
}

}  // namespace YearBox
