#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

// The income of one calendar year month by month, as the income charts show
// it: the document totals (VAT included) of the year's invoices or receipts,
// paid or not, added up per month of their date and rounded to whole euros.
//
// Only two fields of each document are read: its date (Data) and its total
// (TotFattura). A date is read as the period summaries read it, by the rules
// of the editors' date check with the chart's year standing for the current
// year, so "5/3/2014" counts in March and the chart and the monthly summary
// always agree. A document that cannot be counted is never dropped in
// silence: one with no readable date, or one of the year whose total is not
// a number, is left out, the count goes on, and its position is reported.
namespace MonthlyIncome {

inline constexpr int Months = 12;

// The month names in calendar order, as the chart labels its points.
extern const std::array<QString, Months> MonthNames;
// The hidden holders of the chart windows, memGennaio ... memDicembre.
extern const std::array<QString, Months> HolderNames;

struct Result {
    // Each month's sum rounded to whole euros, as number text ("1320",
    // "-3", "0"): what the chart windows keep in their month holders.
    std::array<QString, Months> holders;
    // The same as numbers, the values of the chart's points.
    std::array<double, Months> values{};
    // 1-based positions in the archive of the documents left out.
    QList<qint64> invalidDates;
    QList<qint64> invalidTotals;

    // The warning that names the documents left out (both paragraphs joined
    // by CR LF CR LF); empty when every document could be read.
    QString warning() const;
};

// Adds up documents one at a time, in archive order.
class Count {
public:
    explicit Count(int year);

    // One whole record of the document archive (TSchedaDocumento::Size
    // bytes); `position` is its 1-based number in the archive.
    void add(QByteArrayView record, qint64 position);

    // The holders as the sums stand now.
    Result result() const;

private:
    int m_year;
    std::array<double, Months> m_sums{};
    QList<qint64> m_invalidDates;
    QList<qint64> m_invalidTotals;
};

// The count over the archive at `path` (the year's ".fat" or ".ric" file,
// created empty when it is missing). An archive that can be neither opened
// nor created, or that fails while it is read, throws ArchiveError.
Result CountArchive(const QString &path, int year);

// The warning texts, each with its positions: "4, 17".
QString InvalidDatesWarning(const QList<qint64> &positions);
QString InvalidTotalsWarning(const QList<qint64> &positions);

}  // namespace MonthlyIncome
