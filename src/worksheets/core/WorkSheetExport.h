#pragma once

#include "shared/core/SpreadsheetExport.h"

#include <QString>

#include <functional>

// The export of the year's work sheets: Schede_Lavoro.xls, sheet "Riepilogo
// Schede Lavoro", 25 columns read from the archive open in the work sheet
// editor. The software, password, work, parts, hours and paid columns may be
// changed in the grid before exporting. The warranty flag and the issuer's
// data are not exported.
namespace WorkSheetExport {

inline const QString Caption = QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel");

// The table over the archive that `archive` names each time the grid is
// filled (the editor's lblFile, trimmed).
ExportTable table(std::function<QString()> archive);

}  // namespace WorkSheetExport
