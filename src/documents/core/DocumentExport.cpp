#include "documents/core/DocumentExport.h"

#include "documents/core/SchedaDocumento.h"

#include <array>

namespace DocumentExport {

ExportTable table(TTipoDocumento kind, std::function<QString()> archive)
{
    const DocumentKindValues &values = KindValues(kind);
    constexpr auto Right = CellAlignment::Right;
    constexpr auto Left = CellAlignment::Left;
    constexpr auto Amount = CellKind::Amount;
    ExportTable table;
    table.fileName = values.exportFile;
    table.sheetName = values.exportSheet;
    // Header in the file and its width, the grid's heading and its width,
    // the field, its alignment in the file, whether the grid takes typing,
    // and what the cells hold: the totals are amounts, the VAT rate a
    // number, the other cells text.
    table.columns = {
        {values.exportNumberHeader, 160, values.exportNumberHeader, 160, {DocumentField("NumFatt")}},
        {"Data emissione", 120, "Data emissione", 120, {DocumentField("Data")}},
        {"Ditta emittente", 250, "Ditta emittente", 250, {DocumentField("Ditta")}},
        {"Città", 250, "Città", 250, {DocumentField("CittaDitta")}},
        {"Partita IVA", 150, "Partita IVA", 150, {DocumentField("IvaDitta")}},
        {"Codice fiscale", 150, "Codice fiscale", 150, {DocumentField("CodFiscDitta")}},
        {"Cognome e nome Cliente", 250, "Cognome e nome o ragione sociale Cliente", 250,
         {DocumentField("Cliente")}},
        {"Via e numero civico", 250, "Via e numero civico", 250, {DocumentField("ViaCliente")}},
        {"CAP", 70, "CAP", 100, {DocumentField("CapCliente")}},
        {"Città", 250, "Città", 250, {DocumentField("CittaCliente")}},
        {"Prov.", 50, "Prov.", 50, {DocumentField("ProvCliente")}},
        {"Partita IVA Cliente", 150, "Partita IVA Cliente", 150, {DocumentField("IvaCliente")}},
        {"Codice fiscale Cliente", 150, "Codice fiscale Cliente", 150, {DocumentField("CodFiscCliente")}},
        {"Riferimenti", 250, "Riferimenti", 250, {DocumentField("Riferimenti")}},
        {"Pagamento", 250, "Pagamento", 250, {DocumentField("Pagamento")}},
        {"Banca d'appoggio", 250, "Banca d'appoggio", 250, {DocumentField("Banca")}},
        {"IBAN", 250, "IBAN", 250, {DocumentField("Iban")}},
        {"Totale imponibile", 150, "Totale imponibile", 150, {DocumentField("TotImponibile")}, Right, false, Amount},
        {"% IVA", 100, "% IVA", 100, {DocumentField("PercIva")}, Right, false, CellKind::Number},
        {"Totale imposta", 150, "Totale imposta", 150, {DocumentField("TotImposta")}, Right, true, Amount},
        {"Totale IVA inclusa", 150, "Totale IVA inclusa", 150, {DocumentField("TotIva")}, Right, true, Amount},
        {"Totale esente", 150, "Totale esente", 150, {DocumentField("TotEsente")}, Right, true, Amount},
        {values.exportTotalHeader, values.exportTotalWidth, values.exportTotalHeader, 150,
         {DocumentField("TotFattura")}, Right, true, Amount},
        {"Note", 350, "Note", 350, {DocumentField("Note")}, Left, true},
        {values.exportStatusHeader, 100, values.exportStatusHeader, 100, {DocumentField("Saldata")}, Left, true},
    };
    table.source.archivePath = std::move(archive);
    table.source.recordSize = TSchedaDocumento::Size;
    const auto layout = DocumentLayout.fieldSlots();
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

HelpTopic helpTopic(TTipoDocumento kind)
{
    return std::array{HelpTopic::ExpPreventivi, HelpTopic::ExpFatture, HelpTopic::ExpRicevute}[std::size_t(kind)];
}

}  // namespace DocumentExport
