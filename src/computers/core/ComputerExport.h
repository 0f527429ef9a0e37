#pragma once

#include "shared/core/SpreadsheetExport.h"

// The export of the computer price list: Computer.xls, sheet "Listino
// computer", 25 columns read from Computer.pro. The peripherals and the
// availability may be changed in the grid before exporting.
namespace ComputerExport {

const ExportTable &table();

}  // namespace ComputerExport
