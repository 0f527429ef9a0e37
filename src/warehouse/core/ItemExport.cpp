#include "warehouse/core/ItemExport.h"

#include "warehouse/core/SchedaArticolo.h"
#include "shared/core/ProgramFolder.h"

namespace {

ExportTable makeTable()
{
    ExportTable table;
    table.fileName = QStringLiteral("Magazzino.xls");
    table.sheetName = QStringLiteral("Magazzino prodotti");
    constexpr auto Left = CellAlignment::Left;
    constexpr auto Amount = CellKind::Amount;
    constexpr auto Number = CellKind::Number;
    // Header in the file and its width, the grid's heading and its width,
    // the field, trimmed, then where they differ from a read-only text
    // column: the alignment, typing in the grid, and what the cells hold.
    // The stock and the VAT rate are numbers, the cost, the value and the
    // two prices amounts.
    table.columns = {
        {"Codice articolo", 250, "Codice articolo", 150, {ItemField("Codice")}},
        {"Tipologia", 250, "Tipologia", 150, {ItemField("Tipologia")}},
        {"Marca", 250, "Marca", 150, {ItemField("Marca")}},
        {"Modello", 250, "Modello", 150, {ItemField("Modello")}},
        {"Descrizione", 400, "Descrizione", 350, {ItemField("Descrizione")}},
        {"Accessori", 400, "Accessori", 350, {ItemField("Accessori")}, Left, true},
        {"Fornitore", 250, "Fornitore", 200, {ItemField("Fornitore")}},
        {"Recapiti", 250, "Recapiti", 250, {ItemField("Recapiti")}},
        {"Data acquisto", 200, "Data acquisto", 100, {ItemField("Data")}},
        {"Estremi documento acquisto", 350, "Estremi documento di acquisto", 350,
         {ItemField("Documento")}},
        {"Modalità ordine merce", 350, "Modalità ordine merce", 250, {ItemField("Ordine")}},
        {"Giacenza", 200, "Giacenza", 100, {ItemField("Giacenza")}, Left, false, Number},
        {"Costo", 200, "Costo", 100, {ItemField("Costo")}, Left, false, Amount},
        {"Valore", 200, "Valore", 100, {ItemField("Valore")}, Left, false, Amount},
        {"Prezzo senza IVA", 200, "Prezzo senza IVA", 100, {ItemField("Prezzo")}, Left, false, Amount},
        {"Perc. IVA", 150, "Perc. IVA", 50, {ItemField("PercIva")}, Left, false, Number},
        {"Prezzo con IVA", 200, "Prezzo con IVA", 100, {ItemField("Prezzo_con_Iva")}, Left, false, Amount},
        {"Collocazione in magazzino", 350, "Collocazione in magazzino", 300,
         {ItemField("Collocazione")}},
        {"Note", 400, "Note", 350, {ItemField("Note")}},
    };
    table.source.archivePath = [] { return ProgramFolder::file(TSchedaArticolo::FileName); };
    table.source.recordSize = TSchedaArticolo::Size;
    const auto layout = ItemLayout.fieldSlots();
    table.source.fields.assign(layout.begin(), layout.end());
    return table;
}

}  // namespace

namespace ItemExport {

const ExportTable &table()
{
    static const ExportTable table = makeTable();
    return table;
}

}  // namespace ItemExport
