#include "documents/core/PeriodSummary.h"

#include "documents/core/DocumentLists.h"
#include "documents/core/SchedaDocumento.h"
#include "documents/core/StoredDate.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/core/Win1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace PeriodSummary {

namespace {

constexpr int Data = DocumentField("Data");
constexpr int TotImponibile = DocumentField("TotImponibile");
constexpr int TotImposta = DocumentField("TotImposta");
constexpr int TotEsente = DocumentField("TotEsente");
constexpr int TotFattura = DocumentField("TotFattura");

bool IsInvoice(TTipoDocumento kind)
{
    return kind == TTipoDocumento::tdFattura;
}

QString Plural(TTipoDocumento kind)
{
    return IsInvoice(kind) ? QStringLiteral("fatture") : QStringLiteral("ricevute");
}

QString CapitalPlural(TTipoDocumento kind)
{
    return IsInvoice(kind) ? QStringLiteral("Fatture") : QStringLiteral("Ricevute");
}

// The positions named in a warning: at most 20, then "...".
QString Positions(const QList<qint64> &positions)
{
    constexpr qsizetype Named = 20;
    QStringList named;
    for (qsizetype i = 0; i < positions.size() && i < Named; ++i)
        named.append(QString::number(positions[i]));
    if (positions.size() > Named)
        named.append(QStringLiteral("..."));
    return QStringLiteral(" (posizioni: ") + named.join(QStringLiteral(", ")) + QStringLiteral(").");
}

}  // namespace

const QStringList &Items(Period period)
{
    static const QStringList months = {
        QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
        QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
        QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
        QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE"),
    };
    static const QStringList quarters = {
        QStringLiteral("GENNAIO, FEBBRAIO, MARZO"),
        QStringLiteral("APRILE, MAGGIO, GIUGNO"),
        QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"),
        QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE"),
    };
    static const QStringList none;
    switch (period) {
    case Period::Month:
        return months;
    case Period::Quarter:
        return quarters;
    case Period::Year:
        break;
    }
    return none;
}

Months MonthsOf(Period period, int index)
{
    switch (period) {
    case Period::Month:
        return {index + 1, index + 1};
    case Period::Quarter:
        return {3 * index + 1, 3 * index + 3};
    case Period::Year:
        break;
    }
    return {1, 12};
}

QString WindowClass(TTipoDocumento kind, Period period)
{
    static const std::array<QString, 3> names = {QStringLiteral("TfrmRiepMensile"),
                                                 QStringLiteral("TfrmRiepTrimestrale"),
                                                 QStringLiteral("TfrmRiepAnnuale")};
    return names[std::size_t(period)] + (IsInvoice(kind) ? QString() : QStringLiteral("Ric"));
}

QString Caption(TTipoDocumento kind, Period period)
{
    static const std::array<QString, 3> words = {QStringLiteral("mensile"), QStringLiteral("trimestrale"),
                                                 QStringLiteral("annuale")};
    return QStringLiteral(" Tecnodesk - Riepilogo ") + words[std::size_t(period)] + u' ' + Plural(kind)
        + QStringLiteral(" emesse");
}

namespace {

// "nel mese", "nel trimestre", "nell'anno".
QString PeriodWords(Period period)
{
    switch (period) {
    case Period::Month:
        return QStringLiteral(" emesse nel mese");
    case Period::Quarter:
        return QStringLiteral(" emesse nel trimestre");
    case Period::Year:
        break;
    }
    return QStringLiteral(" emesse nell'anno");
}

}  // namespace

QString DesignTitle(TTipoDocumento kind, Period period)
{
    return CapitalPlural(kind) + PeriodWords(period)
        + (period == Period::Year ? QStringLiteral(" solare.") : QStringLiteral("."));
}

QString Title(TTipoDocumento kind, Period period, const QString &item, const QString &year)
{
    QString title = CapitalPlural(kind) + PeriodWords(period);
    if (period != Period::Year)
        title += QStringLiteral(" di ") + Trim(item).toLower();
    return title + u' ' + Trim(year);
}

QString CountLine(TTipoDocumento kind, qsizetype count)
{
    return QStringLiteral("Il presente riepilogo contiene %1 %2.").arg(count).arg(Plural(kind));
}

QString ChoicePrompt(Period period)
{
    switch (period) {
    case Period::Month:
        return QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.");
    case Period::Quarter:
        return QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza.");
    case Period::Year:
        break;
    }
    return {};
}

HelpTopic Help(TTipoDocumento kind)
{
    return IsInvoice(kind) ? HelpTopic::RiepiloghiFatture : HelpTopic::RiepiloghiRicevute;
}

