/*
 * Builds the contract export window from the contract export table, caption and help topic.
 */
#include "contracts/ui/ExpContratti.h"

#include "contracts/core/ContractExport.h"

TfrmExpContratti::TfrmExpContratti(QWidget *parent)
    : ExportWindow(ContractExport::table(), ContractExport::Caption, HelpTopic::ExpContratti, parent)
{
    setObjectName(QStringLiteral("frmExpContratti"));
}
