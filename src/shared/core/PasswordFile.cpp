#include "shared/core/PasswordFile.h"

#include "shared/core/IniFile.h"
#include "shared/core/ProgramFolder.h"

QString PasswordFile::defaultPath()
{
    return ProgramFolder::file(FileName);
}

std::optional<QString> PasswordFile::read(const QString &path)
{
    const IniFile ini = IniFile::open(path);
    if (ini.readFailed())
        return std::nullopt;
    return ini.value(Section, Key);
}

bool PasswordFile::write(const QString &enciphered, const QString &path)
{
    IniFile ini = IniFile::open(path);
    ini.setValue(Section, Key, enciphered);
    return ini.save();
}
