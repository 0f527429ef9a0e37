#pragma once

#include "documents/core/DocumentKind.h"
#include "shared/core/HelpTexts.h"
#include "shared/core/SpreadsheetExport.h"

#include <functional>

// The export of a year of documents (Preventivi.xls, Fatture.xls,
// Ricevute.xls): 25 columns read from the archive open in the kind's
// editor. The file heads three columns unlike the grid: the customer
// "Cognome e nome Cliente", the postcode 70 wide (100 in the grid) and, for
// quotes, the total 180 wide (150 in the grid). The six amounts are
// right-aligned in the file; the tax, the three totals after it, the notes
// and the status may be changed in the grid before exporting. The issuer's
// street, postcode, province and free lines, the computer and the rows are
// not exported.
namespace DocumentExport {

// The table over the archive that `archive` names each time the grid is
// filled (the editor's lblFile, trimmed).
ExportTable table(TTipoDocumento kind, std::function<QString()> archive);

// The help page of the kind's export window.
HelpTopic helpTopic(TTipoDocumento kind);

}  // namespace DocumentExport
