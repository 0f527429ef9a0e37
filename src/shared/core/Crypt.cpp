/*
 * Enciphers and deciphers with a running 16-bit key. Each byte is XORed with the key's high byte,
 * then the key advances from the cipher byte, so both directions replay the same key sequence.
 */
#include "shared/core/Crypt.h"

namespace {

std::uint16_t nextKey(std::uint16_t key, std::uint8_t cipherByte)
{
    // The 32-bit product is cut back to 16 bits, so the key wraps modulo 65536.
    return static_cast<std::uint16_t>((cipherByte + key) * std::uint32_t{TCrypt::Multiplier}
                                      + TCrypt::Addend);
}

std::uint8_t mask(std::uint16_t key)
{
    return static_cast<std::uint8_t>(key >> 8);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(const QString &plain)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QString cipher;
    cipher.reserve(plain.size() * 2);
    std::uint16_t key = StartKey;
    for (const QChar c : plain) {
        const auto x = static_cast<std::uint8_t>((c.unicode() & 0xFF) ^ mask(key));
        cipher.append(QChar(digits[x >> 4]));
        cipher.append(QChar(digits[x & 0x0F]));
        key = nextKey(key, x);
    }
    return cipher;
}

QString TCrypt::Desencripta(const QString &cipher)
{
    QString plain;
    plain.reserve(cipher.size() / 2);
    std::uint16_t key = StartKey;
    for (qsizetype i = 0; i + 1 < cipher.size(); i += 2) {
        const int high = hexDigit(cipher.at(i));
        const int low = hexDigit(cipher.at(i + 1));
        // Throws as soon as a bad pair is met, and none of the plain text is returned.
        if (high < 0 || low < 0)
            throw CryptError("the stored password is not hexadecimal");
        const auto x = static_cast<std::uint8_t>(high * 16 + low);
        plain.append(QChar(char16_t(x ^ mask(key))));
        // The key advances from the cipher byte x, as in Encripta, not from the recovered
        // character.
        key = nextKey(key, x);
    }
    return plain;
}
