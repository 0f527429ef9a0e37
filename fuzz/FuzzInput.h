#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Ends the run as a crash when a property of the code under test does not
// hold, so that the fuzzer keeps the input that broke it.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The fuzzer's input, as the bytes a file would hand over.
inline QByteArray InputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The input read as text two ways: one character per byte (Latin-1), and one
// UTF-16 unit per pair of bytes, unpaired surrogates included; the pairs are
// copied, since the input need not be aligned for 16-bit reads.
inline std::array<QString, 2> InputTexts(const std::uint8_t *data, std::size_t size)
{
    QString utf16(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, static_cast<std::size_t>(utf16.size()) * sizeof(QChar));
    return {QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), utf16};
}
