#pragma once

#include <QString>

#include <optional>

// The year box of the start panel of a yearly editor (work sheets, quotes,
// invoices, receipts) and of the quote picker: the year whose archive the
// window then works on, a file named after it in the program folder.
namespace YearBox {

inline const QString Prompt = QStringLiteral("Indicare l'anno solare e premere Apri.");
inline const QString Warning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// True when the text, as it stands in the box, is exactly four digits 0-9.
// The key filter lets only digits be typed, but a text pasted with the mouse
// passes it: "../x" or " 202" is four characters, and the first would name
// a file outside the program folder.
bool Accepts(const QString &text);

// The archive of the year: the program folder, the year and the extension
// (".lav"); nothing for a text the box refuses.
std::optional<QString> ArchivePath(const QString &text, const QString &extension);

}  // namespace YearBox
