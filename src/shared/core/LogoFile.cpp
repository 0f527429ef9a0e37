#include "shared/core/LogoFile.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/WholeFile.h"

namespace LogoFile {

QString Path()
{
    return ProgramFolder::file(FileName);
}

bool Write(const QByteArray &bmpBytes)
{
    return WholeFile::Replace(Path(), bmpBytes);
}

}  // namespace LogoFile
