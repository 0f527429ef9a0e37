#include "documents/ui/StampaFat.h"

#include "documents/ui/DocumentPrint.h"

TfrmStampaFat::TfrmStampaFat(QWidget *parent)
    : TDocumentPrintWindow(DocumentPrintWindowSpec(TTipoDocumento::tdFattura), parent)
{
}
