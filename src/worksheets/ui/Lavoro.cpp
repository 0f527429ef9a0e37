#include "worksheets/ui/Lavoro.h"

#include "customers/ui/TrovaClienti.h"

TfrmLavoro *frmLavoro = nullptr;

TfrmLavoro::TfrmLavoro(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Emissione Schede di Lavoro"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtMarca", Edit}, {"txtOS", Edit}, {"txtProcessore", Edit},
                 {"txtRAM", Edit}, {"txtDisco", Edit}, {"txtAccessori", Edit}});  // from the computer picker
    addCustomerPicker(*this, QStringLiteral("lavoro"), QStringLiteral("impCliente"));
    addExitButton();
}
