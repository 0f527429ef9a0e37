#pragma once

#include "shared/core/Numbering.h"

#include <QString>

// The numbering window of the work sheets, TfrmNumerazioneLavoro: the twin
// of the document numbering window with one caller, the work sheet editor
// ("Lavoro", the section "Numerazione Schede Lavoro"), no year box, and only
// the key "Inizio".
namespace WorkSheetNumbering {

inline const QString Caption = QStringLiteral("Impostazione inizio numerazione Schede di Lavoro");

// The key the work sheet editor writes into the window, with a capital L.
inline const QString CallerKey = QStringLiteral("Lavoro");

const Numbering::WindowTable &Window();

}  // namespace WorkSheetNumbering
