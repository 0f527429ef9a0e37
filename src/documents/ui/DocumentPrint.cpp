/*
 * Builds the settings of each document kind's print window from the kind's table of values, and
 * opens the print window class that matches a kind. The drawing hook captures the kind by value,
 * so each spec draws the page of its own kind. The texts the window reads from the editor's
 * controls go through DocumentPrintout to become the page.
 */
#include "documents/ui/DocumentPrint.h"

#include "documents/core/DocumentPrintout.h"
#include "documents/ui/StampaFat.h"
#include "documents/ui/StampaPre.h"
#include "documents/ui/StampaRic.h"
#include "shared/ui/Forms.h"

DocumentPrintSpec DocumentPrintWindowSpec(TTipoDocumento kind)
{
    const DocumentKindValues &values = KindValues(kind);
    return {
        .windowClass = values.printClass,
        .caption = values.printCaption,
        .title = values.printTitle,
        .titleSize = values.printTitleSize,
        .editor = values.editorInstance,
        .drawPage =
            [kind](Canvas &canvas, const PageLogo &logo, const ControlText &controlText) {
                // The control texts are first turned into the printout's own texts, then drawn
                // with the logo on the canvas the window supplies.
                DocumentPrintout::Draw(canvas, kind, DocumentPrintout::TextsFrom(controlText), logo);
            },
    };
}

void openDocumentPrint(QWidget *opener, TTipoDocumento kind)
{
    // The switch has no default branch, so a kind outside these three opens nothing.
    switch (kind) {
    case TTipoDocumento::tdPreventivo: Forms::showFresh<TfrmStampaPre>(opener); break;
    case TTipoDocumento::tdFattura: Forms::showFresh<TfrmStampaFat>(opener); break;
    case TTipoDocumento::tdRicevuta: Forms::showFresh<TfrmStampaRic>(opener); break;
    }
}
