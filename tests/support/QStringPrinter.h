#pragma once

#include <QString>

#include <ostream>

// GoogleTest prints a QString in a failure message as the text it holds,
// in double quotes, instead of its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
