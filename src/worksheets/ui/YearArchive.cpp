/*
 * Returns the trimmed text of the work sheet editor's file label, or an empty string when that
 * label cannot be found.
 */
#include "worksheets/ui/YearArchive.h"

#include "shared/core/TextFunctions.h"
#include "shared/ui/Forms.h"
#include "worksheets/core/WorkSheetRules.h"

#include <QLabel>

QString OpenYearArchive()
{
    const QLabel *file = Forms::control<QLabel>(u"frmLavoro", WorkSheetRules::FileLabel);
    return file ? Trim(file->text()) : QString();
}
