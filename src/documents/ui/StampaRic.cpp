#include "documents/ui/StampaRic.h"

#include "documents/ui/DocumentPrint.h"

TfrmStampaRic::TfrmStampaRic(QWidget *parent)
    : TDocumentPrintWindow(DocumentPrintWindowSpec(TTipoDocumento::tdRicevuta), parent)
{
}
