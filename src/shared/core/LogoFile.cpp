#include "shared/core/LogoFile.h"

#include "shared/core/ProgramFolder.h"
#include "shared/core/WholeFile.h"
#include "shared/core/WholeRead.h"

namespace LogoFile {

QString Path()
{
    return ProgramFolder::file(FileName);
}

QByteArray Read()
{
    return ReadWhole(Path(), MaxBytes).bytes;
}

bool Write(const QByteArray &bmpBytes)
{
    return WholeFile::Replace(Path(), bmpBytes);
}

}  // namespace LogoFile
