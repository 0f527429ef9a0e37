#pragma once

#include "shared/core/SpreadsheetExport.h"

#include "computers/core/SchedaComputer.h"

// The export of the computer price list: Computer.xls, sheet "Listino
// computer", 25 columns read from Computer.pro.
namespace ComputerExport {

// File, sheet, columns and archive source of the export.
const ExportTable &table();

// The 25 cells of one card, in column order: trimmed fields, the brand with
// the model, the four port counts and the three peripherals joined with
// their captions.
QStringList cells(const TSchedaComputer &card);

}  // namespace ComputerExport
