#include "shared/core/Numbering.h"

#include "shared/core/RecordLayout.h"
#include "shared/core/TextFunctions.h"

namespace Numbering {

Setting Read(const IniFile &settings, const QString &section)
{
    return {settings.value(section, StartKey), settings.value(section, YearKey) == YesNo::Si};
}

void Write(IniFile &settings, const QString &section, const Setting &setting)
{
    settings.setValue(section, StartKey, Trim(setting.start));
    settings.setValue(section, YearKey, YesNo::text(setting.withYear));
}

}  // namespace Numbering
