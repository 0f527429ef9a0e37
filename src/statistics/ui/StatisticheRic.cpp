/*
 * Supplies the receipt chart's texts. The constructor fills an IncomeChartKind with the receipt
 * caption, the ".ric" extension, titles, explanation line and picture, and passes it to
 * IncomeChartWindow, which does everything else.
 */
#include "statistics/ui/StatisticheRic.h"

using namespace Qt::StringLiterals;

TfrmStatisticheRic *frmStatisticheRic = nullptr;

TfrmStatisticheRic::TfrmStatisticheRic(QWidget *parent)
    : IncomeChartWindow(
          {
              .caption = u" Tecnodesk - Statistiche ricevute emesse"_s,
              .extension = u".ric"_s,
              .titlePrefix = u"Rappresentazione grafica delle ricevute emesse nell'anno "_s,
              .designTitle = u"Rappresentazione grafica delle ricevute emesse nell'anno solare."_s,
              .rigo04 = u"Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                        u"ciascun mese dell'anno in base alle ricevute emesse."_s,
              .picture = u":/statistics/ricevuta.svg"_s,
          },
          parent)
{
}
