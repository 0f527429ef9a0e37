#include "shared/core/ShownCard.h"

#include "shared/core/ListLines.h"

#include <gtest/gtest.h>

using namespace RecordEditorRules;

namespace {

const QString kArchive = QStringLiteral("/cartella/Clienti.pro");
const QByteArray kRecord("\x02" "C1" "\x05" "Rossi", 9);

ShownCard Knowing(std::int64_t card, const QByteArray &bytes)
{
    ShownCard shown;
    shown.showStored({kArchive, card, bytes});
    return shown;
}

// Only the very bytes the window read or wrote, at that card of that
// archive, are as shown; anything the window cannot vouch for is unknown.
TEST(ShownCard, TheStoredRecordIsAsShownOnlyWhereTheWindowReadOrWroteIt)
{
    QByteArray changed = kRecord;
    changed[3] = 'X';
    const struct {
        const char *what;
        std::optional<ShownCard> shown;  // nothing: a window that read nothing yet
        QString archive;
        std::int64_t card;
        QByteArray stored;
        StoredState state;
    } cases[] = {
        {"the same bytes", Knowing(2, kRecord), kArchive, 2, kRecord, StoredState::AsShown},
        {"one byte changed", Knowing(2, kRecord), kArchive, 2, changed, StoredState::Changed},
        {"a record cut short", Knowing(2, kRecord), kArchive, 2, kRecord.left(8), StoredState::Changed},
        {"another card", Knowing(2, kRecord), kArchive, 3, kRecord, StoredState::Unknown},
        {"another year's archive", Knowing(2, kRecord), "/cartella/2025.pre", 2, kRecord, StoredState::Unknown},
        {"nothing read", std::nullopt, kArchive, 2, kRecord, StoredState::Unknown},
    };
    for (const auto &c : cases) {
        const ShownCard shown = c.shown.value_or(ShownCard());
        EXPECT_EQ(shown.compare(c.archive, c.card, c.stored), c.state) << c.what;
    }
}

// New's number lasts as long as the new card it was given to, and New's
// read of the archive with it: storing a card, a new card or a duplicate
// forgets them; only Next in an emptied archive, which leaves the card on
// screen, keeps them.
TEST(ShownCard, TheNumberNewGaveLastsWhileItsCardIsShown)
{
    const auto read = [](qint64 records) {
        return Numbering::HeldRead{QStringLiteral("/cartella/2026.fat"), {}, records, {}};
    };
    const auto readRecords = [](const ShownCard &shown) {
        return shown.numberedFrom() ? shown.numberedFrom()->records : -1;
    };
    ShownCard shown = Knowing(1, kRecord);
    EXPECT_EQ(shown.numberedFrom(), nullptr);
    shown.giveNumber(QStringLiteral("7/2026"), read(6));
    EXPECT_EQ(readRecords(shown), 6);
    EXPECT_TRUE(shown.holdsGivenNumber(QStringLiteral("7/2026")));
    EXPECT_FALSE(shown.holdsGivenNumber(QStringLiteral(" 7/2026"))) << "typed over: the user's own";
    EXPECT_FALSE(shown.holdsGivenNumber(QStringLiteral("7")));

    shown.forgetStored();
    EXPECT_EQ(shown.givenNumber(), QStringLiteral("7/2026"));
    EXPECT_EQ(readRecords(shown), 6);
    EXPECT_EQ(shown.compare(kArchive, 1, kRecord), StoredState::Unknown);

    EXPECT_EQ(shown.takeGivenNumber(), QStringLiteral("7/2026"));
    EXPECT_EQ(shown.givenNumber(), std::nullopt);
    EXPECT_EQ(shown.numberedFrom(), nullptr);
    EXPECT_FALSE(shown.holdsGivenNumber(QString())) << "no number given is not an empty one";

    for (const bool stored : {true, false}) {
        shown.giveNumber(QStringLiteral("8"), read(7));
        stored ? shown.showStored({kArchive, 4, kRecord}) : shown.forget();
        EXPECT_EQ(shown.givenNumber(), std::nullopt) << stored;
        EXPECT_EQ(shown.numberedFrom(), nullptr) << stored;
        EXPECT_EQ(shown.stored().has_value(), stored);
    }
}

// A list's hand-back: one that loads a card (it writes lblPosizione) makes
// the window know the record the list read, or none; one that fills fields
// only leaves what the window knows alone.
TEST(ShownCard, AHandBackThatLoadsACardTellsWhichRecordTheWindowShows)
{
    const ShownRecord listRead{kArchive, 5, kRecord};
    const ListLines::ControlWrite code{QStringLiteral("txtCodCliente"), QStringLiteral("C1")};
    const struct {
        const char *what;
        QList<ListLines::ControlWrite> writes;
        std::optional<ShownRecord> source;
        std::int64_t knownCard;  // 0: none known
    } cases[] = {
        {"a card loaded", {code, {"lblPosizione", "5"}}, listRead, 5},
        {"a card loaded, its number padded", {code, {"lblPosizione", " 5 "}}, listRead, 5},
        {"a card loaded without its record", {code, {"lblPosizione", "5"}}, std::nullopt, 0},
        {"an empty position", {code, {"lblPosizione", ""}}, listRead, 0},
        {"fields only: the card shown stays", {code}, listRead, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShownCard shown = Knowing(2, kRecord);
        shown.giveNumber(QStringLiteral("3"), {});
        shown.handedBack({QStringLiteral("frmAnagrafica"), c.writes, c.source});
        EXPECT_EQ(shown.stored() ? shown.stored()->card : 0, c.knownCard);
        if (c.knownCard != 0) {
            EXPECT_EQ(shown.compare(kArchive, c.knownCard, kRecord), StoredState::AsShown);
        }
        // A loaded card is a stored one: New's number goes with the new card.
        EXPECT_EQ(shown.givenNumber().has_value(), c.writes.size() == 1);
    }
}

}  // namespace
