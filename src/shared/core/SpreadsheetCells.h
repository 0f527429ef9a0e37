#pragma once

#include "shared/core/SpreadsheetExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstring>
#include <string_view>

// The bytes of a spreadsheet file: the workbook markup, the cells' openings,
// the escaping of a cell's text, and the block copies the grid and the
// writer make them with. The few functions the writer calls for every cell
// are here whole, so that they are made part of its loops.
namespace SpreadsheetCells {

// The workbook markup before the header row, piece by piece as spreadsheet
// programs expect it; the pieces follow each other with no separator.
QByteArray workbookHead(const QString &sheetName);

// A data cell of text. Both spreadsheet programs in common use are told the
// cell holds text, each in its own way: the style's mso-number-format for
// one, the sdnum attribute (the language, 1040 for Italian, then the format
// code) for the other; otherwise they would read "00185" as the number 185,
// "1E5" as 100000 and "=1+1" as a formula.
QByteArray textOpening(CellAlignment alignment);

// A data cell of a number column, without its closing ">": an amount is
// shown with two decimals, another number as it is written.
QByteArray numberOpening(CellAlignment alignment, CellKind kind);

inline bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The bytes without the characters up to the blank at either end: the
// program's trimming, which in Windows-1252 touches the same bytes as in text.
inline QByteArrayView trimmed(QByteArrayView bytes)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    while (begin != end && isBlank(*begin))
        ++begin;
    while (end != begin && isBlank(end[-1]))
        --end;
    return QByteArrayView(begin, end - begin);
}

// A run of blanks. Spreadsheet programs read the blanks of a cell as HTML
// does and fold a run of them into one: the run's first blank is written
// as it is and the others as character references, which LibreOffice keeps
// as blanks; the run is marked with mso-spacerun, by which the other
// program keeps it.
inline constexpr std::string_view kRunOpening = "<span style=\"mso-spacerun:yes\"> ";
inline constexpr std::string_view kRunBlank = "&#32;";
inline constexpr std::string_view kRunClosing = "</span>";

inline bool needsEscaping(const char *p, const char *end)
{
    switch (*p) {
    case '&':
    case '<':
    case '>':
    case '\t':
    case '\n':
    case '\r':
        return true;
    case ' ':
        return p + 1 != end && p[1] == ' ';
    default:
        return false;
    }
}

// The first byte from p on that a text cell cannot hold as it is, or end:
// "&", "<" and ">", which mean markup; a line break or a tab, which the
// spreadsheet would read as a blank; the first blank of a run of blanks.
// Cells seldom hold one, so the bytes are looked at eight at a time: a word
// holds one of the three characters when, compared with each of them spread
// over the word, some byte is zero; it holds a tab or a line break when
// some byte is below 14; it starts a run of blanks when, at some byte, both
// it and the word one byte on hold a blank.
inline const char *firstToEscape(const char *p, const char *const end)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasByteBelow = [](std::uint64_t w, std::uint64_t n) { return (w - n * ones) & ~w & highs; };
    const auto hasZeroByte = [&](std::uint64_t w) { return hasByteBelow(w, 1); };
    constexpr std::uint64_t blanks = ' ' * ones;
    for (; end - p >= 9; p += 8) {
        std::uint64_t word;
        std::uint64_t next;
        std::memcpy(&word, p, 8);
        std::memcpy(&next, p + 1, 8);
        if (hasByteBelow(word, 14) | hasZeroByte(word ^ ('&' * ones)) | hasZeroByte(word ^ ('<' * ones))
            | hasZeroByte(word ^ ('>' * ones)) | hasZeroByte((word ^ blanks) | (next ^ blanks)))
            break;
    }
    while (p != end && !needsEscaping(p, end))
        ++p;
    return p;
}

// A cell's text may grow this many times when written, at most: a run of
// two blanks takes 44 bytes.
inline constexpr qsizetype kEscapeGrowth =
    qsizetype(kRunOpening.size() + kRunBlank.size() + kRunClosing.size() + 1) / 2;
static_assert(kEscapeGrowth >= std::string_view("&amp;").size());

// Writes the bytes of a text cell at out, each byte that the cell cannot
// hold as it is written so that the spreadsheet shows it as typed: "&",
// "<" and ">" as character references, so a note holding "<" or "</table>"
// does not break the table; a line break (CR LF, LF or CR) as a line feed
// written as a reference, which the spreadsheet keeps as a line break
// within the cell; a tab as a reference, which it shows as one blank of its
// own; and the blanks of a run after the first as references, marked as a
// run. The end of what was written. The code page keeps these characters
// as the same single bytes and maps no other character onto them, so the
// bytes can be escaped after encoding. out has room for kEscapeGrowth
// times the bytes.
char *writeEscaped(char *out, QByteArrayView bytes);

// True when the text is a number the spreadsheet shows back as written:
// an optional minus, the whole part with no leading zero, an optional comma
// and decimals, at most 15 digits in all (so the number holds them
// exactly). "00185", "1E5", "1.234,50" or a 16-digit card number are not.
bool isPlainNumber(QByteArrayView text);

// A cell's text as the file holds it: trimmed and escaped.
QByteArray cellText(QByteArrayView bytes);

// Cells, fields and cell openings are mostly a few dozen bytes long: they
// are copied as one to three blocks of kBlock bytes, which take a few
// instructions where a call to memcpy would cost more than the copy. A
// block copy may read and write up to 2 * kBlock - 1 bytes past the bytes
// it copies: the destination always has that room, and the source is
// copied so only when `readableEnd` says it has it too.
inline constexpr qsizetype kBlock = 32;

Q_ALWAYS_INLINE char *copySmall(char *out, QByteArrayView bytes, const char *readableEnd)
{
    const char *const in = bytes.data();
    const qsizetype size = bytes.size();
    const qsizetype readable = readableEnd - in;
    if (size <= kBlock && readable >= kBlock)
        std::memcpy(out, in, kBlock);
    else if (size <= 2 * kBlock && readable >= 2 * kBlock)
        std::memcpy(out, in, 2 * kBlock);
    else if (size <= 3 * kBlock && readable >= 3 * kBlock)
        std::memcpy(out, in, 3 * kBlock);
    else
        std::memcpy(out, in, std::size_t(size));
    return out + size;
}

}  // namespace SpreadsheetCells
