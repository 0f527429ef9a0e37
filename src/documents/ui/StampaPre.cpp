#include "documents/ui/StampaPre.h"

#include "documents/ui/DocumentPrint.h"

TfrmStampaPre::TfrmStampaPre(QWidget *parent)
    : TDocumentPrintWindow(DocumentPrintWindowSpec(TTipoDocumento::tdPreventivo), parent)
{
}
