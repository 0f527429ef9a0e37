#include "shared/ui/CodFisc.h"

using namespace Qt::StringLiterals;

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : TCheckerWindow(
          {
              .objectName = u"frmCodFisc"_s,
              .caption = u" Controllo codice fiscale"_s,
              .instructions = u"Immettere il codice fiscale e premere il pulsante di controllo."_s,
              .field = {.name = u"txtCodFisc"_s, .label = u"Codice fiscale"_s,
                        .length = Checkers::kTaxCodeLength, .caseRule = CaseRule::Upper},
              .check = Checkers::CheckTaxCodeField,
          },
          parent),
      txtCodFisc(field())
{
}
