#include "shared/core/ListLines.h"
#include "shared/core/Win1252.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRandomGenerator>

#include <algorithm>

using namespace ListLines;

namespace {

std::string Show(const QString &text) { return ('"' + text + '"').toStdString(); }

}  // namespace

TEST(ListLineBuilder, PadsCutsAndLeavesTheLastColumnFree)
{
    struct Case {
        QString text;
        int width;
        QString column;
    };
    const Case cases[] = {
        {"HP", 5, "HP   "},
        {"  HP  ", 5, "HP   "},           // trimmed before padding
        {"ABCDEFG", 5, "ABCDE"},          // cut to the width
        {"ABCDE", 5, "ABCDE"},            // exactly the width
        {"", 3, "   "},                   // an empty field still fills its column
        {"\t x\n", 2, "x "},              // every character up to a space is trimmed
        {"Sì è", 6, "Sì è  "},
    };
    for (const Case &c : cases) {
        LineBuilder line;
        line.padded(c.text, c.width).caption(u"  Cod. ").last(u"  12,50 ");
        EXPECT_EQ(line.text(), c.column + "  Cod. 12,50") << Show(c.text);
    }
}

// A field taken as the record stores it, in Windows-1252, makes the same
// column as its decoded text: trimmed of every byte up to a space, cut to the
// width, the bytes 80 to 9F decoded as the code page has them.
TEST(ListLineBuilder, AStoredFieldMakesTheSameColumnAsItsText)
{
    struct Case {
        QByteArray stored;
        int width;
        QString column;
    };
    const Case cases[] = {
        {"HP", 5, "HP   "},
        {"  HP  ", 5, "HP   "},
        {QByteArray("\0\t x\n\x20", 6), 2, "x "},
        {"ABCDEFG", 5, "ABCDE"},
        {"", 3, "   "},
        {"S\xEC \xE8", 6, "Sì è  "},
        {"\x80 100", 6, "€ 100 "},                // a byte Latin-1 reads otherwise
        {"\x93ok\x94 \x81", 6, "“ok” \u0081"},  // and one the code page leaves undefined
        {"\xA0x\xA0", 4, "\u00A0x\u00A0 "},      // a no-break space is no blank to trim
        {"\x80\x80\x80\x80", 2, "€€"},
    };
    for (const Case &c : cases) {
        LineBuilder stored;
        stored.padded(StoredField{c.stored}, c.width).caption(u"  Cod. ").last(StoredField{c.stored});
        const QString text = Win1252::decode(c.stored);
        LineBuilder decoded;
        decoded.padded(text, c.width).caption(u"  Cod. ").last(text);
        EXPECT_EQ(stored.text(), decoded.text()) << Show(c.column);
        EXPECT_TRUE(stored.text().startsWith(c.column + "  Cod. ")) << Show(c.column);
    }
}

TEST(ListLineBuilder, ColumnsStartAtFixedPositions)
{
    LineBuilder line;
    line.padded(u"Lenovo ThinkPad T14 Gen 3 Intel Core", 30)
        .caption(u"  Cod. ")
        .padded(u"X1", 30)
        .caption(u"  Prezzo: € ")
        .last(u"999,00");
    const QString text = line.text();
    EXPECT_EQ(text.left(30), "Lenovo ThinkPad T14 Gen 3 Inte");
    EXPECT_EQ(text.indexOf("X1"), 37);
    EXPECT_EQ(text.indexOf("999,00"), 30 + 7 + 30 + 12);
    EXPECT_TRUE(text.endsWith("€ 999,00"));
}

TEST(ListLineBuilder, StoredFieldsMakeTheSameColumnsAsTheirText)
{
    // Windows-1252 bytes, with blanks and a control character around.
    const QByteArray stored("\x01 Citt\xE0 \x80 \t");
    LineBuilder fromText;
    fromText.padded(u"Città €", 10).padded(u"Città €", 4).caption(u"  ").last(u" Città € ");
    LineBuilder fromBytes;
    fromBytes.padded(StoredField{stored}, 10).padded(StoredField{stored}, 4).caption(u"  ").last(StoredField{stored});
    EXPECT_EQ(fromText.text(), "Città €   Citt  Città €");
    EXPECT_EQ(fromBytes.text(), fromText.text());
}

// Brand and model as the computer lines join them: each trimmed, then
// joined by a space, the joined text padded without a second trimming.
QString BrandAndModel(const QString &brand, const QString &model, qsizetype width = 14)
{
    LineBuilder line;
    line.joined({brand, model}, u" ", width).caption(u"  Cod. ").last(u"X");
    return line.text();
}

