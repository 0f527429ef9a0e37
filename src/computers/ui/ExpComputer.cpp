/*
 * Builds the export window from the computer export table, with its caption and help topic, and
 * names the window.
 */
#include "computers/ui/ExpComputer.h"

#include "computers/core/ComputerExport.h"

TfrmExpComputer::TfrmExpComputer(QWidget *parent)
    : ExportWindow(ComputerExport::table(), QStringLiteral(" Esporta listino computer in Microsoft Excel"),
                   HelpTopic::ExpComputer, parent)
{
    setObjectName(QStringLiteral("frmExpComputer"));
}
