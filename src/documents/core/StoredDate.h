#pragma once

#include <QString>

#include <optional>

// The date of issue of a document as its editor stored it. The editor
// stores the date as the user typed it, once the date test accepted it
// (IsDate): "05/03/2014", "5/3/2014", "5/ 3/2014", "05/03/14", "5/3" and
// "05/03/2014/" all name the same day. Whatever reads the stored dates (the
// period summaries, the income charts) reads them by that same rule, never
// by fixed character positions.
namespace StoredDate {

struct YearMonth {
    int year = 0;
    int month = 0;  // 1 to 12

    friend bool operator==(const YearMonth &, const YearMonth &) = default;
};

// The year and month of a stored date, the year of its archive standing for
// the current year of the date test: a day and month alone ("5/3") fall in
// that year, and a year of one or two digits ("14") is placed in the hundred
// years around it. Nothing when the text names no existing date (empty,
// "31/02/2014", "xx").
std::optional<YearMonth> MonthOf(const QString &stored, int archiveYear);

}  // namespace StoredDate
