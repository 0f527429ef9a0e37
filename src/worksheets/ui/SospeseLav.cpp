/*
 * Builds the list of unpaid work sheets on the shared work sheet list spec, with its own caption
 * and print texts.
 */
#include "worksheets/ui/SospeseLav.h"

#include "worksheets/core/WorkSheetLists.h"
#include "worksheets/ui/TrovaLavoro.h"

namespace {

ListWindowSpec UnpaidSpec()
{
    ListWindowSpec config =
        WorkSheetListSpec(QStringLiteral("TfrmSospeseLav"), WorkSheetLists::UnpaidCaption,
                          WorkSheetLists::UnpaidPrintQuestion, WorkSheetLists::UnpaidPrintTitle);
    // Records that WorkSheetLists::Unpaid rejects are left out of the list.
    config.filter = &WorkSheetLists::Unpaid;
    config.sorted = false;  // the order of the archive
    return config;
}

}  // namespace

TfrmSospeseLav::TfrmSospeseLav(QWidget *parent) : ListWindow(UnpaidSpec(), parent) {}
