/*
 * Builds the description of the spreadsheet export over the work sheet archive: the file and sheet
 * names, 25 columns, and the source the rows are read from. Each column gives its header and width
 * in the file, then its heading and width in the grid, then the parts of its cell, where literal
 * text and field indices are joined in order. The source holds a callable for the archive path,
 * the size of one record and the field slots of the work sheet layout.
 */
#include "worksheets/core/WorkSheetExport.h"

#include "worksheets/core/SchedaLavoro.h"

namespace WorkSheetExport {

// The archive path is kept as a callable and is not called here, so the path is taken when the
// source is read, not when the table is built.
ExportTable table(std::function<QString()> archive)
{
    ExportTable table;
    table.fileName = QStringLiteral("Schede_Lavoro.xls");
    table.sheetName = QStringLiteral("Riepilogo Schede Lavoro");
    // Header in the file and its width, the grid's heading and its width,
    // then the cell: fields trimmed, the joined ones after their captions.
    table.columns = {
        {"Scheda Lavoro", 250, "Scheda di Lavoro", 250,
         {"N. ", WorkSheetField("NumScheda"), " del ", WorkSheetField("Data")}},
        {"Pagamento", 250, "Pagamento", 250, {WorkSheetField("Pagamento")}},
        {"Stato lavori", 250, "Stato lavori", 200, {WorkSheetField("Stato")}},
        {"Estremi ricevuta o fattura", 250, "Estremi ricevuta o fattura", 250, {WorkSheetField("Fattura")}},
        {"Cliente", 250, "Cliente", 250, {WorkSheetField("Cliente")}},
        {"Indirizzo", 250, "Indirizzo", 250, {WorkSheetField("ViaCliente")}},
        {"Città", 250, "Città", 250,
         {WorkSheetField("CapCliente"), " ", WorkSheetField("CittaCliente"), " ",
          WorkSheetField("ProvCliente")}},
        {"Partita Iva", 200, "Partita IVA", 200, {WorkSheetField("IvaCliente")}},
        {"Codice fiscale", 200, "Codice fiscale", 200, {WorkSheetField("CodFiscCliente")}},
        {"Recapito telefonico", 200, "Recapito telefonico", 200, {WorkSheetField("Recapito")}},
        {"E-mail", 250, "E-mail", 200, {WorkSheetField("Email")}},
        {"Codice articolo", 250, "Codice articolo", 200, {WorkSheetField("Codice")}},
        {"Marca e modello", 250, "Marca e modello", 250, {WorkSheetField("Marca")}},
        {"Sistema operativo", 250, "Sistema operativo", 250, {WorkSheetField("OS")}},
        {"Processore", 250, "Processore", 250, {WorkSheetField("Processore")}},
        {"Memoria", 300, "Memoria", 250, {"RAM: ", WorkSheetField("RAM"), " HD: ", WorkSheetField("Disco")}},
        {"Accessori", 350, "Accessori", 300, {WorkSheetField("Accessori")}},
        {"Guasto da riparare", 350, "Guasto da riparare", 300, {WorkSheetField("Guasto")}},
        {"Dati da salvare", 350, "Dati da salvare", 300, {WorkSheetField("Dati")}},
        {"Software da reinstallare", 350, "Software da reinstallare", 300, {WorkSheetField("Software")},
         CellAlignment::Left, true},
        {"Password accensione", 250, "Password all'accensione", 250, {WorkSheetField("Password")},
         CellAlignment::Left, true},
        {"Intervento tecnico eseguito", 350, "Intervento tecnico eseguito", 300,
         {WorkSheetField("Intervento")}, CellAlignment::Left, true},
        {"Ricambi sostituiti", 350, "Ricambi sostituiti", 300, {WorkSheetField("Ricambi")},
         CellAlignment::Left, true},
        {"Ore occorrenti", 250, "Ore occorrenti", 200, {WorkSheetField("Ore")}, CellAlignment::Left, true},
        {"Saldato", 200, "Saldato", 150, {WorkSheetField("Saldato")}, CellAlignment::Left, true},
    };
    // The callable is moved in, so the table is its only holder.
    table.source.archivePath = std::move(archive);
    // Records are read in steps of TSchedaLavoro::Size bytes, so a field slot's position is always
    // counted from the start of a whole record.
    table.source.recordSize = TSchedaLavoro::Size;
    // The slots are copied in layout order, so a field index in a column's parts finds the same
    // slot that WorkSheetLayout.slot gives for that index elsewhere.
    const auto layout = WorkSheetLayout.fieldSlots();
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

}  // namespace WorkSheetExport
