#include "shared/ui/Iban.h"

using namespace Qt::StringLiterals;

// The spaces go before the cut, so an IBAN pasted in groups of four keeps
// all its characters. The cut leaves room for the groups all the same: a
// text that is too long is then told so by the check, not cut short
// without a word and reported wrong.
TfrmIban::TfrmIban(QWidget *parent)
    : TCheckerWindow(
          {
              .objectName = u"frmIban"_s,
              .caption = u" Controllo IBAN"_s,
              .instructions = u"Immettere l'IBAN e premere il pulsante di controllo."_s,
              .field = {.name = u"txtIban"_s, .label = u"IBAN"_s, .length = Checkers::kIbanFieldLength,
                        .caseRule = CaseRule::Upper, .dropSpaces = true},
              .check = Checkers::CheckIbanField,
          },
          parent),
      txtIban(field())
{
}
