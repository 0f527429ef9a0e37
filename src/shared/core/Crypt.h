#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

// A text that is not a cipher: a pair of characters that is not a
// hexadecimal number.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cipher of the stored password. Each character's low 8 bits are mixed
// with the high byte of a running 16-bit key and written as two upper-case
// hexadecimal digits; the key then moves on from the cipher byte. The
// password file supplied with the program is enciphered with these same
// three constants: changing them locks every installation out.
class TCrypt {
public:
    static constexpr std::uint16_t StartKey = 0x7C15;
    static constexpr std::uint16_t Multiplier = 0x9E37;
    static constexpr std::uint16_t Addend = 0x3B2D;

    // Two digits per character; the empty text gives the empty text. A
    // character above U+00FF keeps only its low 8 bits, so only texts of
    // Latin-1 characters come back whole from Desencripta.
    static QString Encripta(const QString &plain);

    // The characters back, one per pair of digits (upper or lower case); an
    // odd last digit is ignored. A pair that is not hexadecimal throws
    // CryptError.
    static QString Desencripta(const QString &cipher);
};
