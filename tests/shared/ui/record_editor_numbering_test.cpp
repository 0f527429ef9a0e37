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

#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"
#include "support/YearlyEditors.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <set>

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

// The numbers stored in the editor's archive, card by card.
QStringList StoredNumbers(const RecordEditor &editor, const QString &path, const QString &numberField)
{
    const RecordEditorSpec &table = editor.config();
    const FieldSlot slot = table.fieldSlots.at(std::size_t(table.controls.indexOf(numberField)));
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
                    QByteArray card(editor.config().recordSize, '\0');
                    const RecordEditorSpec &table = editor.config();
                    RecordField::store(card.data(), table.fieldSlots.at(std::size_t(table.controls.indexOf(numberField))),
                                       QString::fromLatin1(step.otherCopys));
                    RecordFile other(path, table.recordSize);
                    other.append(card);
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
