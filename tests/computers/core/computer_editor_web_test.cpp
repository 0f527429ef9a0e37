/*
 * Checks the web search address built from a computer's brand and model. The query holds a single
 * item, q, whose decoded value is the trimmed brand, one space and the trimmed model. That value
 * must read back the same after the address is turned into fully encoded text and parsed again.
 */
#include "computers/core/ComputerEditorWeb.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

QString SearchedWords(const QUrl &address)
{
    // FullyDecoded undoes percent-encoding, so "%26" reads back as "&". A missing q gives an empty
    // string.
    return QUrlQuery(address).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
}

}  // namespace

TEST(ComputerEditorWeb, TheEngineReceivesExactlyBrandSpaceModel)
{
    struct Case {
        QString brand, model, words;
    };
    // Spaces and tabs around either part are trimmed, and everything else stays literal. "%2B"
    // must come back as the three characters typed, not as a plus.
    const Case cases[] = {
        {"Olivetti", "M24", "Olivetti M24"},
        {"  Olivetti ", "\tM24  ", "Olivetti M24"},
        {"AT&T", "PC 6300", "AT&T PC 6300"},
        {"Acme", "Pro+ 15", "Acme Pro+ 15"},
        {"Acme", "X1 #2 50% a=b;c", "Acme X1 #2 50% a=b;c"},
        {"Acme", "%2B", "Acme %2B"},
        {"Società Più", "Modèle €", "Società Più Modèle €"},
    };
    for (const auto &c : cases) {
        const QUrl address = ComputerEditorWeb::SearchAddress(c.brand, c.model);
        SCOPED_TRACE(address.toString(QUrl::FullyEncoded).toStdString());
        EXPECT_TRUE(address.isValid());
        EXPECT_EQ(address.scheme(), "https");
        EXPECT_EQ(address.path(), "/search");
        EXPECT_EQ(QUrlQuery(address).queryItems().size(), 1);
        EXPECT_EQ(SearchedWords(address), c.words);
        // Re-read from its text, as the system's handler receives it.
        EXPECT_EQ(SearchedWords(QUrl(address.toString(QUrl::FullyEncoded))), c.words);
    }
}

TEST(ComputerEditorWeb, DelimitersAndSpacesAreEncodedOnTheWire)
{
    const QString wire =
        ComputerEditorWeb::SearchAddress("AT&T", "Pro+ 1").toString(QUrl::FullyEncoded);
    // Left bare, "&" would split the query and "+" could be read as a space, so both are
    // percent-encoded along with each space.
    EXPECT_EQ(wire, "https://www.google.com/search?q=AT%26T%20Pro%2B%201");
}
