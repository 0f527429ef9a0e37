#include "warehouse/ui/Magazzino.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Magazzino Articoli"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtTipologia", Edit}, {"txtMarca", Edit}, {"txtModello", Edit},
                 {"txtAccessori", Edit}, {"txtPrezzo", Edit}});  // from the computer picker
    addAttachmentLabels();
    addControls({{"lblCartella", HiddenLabel}, {"lblCartellaDesc", HiddenLabel}});  // the card's folder
    addExitButton();
}
