#include "documents/ui/Preventivi.h"

#include "customers/ui/TrovaClienti.h"
#include "documents/ui/DocumentPrint.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/SospesePre.h"
#include "documents/ui/TrovaPreventivi.h"

#include <QPushButton>

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Preventivi"), parent)
{
    addComputerDataLabels();
    addCustomerPicker(*this, QStringLiteral("preventivi"), QStringLiteral("impCliente"));
    addDocumentControls(*this, TTipoDocumento::tdPreventivo);
    addDocumentCommand(*this, TTipoDocumento::tdPreventivo, QStringLiteral("cmdTrova"), QStringLiteral("Trova"),
                       [this] { openQuoteFinder(this); });
    addDocumentCommand(*this, TTipoDocumento::tdPreventivo, QStringLiteral("cmdSospese"),
                       QStringLiteral("In sospeso"), [this] { openPendingQuotes(this); });
    addDocumentCommand(*this, TTipoDocumento::tdPreventivo, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"),
                       [this] { openDocumentPrint(this, TTipoDocumento::tdPreventivo); });
    addDocumentCommand(*this, TTipoDocumento::tdPreventivo, QStringLiteral("cmdEsporta"),
                       QStringLiteral("Esporta"), [this] { openQuoteExport(this); });
    addExitButton();
}
