// Deciphers arbitrary text, as a damaged password file would hand it over,
// and checks the cipher's round trip for the texts it keeps whole.

#include "FuzzInput.h"

#include "shared/core/Crypt.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool IsLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(InputBytes(data, size));

    try {
        const QString plain = TCrypt::Desencripta(text);
        Require(plain.size() == text.size() / 2);
        Require(IsLatin1(plain));
        Require(TCrypt::Encripta(plain) == text.left(plain.size() * 2).toUpper());
    } catch (const CryptError &) {
    }

    const QString cipher = TCrypt::Encripta(text);
    Require(cipher.size() == text.size() * 2);
    const QString back = TCrypt::Desencripta(cipher);
    if (IsLatin1(text))
        Require(back == text);
    else
        Require(back.size() == text.size());
    return 0;
}
