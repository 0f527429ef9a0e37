#include "shared/core/Win1252.h"

#include <array>

namespace {

// Bytes 80..9F; the rest of the code page is the same as Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char toByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

namespace Win1252 {

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(toByte(c.unicode()));
    return bytes;
}

QString decode(const char *bytes, qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    decodeInto(bytes, length, text.data());
    return text;
}

void decodeInto(const char *bytes, qsizetype length, QChar *out)
{
    // The lists and exports decode every field of every card, so this loop
    // is on the path of the largest archives.
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
}

}  // namespace Win1252
