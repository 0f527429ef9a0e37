#include "worksheets/core/YearBox.h"

#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

// Only four digits 0-9 open a year: a pasted text of four other characters
// would name another file, "../x.lav" one outside the program folder.
TEST(YearBox, OnlyFourDigitsOpenAYear)
{
    TempProgramFolder folder;
    const std::pair<QString, bool> cases[] = {
        {"2024", true},  {"0000", true},   {"1999", true},
        {"202", false},  {"", false},      {"20245", false},
        {"../x", false}, {" 202", false},  {"202 ", false},
        {"2O24", false}, {"２０２４", false},  // full-width digits
        {"20/4", false}, {"-202", false},
    };
    for (const auto &[text, accepted] : cases) {
        EXPECT_EQ(YearBox::Accepts(text), accepted) << text.toStdString();
        EXPECT_EQ(YearBox::ArchivePath(text, ".lav").has_value(), accepted) << text.toStdString();
    }
    EXPECT_EQ(YearBox::ArchivePath("2024", ".lav"), folder.file("2024.lav"));
    EXPECT_EQ(YearBox::ArchivePath("2023", ".fat"), folder.file("2023.fat"));
    EXPECT_FALSE(folder.exists("2024.lav"));
    EXPECT_EQ(YearBox::Warning, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}
