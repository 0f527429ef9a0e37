/*
 * Supplies the invoice chart's texts. The constructor fills an IncomeChartKind with the invoice
 * caption, the ".fat" extension, titles, explanation line and picture, and passes it to
 * IncomeChartWindow, which does everything else.
 */
#include "statistics/ui/Statistiche.h"

using namespace Qt::StringLiterals;

TfrmStatistiche *frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : IncomeChartWindow(
          {
              .caption = u" Tecnodesk - Statistiche fatture emesse"_s,
              .extension = u".fat"_s,
              .titlePrefix = u"Rappresentazione grafica delle fatture emesse nell'anno "_s,
              .designTitle = u"Rappresentazione grafica delle fatture emesse nell'anno solare."_s,
              .rigo04 = u"Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                        u"ciascun mese dell'anno in base alle fatture emesse."_s,
              .picture = u":/statistics/fattura.svg"_s,
          },
          parent)
{
}