TEST(ListLineBuilder, AJoinedColumnTrimsEachFieldButNotTheJoinedText)
{
    struct Case {
        QString brand, model;
        QString column;
    };
    const Case cases[] = {
        {"Acer", "Aspire 5", "Acer Aspire 5 "},
        {" Acer ", "\tAspire 5 ", "Acer Aspire 5 "},
        {"Acer", "Aspire 5 Pro 15", "Acer Aspire 5 "},  // cut to the width
        {"", "Aspire 5", " Aspire 5     "},             // no brand: the space stays first
        {"   ", " Aspire 5", " Aspire 5     "},
        {"Acer", "", "Acer          "},                 // no model
        {"", "", "              "},                     // neither
    };
    for (const Case &c : cases)
        EXPECT_EQ(BrandAndModel(c.brand, c.model), c.column + "  Cod. X") << Show(c.brand) << Show(c.model);

    // Stored fields join the same way.
    LineBuilder stored;
    stored.joined({StoredField{" "}, StoredField{" Aspire 5 "}}, u" ", 14);
    EXPECT_EQ(stored.text(), " Aspire 5     ");
}

TEST(ListLineBuilder, AJoinedColumnWithAnEmptyFieldSortsByWhatItHolds)
{
    QStringList lines{BrandAndModel("Zeta", ""), BrandAndModel("Acer", "Aspire 5"), BrandAndModel("", "Aspire 5"),
                      BrandAndModel("acer", ""), BrandAndModel("", "")};
    SortLines(lines);
    // The space before a letter: no brand and no model first, then the
    // brandless model, then a brand alone before the same brand with a model.
    EXPECT_EQ(lines, (QStringList{BrandAndModel("", ""), BrandAndModel("", "Aspire 5"), BrandAndModel("acer", ""),
                                  BrandAndModel("Acer", "Aspire 5"), BrandAndModel("Zeta", "")}));
    EXPECT_TRUE(lines[1].startsWith(u" Aspire 5"));
}

TEST(FinderCriteria, CountsOnlyCriteriaThatAreNotBlank)
{
    const Criteria criteria({{"", 0}, {"   ", 1}, {"\t", 2}, {"hp", 3}, {" x ", 4}});
    EXPECT_EQ(criteria.filledCount(), 2);

    const Criteria none({{"", 0}, {"  ", 1}});
    EXPECT_EQ(none.filledCount(), 0);
    EXPECT_TRUE(none.matches([](int) { return QString(); }));
}

TEST(FinderCriteria, MatchesAsTypedFoldingOnlyAToZ)
{
    struct Case {
        QString typed;
        QString field;
        bool found;
    };
    const Case cases[] = {
        {"hp", "Notebook HP ProBook", true},
        {"PROBOOK", "Notebook HP probook", true},
        {"pRoBoOk", "ProBook", true},
        {"è", "PERCHÈ", false},                 // accented letters are not folded
        {"È", "PERCHÈ", true},
        {"perchè", "PERCHè", true},
        {"hp ", "Notebook HP ProBook", true},   // a trailing space is part of the text
        {"probook ", "Notebook HP ProBook", false},
        {" hp", "HP", false},                   // a leading space too
        {"intel core", "Intel  Core", false},   // spaces are compared as typed
        {"ß", "SS", false},
        {"i", "İ", false},
        {"ProBook G9", "ProBook", false},       // longer than the field
        {"[", "{", false},                      // no folding outside the letters
    };
    for (const Case &c : cases) {
        const Criteria criteria({{c.typed, 7}});
        EXPECT_EQ(criteria.matches([&](int field) {
            EXPECT_EQ(field, 7);
            return c.field;
        }),
                  c.found)
            << Show(c.typed) << " in " << Show(c.field);
    }
}

TEST(FinderCriteria, EveryFilledCriterionMustOccurInItsOwnField)
{
    const QMap<int, QString> record{{1, "Desktop"}, {2, "Acer"}, {3, "Windows 11"}};
    const auto field = [&](int f) { return record.value(f); };

    EXPECT_TRUE(Criteria({{"desk", 1}, {"acer", 2}, {"", 3}}).matches(field));
    EXPECT_FALSE(Criteria({{"desk", 1}, {"acer", 3}}).matches(field));  // right word, wrong field
    EXPECT_FALSE(Criteria({{"desk", 1}, {"dell", 2}}).matches(field));
    EXPECT_TRUE(Criteria({{"   ", 2}, {"11", 3}}).matches(field));    // a blank criterion is ignored
}

TEST(ListOrder, SortsByCodeUnitsWithAToZFoldedToCapitals)
{
    QStringList lines{"beta", "Alfa", "_under", "ALFA", "alfa", "Zeta", "zeta", "[x", "Ärger",
                      "éclair", "Alfa romeo", "Alf", "1 uno", " spazio", "`tick", "{brace"};
    SortLines(lines);
    // Letters fold to capitals, so the characters between Z and a ("[", "_"
    // and "`") sort after every letter; accented letters sort by their code,
    // after all of ASCII; equal lines keep the order they were added in.
    const QStringList expected{" spazio", "1 uno", "Alf", "Alfa", "ALFA", "alfa", "Alfa romeo",
                               "beta", "Zeta", "zeta", "[x", "_under", "`tick", "{brace",
                               "Ärger", "éclair"};
    EXPECT_EQ(lines, expected);
}

