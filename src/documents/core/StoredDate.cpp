/*
 * Turns a stored date into its year and month by trimming it and passing it to the shared date
 * test, read against the archive's year.
 */
#include "documents/core/StoredDate.h"

#include "shared/core/TextFunctions.h"

namespace StoredDate {

std::optional<YearMonth> MonthOf(const QString &stored, int archiveYear)
{
    const std::optional<QDate> date = TextToDate(Trim(stored), archiveYear);
    if (!date)
        return std::nullopt;
    return YearMonth{date->year(), date->month()};
}

}  // namespace StoredDate
