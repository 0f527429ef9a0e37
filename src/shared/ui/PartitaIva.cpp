#include "shared/ui/PartitaIva.h"

using namespace Qt::StringLiterals;

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : TCheckerWindow(
          {
              .objectName = u"frmPartitaIva"_s,
              .caption = u" Controllo partita IVA"_s,
              .instructions = u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s,
              .field = {.name = u"txtPartitaIva"_s, .label = u"Partita IVA"_s,
                        .length = Checkers::kVatNumberLength, .filter = KeyFilter::Digits},
              .check = Checkers::CheckVatNumberField,
          },
          parent),
      txtPartitaIva(field())
{
}