TEST(ListOrder, EachLineTakesItsNumberAlong)
{
    // Equal lines (the same item stored twice) keep their own records, in
    // the order they were added.
    QStringList lines{"beta", "Alfa", "alfa", "beta", "ALFA"};
    QList<qint64> numbers{1, 2, 3, 4, 5};
    SortLines(lines, numbers);
    EXPECT_EQ(lines, (QStringList{"Alfa", "alfa", "ALFA", "beta", "beta"}));
    EXPECT_EQ(numbers, (QList<qint64>{2, 3, 5, 1, 4}));
}

TEST(ListOrder, LongLinesSortAsTheirWholeTextCompares)
{
    // Lines that share long starts, differ only far along, hold the
    // character 0, end early or differ only in case: the sort must give the
    // order of the comparison of whole lines, equal lines in the order they
    // were added.
    const QString alphabet = QStringLiteral("aAbB z\u00E8\u20AC") + QChar(0);
    QRandomGenerator random(20240611);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString line = i % 3 ? QStringLiteral("Lumina Serie 1 e mezzo ") : QString();
        const int extra = random.bounded(8);
        for (int k = 0; k < extra; ++k)
            line += alphabet[random.bounded(int(alphabet.size()))];
        lines.append(i % 7 ? line : line.left(random.bounded(30)));
        if (i % 11 == 0)
            lines.append(line.toUpper());
    }
    QStringList expected = lines;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return ListOrderLess(a, b); });
    SortLines(lines);
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST(ListOrder, LinesThatDifferOnlyInCaseAreEqual)
{
    EXPECT_FALSE(ListOrderLess(u"abc", u"ABC"));
    EXPECT_FALSE(ListOrderLess(u"ABC", u"abc"));
    EXPECT_TRUE(ListOrderLess(u"ab", u"ABC"));
    EXPECT_FALSE(ListOrderLess(u"ABC", u"ab"));
}

TEST(FindInList, FollowsTheKeyRoundTheListOnce)
{
    const QStringList lines{"Acer Aspire", "HP ProBook", "Dell Latitude", "hp EliteBook", "Asus"};
    ListFind finder;
    struct Step {
        int selected;
        QString typed;
        int expected;
    };
    // One sequence of clicks on "Trova": each step starts from the selection
    // the previous step left.
    const Step steps[] = {
        {-1, "hp", 1},        // a new key from the top
        {1, "hp", 3},         // the same key moves on
        {3, "HP", 1},         // the same key in other letters, past the end back to the top
        {1, "dell", 2},       // a new key starts again from the top
        {4, "acer", 0},       // a new key tests the first line first, even with another selected
        {0, "acer", 0},       // the only match: the search comes back to it
        {2, "zzz", 2},        // nothing found: the selection stays
        {-1, "nothing", 0},   // nothing selected: the first line becomes selected
        {3, "", 3},           // an empty key finds nothing
        {3, " ", 0},          // a key of spaces is kept: it finds the first line with a space
        {0, "k ", 0},         // not trimmed: no "k" followed by a space, so nothing is found
    };
    for (const Step &s : steps)
        EXPECT_EQ(finder.find(lines, s.selected, s.typed), s.expected) << Show(s.typed);
}

TEST(FindInList, ResetForgetsTheKey)
{
    const QStringList lines{"uno", "due uno", "tre"};
    ListFind finder;
    EXPECT_EQ(finder.find(lines, -1, "uno"), 0);
    EXPECT_EQ(finder.find(lines, 0, "uno"), 1);
    finder.reset();
    EXPECT_EQ(finder.find(lines, 1, "uno"), 0);  // a new key again after the reset
}

TEST(FindInList, AccentsAreNotFolded)
{
    const QStringList lines{"CITTÀ", "città"};
    ListFind finder;
    EXPECT_EQ(finder.find(lines, 0, "cittÀ"), 0);
    EXPECT_EQ(finder.find(lines, 0, "città"), 1);
}

TEST(DoubleClickRule, ComparesTrimmedLinesCaseIncluded)
{
    EXPECT_TRUE(SameLine("HP 250   ", "HP 250"));
    EXPECT_TRUE(SameLine("  HP 250", "HP 250  "));
    EXPECT_FALSE(SameLine("hp 250", "HP 250"));
    EXPECT_FALSE(SameLine("HP  250", "HP 250"));
}
