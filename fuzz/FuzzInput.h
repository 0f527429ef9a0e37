#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <vector>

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

// Bytes held in a buffer of exactly their size, so that a read one byte past
// them is a sanitizer report: a QByteArray of its own keeps a terminating
// zero, and often more room, after its bytes.
class ExactBytes {
public:
    explicit ExactBytes(const QByteArray &bytes) : buffer_(bytes.begin(), bytes.end()) {}
    ExactBytes(const std::uint8_t *data, std::size_t size) : buffer_(data, data + size) {}

    // The bytes, not copied: valid while this object lives.
    QByteArray bytes() const
    {
        return QByteArray::fromRawData(buffer_.data(), static_cast<qsizetype>(buffer_.size()));
    }

private:
    std::vector<char> buffer_;
};

// A whole record of `size` bytes from the input, repeated as often as it
// takes (zeros when it is empty): the fuzzer's inputs are shorter than the
// longest records, whose last fields would otherwise always stay empty.
inline QByteArray RecordFrom(const QByteArray &bytes, qsizetype size)
{
    if (bytes.isEmpty())
        return QByteArray(size, '\0');
    QByteArray record;
    record.reserve(size);
    while (record.size() < size)
        record.append(bytes.left(size - record.size()));
    return record;
}

// The text cut at each line feed into exactly `count` pieces: the missing
// ones empty, the rest of the text in the last.
inline QList<QString> Pieces(const QString &text, qsizetype count)
{
    QList<QString> pieces;
    qsizetype from = 0;
    while (pieces.size() + 1 < count) {
        const qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            break;
        pieces.append(text.mid(from, end - from));
        from = end + 1;
    }
    pieces.append(from <= text.size() ? text.mid(from) : QString());
    while (pieces.size() < count)
        pieces.append(QString());
    return pieces;
}
