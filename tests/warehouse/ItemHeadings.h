#pragma once

#include "support/ExportFile.h"

// The 19 columns of the warehouse export as the file and the export
// window's grid head them, all left-aligned; the stock and the VAT rate are
// numbers, the cost, the value and the prices amounts.
inline const ExportFile::Heading ItemHeadings[19] = {
    {"Codice articolo", 250, "Codice articolo", 150},
    {"Tipologia", 250, "Tipologia", 150},
    {"Marca", 250, "Marca", 150},
    {"Modello", 250, "Modello", 150},
    {"Descrizione", 400, "Descrizione", 350},
    {"Accessori", 400, "Accessori", 350},
    {"Fornitore", 250, "Fornitore", 200},
    {"Recapiti", 250, "Recapiti", 250},
    {"Data acquisto", 200, "Data acquisto", 100},
    {"Estremi documento acquisto", 350, "Estremi documento di acquisto", 350},
    {"Modalità ordine merce", 350, "Modalità ordine merce", 250},
    {"Giacenza", 200, "Giacenza", 100, CellKind::Number},
    {"Costo", 200, "Costo", 100, CellKind::Amount},
    {"Valore", 200, "Valore", 100, CellKind::Amount},
    {"Prezzo senza IVA", 200, "Prezzo senza IVA", 100, CellKind::Amount},
    {"Perc. IVA", 150, "Perc. IVA", 50, CellKind::Number},
    {"Prezzo con IVA", 200, "Prezzo con IVA", 100, CellKind::Amount},
    {"Collocazione in magazzino", 350, "Collocazione in magazzino", 300},
    {"Note", 400, "Note", 350},
};
