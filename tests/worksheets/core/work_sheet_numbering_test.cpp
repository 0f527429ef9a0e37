#include "worksheets/core/WorkSheetNumbering.h"

#include "shared/core/TextFunctions.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using Numbering::Setting;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::string Show(const QByteArray &bytes) { return bytes.toStdString(); }

const QByteArray kSettings = kBom +
                             "[Numerazione Schede Lavoro]\nInizio= 101 \nIndicazione Anno Solare=S\xC3\xAC\n\n"
                             "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=S\xC3\xAC\n\n";

}  // namespace

TEST(WorkSheetNumbering, TheTwinHasItsOwnLinesAndNoYearBox)
{
    const Numbering::WindowTable &window = WorkSheetNumbering::Window();
    EXPECT_EQ(window.windowClass, "TfrmNumerazioneLavoro");
    EXPECT_EQ(window.lines, (QStringList{"Utilizzare la presente funzione se si vuole",
                                         "far partire la numerazione automatica delle",
                                         "Schede di Lavoro da un numero superiore", "a 1."}));
    EXPECT_EQ(window.warningLines,
              (QStringList{"Attenzione: per sfruttare la numerazione automatica bisogna",
                           "premere il pulsante Nuovo prima di compilare il documento."}));
    EXPECT_FALSE(window.yearBox);
    EXPECT_TRUE(Numbering::DocumentWindow().yearBox);
    // The documents' window warns in red; the work sheets' in the colour of
    // the sentence above.
    EXPECT_FALSE(window.redWarning);
    EXPECT_TRUE(Numbering::DocumentWindow().redWarning);
}

// Only "Lavoro", exactly once trimmed, reads the work sheet start, as stored;
// the year flag of the section means nothing to work sheets.
TEST(WorkSheetNumbering, OnlyTheKeyLavoroShowsTheStart)
{
    const IniFile settings = IniFile::parse(kSettings);
    const Numbering::WindowTable &window = WorkSheetNumbering::Window();
    EXPECT_EQ(Numbering::Shown(window, settings, "Lavoro"), (Setting{" 101 ", false}));
    EXPECT_EQ(Numbering::Shown(window, settings, " Lavoro\t"), (Setting{" 101 ", false}));
    for (const char *key : {"x", "lavoro", "fatture", ""})
        EXPECT_FALSE(Numbering::Shown(window, settings, key)) << key;
    EXPECT_EQ(Numbering::Shown(window, IniFile(), "Lavoro"), (Setting{"", false}));
}

// "Applica e chiudi" writes the trimmed start under "Inizio" and nothing
// else; with another key it writes nothing at all.
TEST(WorkSheetNumbering, ApplyWritesOnlyTheStartForTheKeyLavoro)
{
    const Numbering::WindowTable &window = WorkSheetNumbering::Window();
    IniFile settings = IniFile::parse(kSettings);
    EXPECT_FALSE(Numbering::Store(window, settings, "x", {"55", true}));
    EXPECT_FALSE(Numbering::Store(window, settings, "fatture", {"55", true}));
    EXPECT_EQ(Show(settings.toBytes()), Show(kSettings));

    EXPECT_TRUE(Numbering::Store(window, settings, "Lavoro", {" 200 ", true}));
    EXPECT_EQ(Show(settings.toBytes()),
              Show(kBom +
                   "[Numerazione Schede Lavoro]\nInizio=200\nIndicazione Anno Solare=S\xC3\xAC\n\n"
                   "[Numerazione Fatture]\nInizio=7\nIndicazione Anno Solare=S\xC3\xAC\n\n"));

    IniFile fresh = IniFile::parse(kBom);
    EXPECT_TRUE(Numbering::Store(window, fresh, "Lavoro", {"12", false}));
    EXPECT_EQ(Show(fresh.toBytes()), Show(kBom + "[Numerazione Schede Lavoro]\nInizio=12\n\n"));
}

// txtInizio leaves a whole number of at most five digits, "1" for a blank.
TEST(WorkSheetNumbering, TheStartFieldKeepsAWholeNumber)
{
    const std::optional<NumberFieldRule> rule = NumberRuleFor("TfrmNumerazioneLavoro", "txtInizio");
    ASSERT_TRUE(rule);
    const std::pair<const char *, const char *> cases[] = {
        {"12,7", "13"}, {",", "0"}, {"", "1"}, {"123456", "12345"}, {"abc", "1"},
    };
    for (const auto &[typed, left] : cases)
        EXPECT_EQ(Formatta(typed, *rule), left) << typed;
}
