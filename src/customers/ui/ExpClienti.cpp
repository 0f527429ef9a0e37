#include "customers/ui/ExpClienti.h"

#include "customers/core/CustomerExport.h"

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : ExportWindow(CustomerExport::table(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"),
                   HelpTopic::ExpClienti, parent)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
