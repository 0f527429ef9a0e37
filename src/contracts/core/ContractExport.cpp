#include "contracts/core/ContractExport.h"

#include "contracts/core/SchedaContratto.h"
#include "shared/core/ProgramFolder.h"

namespace {

ExportTable makeTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Contratti_Assistenza.xls");
    table.sheetName = QStringLiteral("Contratti Assistenza");
    constexpr auto Left = CellAlignment::Left;
    constexpr auto Number = CellKind::Number;
    // Header in the file and its width, the grid's heading and its width,
    // then the field; the hours are numbers and the price an amount, the
    // other cells text. The file heads the VAT number "Partita Iva".
    table.columns = {
        {"Data stipula", 200, "Data stipula", 100, {ContractField("Data")}},
        {"Luogo stipula", 250, "Luogo stipula", 150, {ContractField("Luogo")}},
        {"Data scadenza", 200, "Data scadenza", 100, {ContractField("Scadenza")}},
        {"Ditta proponente", 300, "Ditta proponente", 250, {ContractField("Ditta")}},
        {"Cognome e nome Cliente", 250, "Cognome e nome Cliente", 250, {ContractField("Cliente")}},
        {"Codice fiscale", 200, "Codice fiscale", 150, {ContractField("CodFisc")}},
        {"Partita Iva", 200, "Partita IVA", 100, {ContractField("PartitaIva")}},
        {"Città di residenza", 250, "Città di residenza", 150, {ContractField("Citta")}},
        {"Prov.", 150, "Prov.", 50, {ContractField("Prov")}},
        {"CAP", 150, "CAP", 60, {ContractField("Cap")}},
        {"Indirizzo e numero civico", 300, "Indirizzo e numero civico", 250, {ContractField("Via")}},
        {"Recapito telefonico", 250, "Recapito telefonico", 150, {ContractField("Recapito")}},
        {"E-mail", 250, "E-mail", 200, {ContractField("Email")}},
        {"Hardware assistiti", 350, "Hardware assistiti", 300, {ContractField("Hardware")}},
        {"Software assistiti", 350, "Software assistiti", 300, {ContractField("Software")}},
        {"Sistemi operativi", 300, "Sistemi operativi", 250, {ContractField("Sistemi")}},
        {"Software antivirus", 250, "Software antivirus", 200, {ContractField("Antivirus")}},
        {"Monte ore", 200, "Monte ore", 80, {ContractField("Ore")}, Left, false, Number},
        {"Ore lavorate", 200, "Ore lavorate", 80, {ContractField("Lavorate")}, Left, false, Number},
        {"Ore rimanenti", 200, "Ore rimanenti", 80, {ContractField("Rimanenti")}, Left, false, Number},
        {"Corrispettivo pattuito", 250, "Corrispettivo pattuito", 120, {ContractField("Corrispettivo")},
         Left, false, CellKind::Amount},
        {"Modalità di pagamento", 300, "Modalità di pagamento", 250, {ContractField("Pagamento")}},
        {"Foro competente", 250, "Foro competente", 150, {ContractField("Foro")}},
        {"Titolare trattamento dati", 250, "Titolare trattamento dati", 250, {ContractField("Titolare")}},
        {"Note", 350, "Note", 350, {ContractField("Note")}},
    };
    table.source.archivePath = [] { return ProgramFolder::file(TSchedaContratto::FileName); };
    table.source.recordSize = TSchedaContratto::Size;
    const auto layout = ContractLayout.fieldSlots();
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

}  // namespace

namespace ContractExport {

const ExportTable &table()
{
    static const ExportTable table = makeTable();
    return table;
}

}  // namespace ContractExport
