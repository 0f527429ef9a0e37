#pragma once

#include "documents/core/DocumentKind.h"
#include "shared/core/HelpTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The monthly, quarterly and yearly summaries of the invoices and receipts
// issued in the year open in their editor: which documents of the year's
// archive fall in the chosen period, their lines in archive order, the sums
// of their taxable amount, VAT, exempt amount and total, and what the
// summary could not take in. One design for the two kinds and the three
// periods; the windows only show what is built here.
namespace PeriodSummary {

enum class Period { Month, Quarter, Year };

// The choices of the monthly window ("GENNAIO" ... "DICEMBRE") and of the
// quarterly one ("GENNAIO, FEBBRAIO, MARZO" ...), in order; none for the
// year.
const QStringList &Items(Period period);

// A run of months of the summary's year, 1 to 12.
struct Months {
    int first = 1;
    int last = 12;

    bool holds(int month) const { return month >= first && month <= last; }
    friend bool operator==(const Months &, const Months &) = default;
};

// The months of the item at `index` (from 0) of the period's items; the
// whole year for the yearly summary.
Months MonthsOf(Period period, int index);

// --- the words of each kind and period -------------------------------------

QString WindowClass(TTipoDocumento kind, Period period);  // "TfrmRiepMensile", "TfrmRiepAnnualeRic"
QString Caption(TTipoDocumento kind, Period period);      // " Tecnodesk - Riepilogo mensile fatture emesse"
// The title before any dated document was read: "Fatture emesse nel mese."
QString DesignTitle(TTipoDocumento kind, Period period);
// The title of a built summary: the kind, the period's words, the chosen
// item trimmed and in lower case, the year: "Fatture emesse nel mese di
// marzo 2014", "Ricevute emesse nell'anno 2014" (no item for the year).
QString Title(TTipoDocumento kind, Period period, const QString &item, const QString &year);
// "Il presente riepilogo contiene 3 fatture."
QString CountLine(TTipoDocumento kind, qsizetype count);
// The prompt of the period's choice: "Selezionare un mese dell'anno e
// premere Visualizza."; empty for the year.
QString ChoicePrompt(Period period);
HelpTopic Help(TTipoDocumento kind);

inline const QString TitleCaption = QStringLiteral("Tipologia riepilogo:");
inline const QString PrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");

// The four sums, their labels, their captions on screen and in the print.
struct SumLabel {
    QString control;  // "lblTotImponibile"
    QString caption;  // "Imponibile:"
    QString printed;  // "Imponibile:   ", the labels' texts lined up after it
};
const QList<SumLabel> &SumLabels();
// What the sum labels show before a build.
inline const QString UnbuiltSum = QStringLiteral("0,00");

// --- the build ----------------------------------------------------------------

struct Sums {
    double taxable = 0;
    double vat = 0;
    double exempt = 0;
    double total = 0;
};

struct Summary {
    QStringList lines;  // one per document of the period, in archive order
    Sums sums;
    // A document with a date (any text) was read: the summary's title is
    // written, also when no document is of the period.
    bool dated = false;
    // 1-based positions in the archive of the documents whose date names no
    // day (empty, "31/02/2014", "xx"): they are in no period.
    QList<qint64> undated;
    // Positions of listed documents with an amount that is not a number:
    // listed and counted, none of their four amounts summed.
    QList<qint64> unsummed;
};

// Takes the records of an archive one after the other, from the first.
class Builder {
public:
    // The documents of `kind` dated in `months` of `year`; a date's day and
    // month alone, or a short year, are read against `year`.
    Builder(TTipoDocumento kind, Months months, int year);

    // Room for `records` lines in all, a guess made before reading: more
    // are taken as they come.
    void reserve(qint64 records);
    // The next record, of TSchedaDocumento::Size bytes.
    void add(const QByteArray &record);

    const Summary &summary() const { return m_summary; }
    Summary take() { return std::move(m_summary); }

private:
    TTipoDocumento m_kind;
    Months m_months;
    int m_year;
    qint64 m_position = 0;
    Summary m_summary;
};

// Reads the archive `archive` (created empty when missing) from its first
// record to its last. A failure of the archive throws ArchiveError, and no
// summary is given.
Summary Build(const QString &archive, TTipoDocumento kind, Months months, int year);

// The text of a sum label: "€ " and the sum rounded to 4 decimals, with
// the decimals of a money text ("€ 1234,50", "€ 3,375", "€ 0,00").
QString SumText(double sum);

// The warning that names what the summary could not take in, as positions
// in the archive (at most 20, then ", ..."); empty when nothing was left out.
QString Warning(const Summary &summary);

}  // namespace PeriodSummary
