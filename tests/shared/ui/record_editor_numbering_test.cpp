// The editors that number their new cards from the count of the year's
// cards (quotes, invoices, receipts, work sheets) never give a number a card
// of the year already holds: a number typed by hand that the count reaches
// later is skipped by New and by Save, and Save says so where the number it
// stores is not the one New showed.

#include "shared/core/IniFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/RecordFile.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/BytesRead.h"
#include "support/FixedClock.h"
#include "support/NumberedRecords.h"
#include "support/ReadClockAt.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"
#include "support/WrittenLongAgo.h"
#include "support/YearlyEditors.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace RecordEditorRules;

namespace {

struct NumberedKind {
    const char *global;
    const char *archive;
    const char *numberField;
    const char *section;  // the numbering section of the settings file
};

const NumberedKind kKinds[] = {
    {"frmPreventivi", "2014.pre", "txtNumFatt", "Numerazione Preventivi"},
    {"frmFatture", "2014.fat", "txtNumFatt", "Numerazione Fatture"},
    {"frmRicevute", "2014.ric", "txtNumFatt", "Numerazione Ricevute"},
    {"frmLavoro", "2014.lav", "txtNumScheda", "Numerazione Schede Lavoro"},
};

class NumberingFromTheCount : public ::testing::Test {
protected:
    NumberingFromTheCount() : clock(QDate(2014, 3, 5), QTime(9, 0)) {}

    FixedClock clock;
    ScriptedMessages messages;
};

QString TextOf(const RecordEditor &editor, const QString &name)
{
    return RecordEditor::textOf(editor.control(name));
}

FieldSlot NumberSlot(const RecordEditor &editor, const QString &numberField)
{
    const RecordEditorSpec &table = editor.config();
    return table.fieldSlots.at(std::size_t(table.controls.indexOf(numberField)));
}

// A card of the editor's archive that holds only the number `number`.
QByteArray CardNumbered(const RecordEditor &editor, const QString &numberField, const QString &number)
{
    QByteArray card(editor.config().recordSize, '\0');
    RecordField::store(card.data(), NumberSlot(editor, numberField), number);
    return card;
}

// The numbers stored in the editor's archive, card by card.
QStringList StoredNumbers(const RecordEditor &editor, const QString &path, const QString &numberField)
{
    const RecordEditorSpec &table = editor.config();
    const FieldSlot slot = NumberSlot(editor, numberField);
    RecordFile file(path, table.recordSize);
    QStringList numbers;
    for (qint64 n = 0, records = file.size(); n < records; ++n)
        numbers << RecordField::load(file.read().constData(), slot);
    file.close();
    return numbers;
}

}  // namespace

