#pragma once

#include "shared/core/SpreadsheetExport.h"

#include <QString>

// The export of the contract archive: Contratti_Assistenza.xls, sheet
// "Contratti Assistenza", 25 left-aligned columns read from
// Contratti_Assistenza.pro, one field each. Every card is exported, ceased
// contracts and blank cards included; the ceased flag and the attachments
// are not.
namespace ContractExport {

inline const QString Caption = QStringLiteral(" Esporta archivio Contratti di Assistenza in Microsoft Excel");

const ExportTable &table();

}  // namespace ContractExport
