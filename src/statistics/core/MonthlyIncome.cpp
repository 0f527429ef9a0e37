#include "statistics/core/MonthlyIncome.h"

#include "documents/core/SchedaDocumento.h"
#include "shared/core/ArchiveError.h"
#include "shared/core/RecordFile.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <QStringList>

#include <cmath>

namespace MonthlyIncome {

const std::array<QString, Months> MonthNames = {
    QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
    QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
    QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
    QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
};

const std::array<QString, Months> HolderNames = [] {
    std::array<QString, Months> names;
    for (int m = 0; m < Months; ++m)
        names[m] = QStringLiteral("mem") + MonthNames[m];
    return names;
}();

namespace {

constexpr FieldSlot DateSlot = DocumentLayout.slot(DocumentField("Data"));
constexpr FieldSlot TotalSlot = DocumentLayout.slot(DocumentField("TotFattura"));

// A field of the record as text, trimmed, decoded into `room` (which holds
// at least the field's capacity): the text refers to `room` and copies
// nothing, since the count reads two fields of every document.
QString FieldText(QByteArrayView record, FieldSlot slot, QChar *room)
{
    const QByteArrayView bytes = RecordField::storedBytes(record.data(), slot);
    Win1252::decodeInto(bytes.data(), bytes.size(), room);
    const QStringView trimmed = TrimView(QStringView(room, bytes.size()));
    return QString::fromRawData(trimmed.data(), trimmed.size());
}

QString Positions(const QList<qint64> &positions)
{
    QStringList numbers;
    numbers.reserve(positions.size());
    for (const qint64 position : positions)
        numbers.append(QString::number(position));
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

QString InvalidDatesWarning(const QList<qint64> &positions)
{
    return QStringLiteral("Attenzione: non sono comprese nel grafico le schede in archivio con una data di "
                          "emissione non valida (posizioni: %1).")
        .arg(Positions(positions));
}

QString InvalidTotalsWarning(const QList<qint64> &positions)
{
    return QStringLiteral("Attenzione: il grafico non comprende gli importi non validi delle schede in "
                          "archivio (posizioni: %1).")
        .arg(Positions(positions));
}

QString Result::warning() const
{
    QStringList parts;
    if (!invalidDates.isEmpty())
        parts.append(InvalidDatesWarning(invalidDates));
    if (!invalidTotals.isEmpty())
        parts.append(InvalidTotalsWarning(invalidTotals));
    return parts.join(QStringLiteral("\r\n\r\n"));
}

Count::Count(int year) : m_year(year) {}

void Count::add(QByteArrayView record, qint64 position)
{
    if (record.size() < TSchedaDocumento::Size)
        throw ArchiveError(QStringLiteral("Record of %1 bytes, %2 expected")
                               .arg(record.size())
                               .arg(TSchedaDocumento::Size));
    std::array<QChar, 255> room;
    const std::optional<QDate> date = TextToDate(FieldText(record, DateSlot, room.data()), m_year);
    if (!date) {
        m_invalidDates.append(position);
        return;
    }
    if (date->year() != m_year)
        return;
    const std::optional<double> total = TextToNumber(FieldText(record, TotalSlot, room.data()));
    double &sum = m_sums[std::size_t(date->month() - 1)];
    if (!total) {
        m_invalidTotals.append(position);
        return;
    }
    // Each addition in extended precision, the running sum kept as a double.
    const double added = double(static_cast<long double>(sum) + static_cast<long double>(*total));
    // A sum past the largest number would leave the month without a value
    // to draw: the total that overflows it is left out as unreadable.
    if (!std::isfinite(added)) {
        m_invalidTotals.append(position);
        return;
    }
    sum = added;
}

Result Count::result() const
{
    Result result;
    for (int m = 0; m < Months; ++m) {
        // The holder carries the sum as number text, and whole euros are
        // taken from the holder's value.
        const double held = TextToNumber(NumberToText(m_sums[std::size_t(m)])).value_or(0);
        const double rounded = Rounder(held, 0);
        result.holders[std::size_t(m)] = NumberToText(rounded);
        result.values[std::size_t(m)] = TextToNumber(result.holders[std::size_t(m)]).value_or(0);
    }
    result.invalidDates = m_invalidDates;
    result.invalidTotals = m_invalidTotals;
    return result;
}

Result CountArchive(const QString &path, int year)
{
    RecordFile archive(path, TSchedaDocumento::Size);
    Count count(year);
    {
        // One shared lock for the whole year, as it stands at one moment.
        const RecordFile::ReadLock whole(archive);
        const qint64 records = archive.size();
        for (qint64 n = 0; n < records; ++n)
            count.add(archive.read(), n + 1);
    }
    archive.close();
    return count.result();
}

}  // namespace MonthlyIncome
