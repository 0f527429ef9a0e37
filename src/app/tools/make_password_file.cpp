// Writes the first-access password file of a new installation: the password
// LAMPADINEROSSO, enciphered as the login expects it.

#include "shared/core/Crypt.h"
#include "shared/core/PasswordFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_password_file <path of unins000.dll>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!PasswordFile::write(TCrypt::Encripta(QStringLiteral("LAMPADINEROSSO")), path)) {
        std::fprintf(stderr, "make_password_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
