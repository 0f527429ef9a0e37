#pragma once

#include "support/ExportFile.h"

// The 25 columns of the contract export as the file and the export
// window's grid head them, all left-aligned; the file heads the VAT number
// "Partita Iva". The hours are numbers, the price an amount.
inline const ExportFile::Heading ContractHeadings[25] = {
    {"Data stipula", 200, "Data stipula", 100},
    {"Luogo stipula", 250, "Luogo stipula", 150},
    {"Data scadenza", 200, "Data scadenza", 100},
    {"Ditta proponente", 300, "Ditta proponente", 250},
    {"Cognome e nome Cliente", 250, "Cognome e nome Cliente", 250},
    {"Codice fiscale", 200, "Codice fiscale", 150},
    {"Partita Iva", 200, "Partita IVA", 100},
    {"Città di residenza", 250, "Città di residenza", 150},
    {"Prov.", 150, "Prov.", 50},
    {"CAP", 150, "CAP", 60},
    {"Indirizzo e numero civico", 300, "Indirizzo e numero civico", 250},
    {"Recapito telefonico", 250, "Recapito telefonico", 150},
    {"E-mail", 250, "E-mail", 200},
    {"Hardware assistiti", 350, "Hardware assistiti", 300},
    {"Software assistiti", 350, "Software assistiti", 300},
    {"Sistemi operativi", 300, "Sistemi operativi", 250},
    {"Software antivirus", 250, "Software antivirus", 200},
    {"Monte ore", 200, "Monte ore", 80, CellKind::Number},
    {"Ore lavorate", 200, "Ore lavorate", 80, CellKind::Number},
    {"Ore rimanenti", 200, "Ore rimanenti", 80, CellKind::Number},
    {"Corrispettivo pattuito", 250, "Corrispettivo pattuito", 120, CellKind::Amount},
    {"Modalità di pagamento", 300, "Modalità di pagamento", 250},
    {"Foro competente", 250, "Foro competente", 150},
    {"Titolare trattamento dati", 250, "Titolare trattamento dati", 250},
    {"Note", 350, "Note", 350},
};
