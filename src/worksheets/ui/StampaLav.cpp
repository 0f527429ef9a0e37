/*
 * Describes the work sheet printout and gives it to the shared document print window, which takes
 * its texts from the editor frmLavoro.
 */
#include "worksheets/ui/StampaLav.h"

#include "worksheets/core/WorkSheetPrintout.h"

using namespace Qt::StringLiterals;

const DocumentPrintSpec &TfrmStampaLav::Printout()
{
    // Built on the first call, then returned by reference.
    static const DocumentPrintSpec printout{
        .windowClass = u"TfrmStampaLav"_s,
        .caption = u"Stampa Scheda di Lavoro"_s,
        .title = u"STAMPA SCHEDA DI LAVORO"_s,
        .titleSize = 18,
        .editor = u"frmLavoro"_s,
        .drawPage =
            [](Canvas &canvas, const PageLogo &logo, const ControlText &controlText) {
                // The controls' texts are gathered into the sheet's texts before drawing.
                WorkSheetPrintout::Draw(canvas, WorkSheetPrintout::TextsFrom(controlText), logo);
            },
    };
    return printout;
}

TfrmStampaLav::TfrmStampaLav(QWidget *parent) : TDocumentPrintWindow(Printout(), parent) {}
