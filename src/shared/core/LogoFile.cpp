#include "shared/core/LogoFile.h"

#include "shared/core/ProgramFolder.h"

#include <QSaveFile>

namespace LogoFile {

QString Path()
{
    return ProgramFolder::file(FileName);
}

bool Write(const QByteArray &bmpBytes)
{
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed and checked before the commit, so that a write cut short (a
    // full disk) is never renamed over the old picture.
    if (file.write(bmpBytes) != bmpBytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace LogoFile
