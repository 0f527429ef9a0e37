#pragma once

#include <QByteArray>
#include <QString>

namespace WholeFile {

// Writes the bytes to a temporary file in the same folder and renames it
// over the file, so a failure leaves the old file byte for byte. False when
// nothing was written.
[[nodiscard]] bool Replace(const QString &path, const QByteArray &bytes);

}  // namespace WholeFile
