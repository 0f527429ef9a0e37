/*
 * Builds, once, the table that drives the customer spreadsheet export. The table holds the file
 * and sheet names, each column's headers, widths and cell parts, and how to read the records of
 * Clienti.pro. table() keeps the result in a function-local static, built on the first call and
 * shared by every later caller.
 */
#include "customers/core/CustomerExport.h"

#include "customers/core/SchedaCliente.h"
#include "shared/core/ProgramFolder.h"

namespace {

ExportTable makeTable()
{
    // Each column entry lists a header and width for the file, then a heading and width for the
    // grid, then the parts joined into the cell. The optional alignment and flag come after those
    // parts.
    ExportTable table;
    table.fileName = QStringLiteral("Clienti.xls");
    table.sheetName = QStringLiteral("Anagrafica Clienti");
    // Header in the file and its width, the grid's heading and its width,
    // then the cell: fields trimmed, the town after its postcode and before
    // its province.
    table.columns = {
        {"Codice Cliente", 250, "Codice Cliente", 200, {CustomerField("CodCliente")}},
        {"Cognome e nome", 250, "Cognome e nome", 250, {CustomerField("Cliente")}},
        {"Recapito preferenziale", 250, "Recapito preferenziale", 180, {CustomerField("Recapito")}},
        {"Via e numero civico", 300, "Via / Piazza e numero civico", 250, {CustomerField("Via")}},
        {"Città", 250, "Città", 250,
         {CustomerField("Cap"), " ", CustomerField("Citta"), " ", CustomerField("Prov")}},
        {"Zona di appartenenza", 250, "Zona di appartenenza", 250, {CustomerField("Zona")}},
        {"Tel. casa", 200, "Tel. casa", 150, {CustomerField("TelCasa")}},
        {"Tel. ufficio", 200, "Tel. ufficio", 150, {CustomerField("TelUff")}},
        {"Tel. cellulare", 200, "Tel. cellulare", 150, {CustomerField("TelCel")}},
        {"Fax", 200, "Fax", 150, {CustomerField("Fax")}},
        {"E-mail", 250, "E-mail", 250, {CustomerField("Email")}},
        {"Codice fiscale", 250, "Codice fiscale", 200, {CustomerField("CodFisc")}},
        {"Carta di credito n.", 250, "Carta di credito n.", 250, {CustomerField("Carta")}},
        {"Data scadenza", 250, "Data scadenza", 150, {CustomerField("ScadeCarta")}},
        {"Partita IVA", 250, "Partita IVA", 150, {CustomerField("PartitaIva")}},
        {"IBAN", 300, "IBAN", 250, {CustomerField("Iban")}},
        {"Codice articolo", 250, "Codice articolo", 250, {CustomerField("Codice")}},
        {"Marca e modello", 250, "Marca e modello", 250, {CustomerField("Marca")}},
        {"Sistema operativo", 250, "Sistema operativo", 250, {CustomerField("OS")}},
        {"Processore", 250, "Processore", 250, {CustomerField("Processore")}},
        {"RAM", 250, "RAM", 250, {CustomerField("RAM")}},
        {"Disco rigido", 250, "Disco rigido", 250, {CustomerField("Disco")}, CellAlignment::Left, true},
        {"Questioni in sospeso", 350, "Questioni in sospeso", 350, {CustomerField("Questioni")}},
        {"Note", 400, "Note", 350, {CustomerField("Note")}},
    };
    // The lambda computes the path from the program folder each time the export asks for it, not
    // when the table is built.
    table.source.archivePath = [] { return ProgramFolder::file(TSchedaCliente::FileName); };
    // The slots come from the same CustomerLayout that TSchedaCliente::toRecord encodes with, so
    // the export reads each field where the card writes it.
    table.source.recordSize = TSchedaCliente::Size;
    const auto layout = CustomerLayout.fieldSlots();
    // The slots are copied into the source's own container, so the table keeps them after the
    // temporary list is gone.
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

}  // namespace

namespace CustomerExport {

const ExportTable &table()
{
    // The language initialises this once, even if two threads make the first call together; it is
    // the same table for the whole run.
    static const ExportTable table = makeTable();
    return table;
}

}  // namespace CustomerExport