// A shop types 5 over the second card's number; New and Save go on past it,
// then another copy stores a card typed with the number this window's New
// showed while it is open: every card keeps a number of its own,
// the count's number held by a typed card is skipped, and the one box that
// tells of a number other than the one shown comes where Save changed it.
TEST_F(NumberingFromTheCount, NewAndSaveSkipTheNumbersTypedCardsHold)
{
    struct Step {
        const char *shown;       // by New
        const char *typed;       // over it before Save; nothing: kept
        const char *otherCopys;  // a card another copy stores before Save
        const char *stored;
    };
    // With the year, every number the count gives ends in "/2014"; the
    // numbers typed have none and hold their number all the same.
    const Step steps[] = {
        {"1", nullptr, nullptr, "1"},
        {"2", "5", nullptr, "5"},
        {"3", nullptr, nullptr, "3"},
        {"4", nullptr, nullptr, "4"},
        {"6", nullptr, nullptr, "6"},  // 5 is held
        {"7", nullptr, "7", "8"},      // the other copy's card holds 7 and counts
        {"9", nullptr, nullptr, "9"},
    };
    for (const NumberedKind &kind : kKinds) {
        for (const bool withYear : {false, true}) {
            const bool documents = QLatin1StringView(kind.numberField) == "txtNumFatt";
            if (withYear && !documents)
                continue;  // no year follows a work sheet's number
            SCOPED_TRACE(std::string(kind.global) + (withYear ? " with the year" : ""));
            TempProgramFolder folder;
            if (withYear) {
                IniFile settings = IniFile::open(folder.file(Numbering::SettingsFile));
                settings.setValue(QString::fromLatin1(kind.section), Numbering::YearKey, QStringLiteral("Sì"));
                ASSERT_TRUE(settings.save());
            }
            const YearlyEditorGlobals globals;
            RecordEditor &editor = ShowWithYearOpen(kind.global, QStringLiteral("2014"), QSize(1024, 768));
            const QString numberField = QString::fromLatin1(kind.numberField);
            const QString path = folder.file(QString::fromLatin1(kind.archive));
            const auto counted = [withYear](const char *number) {
                return QString::fromLatin1(number) + (withYear ? QStringLiteral("/2014") : QString());
            };

            QStringList expected;
            for (const Step &step : steps) {
                SCOPED_TRACE(std::string("New showing ") + step.shown);
                messages.clear();
                editor.cmdNuovoClick();
                ASSERT_EQ(messages.texts(), QStringList());
                EXPECT_EQ(TextOf(editor, numberField), counted(step.shown));
                RecordEditor::setTextOf(editor.control(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
                if (step.typed)
                    RecordEditor::setTextOf(editor.control(numberField), QString::fromLatin1(step.typed));
                if (step.otherCopys) {
                    RecordFile other(path, editor.config().recordSize);
                    other.append(CardNumbered(editor, numberField, QString::fromLatin1(step.otherCopys)));
                    other.close();
                    expected << QString::fromLatin1(step.otherCopys);
                }
                editor.cmdSalvaClick();
                const QString stored = step.typed ? QString::fromLatin1(step.typed) : counted(step.stored);
                expected << stored;
                EXPECT_EQ(TextOf(editor, numberField), stored);
                EXPECT_EQ(editor.positionLabel()->text(), QString::number(expected.size()));
                const bool changed = !step.typed && qstrcmp(step.shown, step.stored) != 0;
                EXPECT_EQ(messages.kinds(), QList{MessageKind::Information});
                EXPECT_EQ(messages.texts(),
                          QStringList{changed ? NumberTakenAgain(stored, counted(step.shown)) : kCardInserted});
            }
            const QStringList numbers = StoredNumbers(editor, path, numberField);
            EXPECT_EQ(numbers, expected);
            std::set<int> distinct;
            for (const QString &number : numbers)
                distinct.insert(number.section(u'/', 0, 0).toInt());
            EXPECT_EQ(distinct.size(), std::size_t(numbers.size())) << numbers.join(u' ').toStdString();
            editor.hide();
        }
    }
}

// Save of the card New numbered, with nothing written to the archive since
// New read it, takes New's numbers again and reads no card of the year: on
// a shop's share that read would hold the archive's lock for seconds, and
// every other workstation's save waits on it. Only where New read the year
// within one step of the clock after its last write (10 ms on this disk,
// whose times carry fine parts) could another copy's write since have left
// the archive's times as they were: Save then reads the year again.
TEST_F(NumberingFromTheCount, SaveAfterNewReadsNoCardOfAYearWhereNoWriteSinceCanHaveGoneUnseen)
{
    constexpr int Receipts = 10000;
    constexpr qint64 Ms = 1'000'000;
    const QByteArray year = NumberedRecords(Receipts, +[](int n) {
        return Documents::Full(QString::number(n), QStringLiteral("05/03/2014"));
    });
    const struct {
        const char *what;
        qint64 newAfter;  // New's read, after the year's last write
        bool readsYear;   // by Save
    } cases[] = {
        {"New 5 ms after the last write", 5 * Ms, true},
        {"New 20 ms after", 20 * Ms, false},
        {"New a second after", 1000 * Ms, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        folder.write("2014.ric", year);
        const YearlyEditorGlobals globals;
        RecordEditor &editor = ShowWithYearOpen("frmRicevute", QStringLiteral("2014"), QSize(1024, 768));
        {
            const qint64 lastWrite = LastChangeOf(folder.file("2014.ric"));
            const ReadClockAt newsRead([&] { return lastWrite + c.newAfter; });
            editor.cmdNuovoClick();
        }
        ASSERT_EQ(TextOf(editor, QStringLiteral("txtNumFatt")), QStringLiteral("10001"));
        RecordEditor::setTextOf(editor.control(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));

        messages.clear();
        const qint64 before = BytesRead();
        editor.cmdSalvaClick();
        const qint64 read = BytesRead() - before;

        EXPECT_EQ(messages.texts(), QStringList{kCardInserted});
        EXPECT_EQ(editor.positionLabel()->text(), QStringLiteral("10001"));
        EXPECT_EQ(StoredNumbers(editor, folder.file("2014.ric"), QStringLiteral("txtNumFatt")).last(),
                  QStringLiteral("10001"));
        if (c.readsYear) {
            EXPECT_GE(read, year.size()) << read << " bytes read by Save, " << year.size() << " in the year";
        } else {
            // The settings and a few records are read; not the year's 49 MB.
            EXPECT_LT(read, year.size() / 100) << read << " bytes read by Save, " << year.size() << " in the year";
        }
        editor.hide();
    }
}

// Where another copy of the program wrote the archive between New and Save,
// Save reads the year again under the lock and takes the first number no
// card holds, past the numbers typed meanwhile, whichever way the archive
// changed.
TEST_F(NumberingFromTheCount, SaveAfterAnotherCopysWriteTakesTheFirstFreeNumberAgain)
{
    const struct {
        const char *what;
        int other;                 // the card another copy writes: 0 appends one
        const char *otherCopys;    // with this number
        const char *stored;        // the number Save then stores
    } cases[] = {
        {"a card appended with the count's next number", 0, "5", "6"},
        {"a card rewritten with New's number", 1, "4", "5"},
        {"a card put back with New's number, the archive's times kept", -1, "4", "5"},
    };
    for (const NumberedKind &kind : kKinds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.global) + ": " + c.what);
            TempProgramFolder folder;
            const YearlyEditorGlobals globals;
            RecordEditor &editor = ShowWithYearOpen(kind.global, QStringLiteral("2014"), QSize(1024, 768));
            const QString numberField = QString::fromLatin1(kind.numberField);
            const QString archive = QString::fromLatin1(kind.archive);
            const auto numbered = [&](const char *number) {
                return CardNumbered(editor, numberField, QString::fromLatin1(number));
            };
            QByteArray cards = numbered("1") + numbered("2") + numbered("3");
            folder.write(archive, cards);
            ASSERT_TRUE(WrittenLongAgo(folder.file(archive)));

            editor.cmdNuovoClick();
            ASSERT_EQ(TextOf(editor, numberField), QStringLiteral("4"));
            RecordEditor::setTextOf(editor.control(QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
            const qsizetype size = editor.config().recordSize;
            if (c.other == 0) {
                RecordFile other(folder.file(archive), size);
                other.append(numbered(c.otherCopys));
                other.close();
                cards += numbered(c.otherCopys);
            } else if (c.other > 0) {
                RecordFile other(folder.file(archive), size);
                other.update(c.other - 1, [&](const QByteArray &) { return numbered(c.otherCopys); });
                other.close();
                cards.replace((c.other - 1) * size, size, numbered(c.otherCopys));
            } else {
                // A copy of the archive with the first card's number changed
                // put in its place, as long and dated as the archive was.
                cards.replace(0, size, numbered(c.otherCopys));
                folder.write("copia", cards);
                ASSERT_TRUE(WrittenLongAgo(folder.file("copia")));
                ASSERT_TRUE(QFile::remove(folder.file(archive)));
                ASSERT_TRUE(QFile::rename(folder.file("copia"), folder.file(archive)));
            }
            messages.clear();
            editor.cmdSalvaClick();

            const QString stored = QString::fromLatin1(c.stored);
            EXPECT_EQ(messages.texts(), QStringList{NumberTakenAgain(stored, QStringLiteral("4"))});
            EXPECT_EQ(TextOf(editor, numberField), stored);
            EXPECT_EQ(StoredNumbers(editor, folder.file(archive), numberField).last(), stored);
            EXPECT_EQ(folder.read(archive).chopped(size), cards);
            editor.hide();
        }
    }
}
