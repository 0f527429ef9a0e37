#include "shared/ui/SettingsOnClose.h"

#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/ProgramFolder.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Messages.h"

namespace SettingsOnClose {

IniChange::Result Apply(const std::function<bool(IniFile &settings)> &change)
{
    return IniChange::Apply(ProgramFolder::file(Numbering::SettingsFile), change);
}

void Change(const std::function<bool(IniFile &settings)> &change)
{
    switch (Apply(change)) {
    case IniChange::Result::Unchanged:
    case IniChange::Result::Saved:
        return;
    case IniChange::Result::NotSaved:
        Messages::warning(Failure(Numbering::SettingsFile));
        return;
    case IniChange::Result::Busy:
        Messages::warning(Busy(Numbering::SettingsFile));
        return;
    }
}

QString Failure(const QString &fileName)
{
    // The second sentence is the archive error's: the cure is the same.
    const QString privileges = ArchiveGuard::Message.sliced(ArchiveGuard::Message.indexOf(u"\n\r\n\r"));
    return QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni nel file ") + fileName
           + u'.' + privileges;
}

QString Busy(const QString &fileName)
{
    return QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni nel file ") + fileName
           + QStringLiteral(", tenuto occupato da un'altra postazione.\n\r\n\r"
                            "Le impostazioni non sono state modificate: riprovare tra qualche istante.");
}

}  // namespace SettingsOnClose
