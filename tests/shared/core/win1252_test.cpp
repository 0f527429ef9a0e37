/*
 * Tests the Win1252 codec: decoding then encoding all 256 byte values gives them back unchanged,
 * and chosen characters encode to their single bytes, with characters outside the code page each
 * becoming '?'.
 */
#include "shared/core/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(Win1252::encode(Win1252::decode(all)), all);
}

TEST(Win1252, MapsTheCharactersThatDifferFromLatin1)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("Sì"), QByteArray("\x53\xEC", 2)},
        {QStringLiteral("€"), QByteArray("\x80", 1)},
        {QStringLiteral("“ok”"), QByteArray("\x93ok\x94", 4)},
        {QStringLiteral("Œ…™"), QByteArray("\x8C\x85\x99", 3)},
        {QStringLiteral("漢"), QByteArray("?", 1)},
        {QStringLiteral("\U0001F600"), QByteArray("??", 2)},  // one ? per 16-bit unit
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Win1252::encode(c.text), c.bytes) << c.text.toStdString();
        // Decoding is checked only where no '?' was written, since '?' replaced a character that
        // decoding cannot bring back.
        if (!c.bytes.contains('?')) {
            EXPECT_EQ(Win1252::decode(c.bytes), c.text);
        }
    }
}