const QList<SumLabel> &SumLabels()
{
    static const QList<SumLabel> labels = {
        {QStringLiteral("lblTotImponibile"), QStringLiteral("Imponibile:"), QStringLiteral("Imponibile:   ")},
        {QStringLiteral("lblTotImposta"), QStringLiteral("Imposta:"), QStringLiteral("Imposta:      ")},
        {QStringLiteral("lblTotEsente"), QStringLiteral("Esente:"), QStringLiteral("Esente:       ")},
        {QStringLiteral("lblTotale"), QStringLiteral("TOTALE:"), QStringLiteral("TOTALE:       ")},
    };
    return labels;
}

// --- the build ----------------------------------------------------------------

Builder::Builder(TTipoDocumento kind, Months months, int year) : m_kind(kind), m_months(months), m_year(year) {}

namespace {

// A field as stored, its blanks and control characters at both ends left
// out, as the editor's trimmed text would be.
QByteArrayView StoredText(const QByteArray &record, int field)
{
    QByteArrayView bytes = RecordField::storedBytes(record.constData(), DocumentLayout.slot(std::size_t(field)));
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= ' ')
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= ' ')
        bytes.chop(1);
    return bytes;
}

// Reads a short stored field (a date, an amount) as text: decoded into a
// buffer of its own and read in place, so a year of documents is read
// without a text allocated for every field.
template <class Read>
auto ReadText(QByteArrayView bytes, Read read)
{
    std::array<QChar, 256> buffer;
    Win1252::decodeInto(bytes.data(), bytes.size(), buffer.data());
    return read(QString::fromRawData(buffer.data(), bytes.size()));
}

}  // namespace

void Builder::reserve(qint64 records)
{
    m_summary.lines.reserve(records);
}

void Builder::add(const QByteArray &record)
{
    ++m_position;
    const QByteArrayView date = StoredText(record, Data);
    if (date.isEmpty()) {
        m_summary.undated.append(m_position);
        return;
    }
    m_summary.dated = true;
    const std::optional<StoredDate::YearMonth> issued =
        ReadText(date, [this](const QString &text) { return StoredDate::MonthOf(text, m_year); });
    if (!issued) {
        m_summary.undated.append(m_position);
        return;
    }
    if (issued->year != m_year || !m_months.holds(issued->month))
        return;

    m_summary.lines.append(DocumentLists::Line(m_kind, record));
    // The four amounts are summed together or not at all.
    std::array<double, 4> amounts{};
    const std::array<int, 4> fields = {TotImponibile, TotImposta, TotEsente, TotFattura};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<double> amount = ReadText(StoredText(record, fields[i]), &TextToNumber);
        if (!amount) {
            m_summary.unsummed.append(m_position);
            return;
        }
        amounts[i] = *amount;
    }
    Sums &sums = m_summary.sums;
    sums.taxable += amounts[0];
    sums.vat += amounts[1];
    sums.exempt += amounts[2];
    sums.total += amounts[3];
}

Summary Build(const QString &archive, TTipoDocumento kind, Months months, int year)
{
    // Read a block of records at a time; each record is looked at in place
    // in its block, without a copy of its own.
    constexpr qint64 BlockRecords = 64;
    Builder builder(kind, months, year);
    RecordFile file(archive, TSchedaDocumento::Size);
    {
        // One shared lock for the whole year, as it stands at one moment.
        const RecordFile::ReadLock whole(file);
        qint64 left = file.size();
        // The lines of the months' share of the year, as a first guess.
        builder.reserve(left * std::max(months.last - months.first + 1, 0) / 12);
        while (left > 0) {
            const qint64 count = std::min(left, BlockRecords);
            const QByteArray block = file.read(count);
            for (qint64 i = 0; i < count; ++i)
                builder.add(QByteArray::fromRawData(block.constData() + i * TSchedaDocumento::Size,
                                                    TSchedaDocumento::Size));
            left -= count;
        }
    }
    file.close();
    return builder.take();
}

QString SumText(double sum)
{
    return QStringLiteral("€ ") + CompleteMoneyDecimals(NumberToText(Rounder(sum, 4)));
}

QString Warning(const Summary &summary)
{
    QStringList parts;
    if (!summary.undated.isEmpty()) {
        parts.append(QStringLiteral("Attenzione: non sono comprese nel riepilogo le schede in archivio con una "
                                    "data di emissione non valida")
                     + Positions(summary.undated));
    }
    if (!summary.unsummed.isEmpty()) {
        parts.append(QStringLiteral("Attenzione: i totali non comprendono gli importi non validi delle schede in "
                                    "elenco")
                     + Positions(summary.unsummed));
    }
    return parts.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace PeriodSummary
