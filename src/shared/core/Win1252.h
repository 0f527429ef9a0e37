#pragma once

#include <QByteArray>
#include <QString>

// The archives, the exports and the contract text hold single bytes in the
// Windows-1252 code page, whatever the locale of the machine, so that every
// installation reads the same files the same way.
namespace Win1252 {

// A character the code page lacks becomes a question mark.
QByteArray encode(const QString &text);

// Every byte maps to one character; the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same
// code, as Windows itself does.
QString decode(const char *bytes, qsizetype length);
// The same into `out`, which has room for `length` characters.
void decodeInto(const char *bytes, qsizetype length, QChar *out);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

}  // namespace Win1252
