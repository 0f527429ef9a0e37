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

const WindowTable &DocumentWindow()
{
    static const WindowTable window{
        QStringLiteral("TfrmNumerazione"),
        {QStringLiteral("Utilizzare la presente funzione se si vuole"),
         QStringLiteral("far partire la numerazione automatica dei"),
         QStringLiteral("documenti da un numero superiore a 1.")},
        {QStringLiteral("Attenzione: per sfruttare la numerazione"),
         QStringLiteral("automatica bisogna premere il pulsante"),
         QStringLiteral("Nuovo prima di compilare il documento.")},
        CallerKeys::NumberingCallers(),
        true,
        true,
    };
    return window;
}

std::optional<Setting> Shown(const WindowTable &window, const IniFile &settings, const QString &key)
{
    const std::optional<QString> section = CallerKeys::TargetFor(window.callers, key);
    if (!section)
        return std::nullopt;
    Setting setting = Read(settings, *section);
    setting.withYear = setting.withYear && window.yearBox;
    return setting;
}

bool Store(const WindowTable &window, IniFile &settings, const QString &key, const Setting &setting)
{
    const std::optional<QString> section = CallerKeys::TargetFor(window.callers, key);
    if (!section)
        return false;
    if (window.yearBox)
        Write(settings, *section, setting);
    else
        settings.setValue(*section, StartKey, Trim(setting.start));
    return true;
}

}  // namespace Numbering
