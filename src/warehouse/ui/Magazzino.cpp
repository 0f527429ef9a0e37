#include "warehouse/ui/Magazzino.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : StandInWindow(QStringLiteral(" Tecnodesk - Magazzino Articoli"), parent)
{
    addControls({{"txtCodice", Edit}, {"txtTipologia", Edit}, {"txtMarca", Edit}, {"txtModello", Edit},
                 {"txtAccessori", Edit}, {"txtPrezzo", Edit}});  // from the computer picker
    // from the attachments dialog
    addControls({{"lblFile01", HiddenLabel}, {"lblFile02", HiddenLabel}, {"lblFile03", HiddenLabel},
                 {"lblDesc01", HiddenLabel}, {"lblDesc02", HiddenLabel}, {"lblDesc03", HiddenLabel}});
    addControls({{"lblCartella", HiddenLabel}, {"lblCartellaDesc", HiddenLabel}});  // the card's folder
    addExitButton();
}
