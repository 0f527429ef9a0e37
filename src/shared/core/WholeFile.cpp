#include "shared/core/WholeFile.h"

#include <QSaveFile>

namespace WholeFile {

bool Replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes are flushed and checked before the commit: a write cut short
    // (a full disk) must not be renamed over the old file, and commit() alone
    // does not always notice one that fails while it closes.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace WholeFile
