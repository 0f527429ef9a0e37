#pragma once

#include "shared/core/SpreadsheetExport.h"

// The export of the warehouse: Magazzino.xls, sheet "Magazzino prodotti",
// 19 columns read from Magazzino.pro. Only the accessories may be changed in
// the grid before exporting. The minimum stock, the attachments and the
// folder are not exported.
namespace ItemExport {

const ExportTable &table();

}  // namespace ItemExport
