#include "shared/ui/SettingsOnClose.h"

#include "shared/core/IniFile.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Messages.h"

#include <QFileInfo>

namespace SettingsOnClose {

void Save(const IniFile &settings)
{
    if (!settings.save())
        Messages::warning(Failure(QFileInfo(settings.path()).fileName()));
}

QString Failure(const QString &fileName)
{
    // The second sentence is the archive error's: the cure is the same.
    const QString privileges = ArchiveGuard::Message.sliced(ArchiveGuard::Message.indexOf(u"\n\r\n\r"));
    return QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni nel file ") + fileName
           + u'.' + privileges;
}

}  // namespace SettingsOnClose
