/*
 * Builds, once, the description of the work sheet numbering window: its form name, the explanatory
 * lines, the warning lines, the one caller key with its settings section, and a false flag.
 */
#include "worksheets/core/WorkSheetNumbering.h"

#include "worksheets/core/WorkSheetRules.h"

namespace WorkSheetNumbering {

const Numbering::WindowTable &Window()
{
    static const Numbering::WindowTable window{
        QStringLiteral("TfrmNumerazioneLavoro"),
        {QStringLiteral("Utilizzare la presente funzione se si vuole"),
         QStringLiteral("far partire la numerazione automatica delle"),
         QStringLiteral("Schede di Lavoro da un numero superiore"), QStringLiteral("a 1.")},
        {QStringLiteral("Attenzione: per sfruttare la numerazione automatica bisogna"),
         QStringLiteral("premere il pulsante Nuovo prima di compilare il documento.")},
        {{CallerKey, WorkSheetRules::NumberingSection}},
        false,
    };
    return window;
}

}  // namespace WorkSheetNumbering
