#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a picture as a file of `format` ("BMP", "PNG") holds them.
inline QByteArray Encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}
