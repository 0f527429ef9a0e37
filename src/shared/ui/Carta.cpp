#include "shared/ui/Carta.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardFieldLength = 30;

}  // namespace

TfrmCarta::TfrmCarta(QWidget *parent)
    : TCheckerWindow(
          {
              .objectName = u"frmCarta"_s,
              .caption = u" Controllo carta di credito"_s,
              .instructions = u"Immettere il numero di carta di credito e premere il pulsante di controllo."_s,
              .field = {.name = u"txtNumero"_s, .label = u"Numero di carta di credito"_s,
                        .length = kCardFieldLength, .caseRule = CaseRule::Upper,
                        .filter = KeyFilter::Digits},
              .check = Checkers::CheckCardField,
          },
          parent),
      txtNumero(field())
{
}
