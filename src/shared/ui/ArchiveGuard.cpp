#include "shared/ui/ArchiveGuard.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/Messages.h"

#include <QHash>
#include <QStringList>

#include <limits>

namespace {

using Report = ArchiveFailureReport;

const QStringList Navigation = {QStringLiteral("cmdPrimoClick"), QStringLiteral("cmdIndietroClick"),
                                QStringLiteral("cmdAvantiClick"), QStringLiteral("cmdUltimoClick")};

struct Row {
    QStringList windows;
    QStringList handlers;
    Report report;
};

// Which handlers tell the user of a failed archive, and in which box. Every
// handler not listed here fails silently.
const std::vector<Row> &reportTable()
{
    static const std::vector<Row> table = [] {
        const QString duplicate = QStringLiteral("cmdDuplicaClick");
        const QString save = QStringLiteral("cmdSalvaClick");
        const QString newCard = QStringLiteral("cmdNuovoClick");
        const QString first = QStringLiteral("cmdPrimoClick");
        const QStringList documents = {QStringLiteral("TfrmPreventivi"), QStringLiteral("TfrmFatture"),
                                       QStringLiteral("TfrmRicevute")};
        const QStringList searching = {
            QStringLiteral("TfrmTrovaComputer"),   QStringLiteral("TfrmTrovaClienti"),
            QStringLiteral("TfrmTrovaMagazzino"),  QStringLiteral("TfrmTrovaLavoro"),
            QStringLiteral("TfrmTrovaPreventivi"), QStringLiteral("TfrmTrovaFatture"),
            QStringLiteral("TfrmTrovaRicevute"),   QStringLiteral("TfrmTrovaContratti"),
            QStringLiteral("TfrmImportaMagazzino"), QStringLiteral("TfrmImportaPreventivi")};
        return std::vector<Row>{
            // A delete that fails after the user confirmed it is told in
            // the box of the editor's Save.
            {{QStringLiteral("TfrmComputer"), QStringLiteral("TfrmAnagrafica")},
             Navigation + QStringList{duplicate, save}, Report::Error},
            {{QStringLiteral("TfrmAnagrafica")}, {QStringLiteral("cmdEliminaClick")}, Report::Error},
            {{QStringLiteral("TfrmMagazzino")},
             Navigation + QStringList{duplicate, save, QStringLiteral("cmdEliminaClick")}, Report::Warning},
            {{QStringLiteral("TfrmContratti")}, Navigation, Report::Error},
            {{QStringLiteral("TfrmContratti")}, {duplicate, save, QStringLiteral("cmdCancellaClick")},
             Report::Warning},
            {{QStringLiteral("TfrmLavoro")}, Navigation + QStringList{newCard}, Report::Error},
            {{QStringLiteral("TfrmLavoro")}, {save}, Report::Warning},
            {documents,
             {QStringLiteral("cmdIndietroClick"), QStringLiteral("cmdAvantiClick"),
              QStringLiteral("cmdUltimoClick"), newCard},
             Report::Error},
            {documents, {first, save}, Report::Warning},
            {searching, {QStringLiteral("btnCercaClick")}, Report::Notice},
            // The picker's stock update writes the warehouse archive.
            {{QStringLiteral("TfrmImportaMagazzino")}, {QStringLiteral("btnAggiornaClick")}, Report::Error},
        };
    }();
    return table;
}

MessageKind boxOf(Report report)
{
    switch (report) {
    case Report::Error: return MessageKind::Error;
    case Report::Warning: return MessageKind::Warning;
    case Report::Notice:
    case Report::Silent: break;
    }
    return MessageKind::Notice;
}

}  // namespace

const QString ArchiveGuard::Message = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

NotANumber::NotANumber(const QString &text)
    : ArchiveError(QStringLiteral("not a number: \"%1\"").arg(text))
{
}

ArchiveFailureReport ArchiveGuard::reportFor(const QString &windowClass, const QString &handler)
{
    for (const Row &row : reportTable()) {
        if (row.windows.contains(windowClass) && row.handlers.contains(handler))
            return row.report;
    }
    return Report::Silent;
}

bool ArchiveGuard::run(const QString &windowClass, const QString &handler, const std::function<void()> &block)
{
    return run(reportFor(windowClass, handler), block);
}

bool ArchiveGuard::run(ArchiveFailureReport report, const std::function<void()> &block)
{
    try {
        block();
        return true;
    } catch (const ArchiveError &) {
        // The block has unwound, so its archive file is closed before the
        // box appears.
    }
    if (report != Report::Silent)
        Messages::show(boxOf(report), Message);
    return false;
}

std::int64_t ArchiveGuard::wholeNumber(const QString &text)
{
    const QString trimmed = Trim(text);
    qsizetype i = 0;
    const bool negative = trimmed.startsWith(u'-');
    if (negative || trimmed.startsWith(u'+'))
        ++i;
    if (i == trimmed.size())
        throw NotANumber(text);
    std::int64_t value = 0;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c < u'0' || c > u'9')
            throw NotANumber(text);
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            throw NotANumber(text);
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

double ArchiveGuard::number(const QString &text)
{
    if (const std::optional<double> value = TextToNumber(text))
        return *value;
    throw NotANumber(text);
}
