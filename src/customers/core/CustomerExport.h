#pragma once

#include "shared/core/SpreadsheetExport.h"

// The export of the customer registry: Clienti.xls, sheet "Anagrafica
// Clienti", 24 columns read from Clienti.pro. The two marks and the
// attachments are not exported; the hard disk may be changed in the grid
// before exporting.
namespace CustomerExport {

const ExportTable &table();

}  // namespace CustomerExport
