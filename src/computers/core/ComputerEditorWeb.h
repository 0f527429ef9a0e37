#pragma once

#include <QString>
#include <QUrl>

// The web search of the computer editor: the brand and the model of the
// shown computer, looked up with a public search engine.
namespace ComputerEditorWeb {

// The search engine's address; it takes the query in the key "q" on the
// path "/search".
inline const QString kSearchEngine = QStringLiteral("https://www.google.com/search");

// The address that searches for the trimmed brand, one space and the
// trimmed model. Every character of the query that could end it or change
// its meaning (such as "&" in "AT&T", "+", "#" or "%") is percent-encoded, and
// letters outside ASCII travel as UTF-8, so the engine receives exactly the
// words of the card.
QUrl SearchAddress(const QString &brand, const QString &model);

}  // namespace ComputerEditorWeb
