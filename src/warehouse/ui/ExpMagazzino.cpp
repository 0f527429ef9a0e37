/*
 * Builds the warehouse export window by handing ExportWindow the item export table, its caption
 * and help topic.
 */
#include "warehouse/ui/ExpMagazzino.h"

#include "warehouse/core/ItemExport.h"

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *parent)
    : ExportWindow(ItemExport::table(), QStringLiteral(" Esporta archivio magazzino in Microsoft Excel"),
                   HelpTopic::ExpMagazzino, parent)
{
    setObjectName(QStringLiteral("frmExpMagazzino"));
}
