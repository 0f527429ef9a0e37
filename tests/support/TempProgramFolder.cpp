#include "TempProgramFolder.h"

#include "shared/core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder()
{
    if (!m_dir.isValid())
        ADD_FAILURE() << "cannot create a temporary program folder";
    ProgramFolder::setPathForTesting(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    ProgramFolder::setPathForTesting(QString());
}

bool TempProgramFolder::exists(const QString &name) const
{
    return QFileInfo::exists(file(name));
}

void TempProgramFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile out(file(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString();
}

QByteArray TempProgramFolder::read(const QString &name) const
{
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void TempProgramFolder::blockWithFolder(const QString &name) const
{
    if (!QDir(path()).mkpath(name))
        ADD_FAILURE() << "cannot create the folder " << name.toStdString();
}
