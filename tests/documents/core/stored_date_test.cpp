#include "documents/core/StoredDate.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>

using StoredDate::MonthOf;
using StoredDate::YearMonth;

// A stored date is read as the editor's date test accepted it, the
// archive's year standing for the current year.
TEST(StoredDate, ReadAsTheEditorAcceptedIt)
{
    struct Case {
        const char *stored;
        int archiveYear;
        std::optional<YearMonth> read;
    };
    const std::optional<YearMonth> none;
    const Case cases[] = {
        // The forms one day takes.
        {"05/03/2014", 2014, YearMonth{2014, 3}},
        {"5/3/2014", 2014, YearMonth{2014, 3}},
        {"5/ 3/2014", 2014, YearMonth{2014, 3}},
        {" 05/03/2014 ", 2014, YearMonth{2014, 3}},
        {"05/03/14", 2014, YearMonth{2014, 3}},
        {"5/3", 2014, YearMonth{2014, 3}},
        {"5/3", 2015, YearMonth{2015, 3}},
        {"05/03/2014/", 2014, YearMonth{2014, 3}},
        {"31/12/2014", 2014, YearMonth{2014, 12}},
        {"01/01/2014", 2014, YearMonth{2014, 1}},
        // Another year stays that year.
        {"05/03/2015", 2014, YearMonth{2015, 3}},
        // Short years in the hundred years around the archive's year.
        {"01/02/63", 2014, YearMonth{2063, 2}},
        {"01/02/64", 2014, YearMonth{1964, 2}},
        {"01/02/24", 2026, YearMonth{2024, 2}},
        {"01/02/75", 2026, YearMonth{2075, 2}},
        {"01/02/76", 2026, YearMonth{1976, 2}},
        {"01/02/024", 2014, YearMonth{24, 2}},
        // Leap days.
        {"29/02/2024", 2014, YearMonth{2024, 2}},
        {"29/02/2023", 2014, none},
        {"29/02", 2016, YearMonth{2016, 2}},
        {"29/02", 2014, none},
        // No day at all.
        {"", 2014, none},
        {"   ", 2014, none},
        {"xx", 2014, none},
        {"31/02/2014", 2014, none},
        {"31/04/2014", 2014, none},
        {"00/03/2014", 2014, none},
        {"05/00/2014", 2014, none},
        {"05/13/2014", 2014, none},
        {"05/03/0000", 2014, none},
        {"1/2/", 2014, none},
        {"05 /03/2014", 2014, none},
        {"05-03-2014", 2014, none},
        {"05.03.2014", 2014, none},
        {"05/03/2014x", 2014, none},
        {"05/03/2014//", 2014, none},
        {"2014", 2014, none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MonthOf(QString::fromUtf8(c.stored), c.archiveYear), c.read) << c.stored << " in " << c.archiveYear;
}
