/*
 * Builds the list of expired contracts on top of the shared contract list settings, adding its own
 * line, filter, warning for unreadable expiry dates and hand-back to the editor.
 */
#include "contracts/ui/Scadute.h"

#include "contracts/core/ContractLists.h"
#include "contracts/ui/TrovaContratti.h"
#include "shared/core/Clock.h"

namespace {

ListWindowSpec ExpiredSpec()
{
    ListWindowSpec config =
        ContractListSpec(QStringLiteral("TfrmScadute"), u' ' + ContractLists::kExpiredPrintTitle,
                         ContractLists::kExpiredPrintTitle);
    config.line = &ContractLists::ExpiredLine;
    // Today once for the whole list: the window is filled as it opens.
    config.take = [today = Clock::today()](const QByteArray &record) {
        return ContractLists::Expired(record, today);
    };
    // These are the cards whose expiry does not read, shown in the warning over the list.
    config.skipped = ContractLists::SkippedExpiries();
    // The caller key is ignored, so every chosen card is handed back.
    config.handBack = [](const QString &, const QByteArray &record, qint64 number) {
        return std::optional(ContractLists::ExpiredHandBack(record, number));
    };
    return config;
}

}  // namespace

TfrmScadute::TfrmScadute(QWidget *parent) : ListWindow(ExpiredSpec(), parent) {}
