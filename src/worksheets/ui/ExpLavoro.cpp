/*
 * Builds the work sheet export on the shared export window, reading the sheets through the year
 * archive opener.
 */
#include "worksheets/ui/ExpLavoro.h"

#include "worksheets/core/WorkSheetExport.h"
#include "worksheets/ui/YearArchive.h"

TfrmExpLavoro::TfrmExpLavoro(QWidget *parent)
    : ExportWindow(WorkSheetExport::table(&OpenYearArchive), WorkSheetExport::Caption, HelpTopic::ExpLavoro,
                   parent)
{
    setObjectName(QStringLiteral("frmExpLavoro"));
}
