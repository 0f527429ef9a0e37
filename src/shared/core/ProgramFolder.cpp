#include "shared/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder::path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}

void ProgramFolder::setPathForTesting(const QString &folder)
{
    overridden() = folder;
}
