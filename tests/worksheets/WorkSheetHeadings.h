#pragma once

#include "support/ExportFile.h"

// The 25 columns of the work sheet export as the file and the export
// window's grid head them.
inline const ExportFile::Heading WorkSheetHeadings[25] = {
    {"Scheda Lavoro", 250, "Scheda di Lavoro", 250},
    {"Pagamento", 250, "Pagamento", 250},
    {"Stato lavori", 250, "Stato lavori", 200},
    {"Estremi ricevuta o fattura", 250, "Estremi ricevuta o fattura", 250},
    {"Cliente", 250, "Cliente", 250},
    {"Indirizzo", 250, "Indirizzo", 250},
    {"Città", 250, "Città", 250},
    {"Partita Iva", 200, "Partita IVA", 200},
    {"Codice fiscale", 200, "Codice fiscale", 200},
    {"Recapito telefonico", 200, "Recapito telefonico", 200},
    {"E-mail", 250, "E-mail", 200},
    {"Codice articolo", 250, "Codice articolo", 200},
    {"Marca e modello", 250, "Marca e modello", 250},
    {"Sistema operativo", 250, "Sistema operativo", 250},
    {"Processore", 250, "Processore", 250},
    {"Memoria", 300, "Memoria", 250},
    {"Accessori", 350, "Accessori", 300},
    {"Guasto da riparare", 350, "Guasto da riparare", 300},
    {"Dati da salvare", 350, "Dati da salvare", 300},
    {"Software da reinstallare", 350, "Software da reinstallare", 300},
    {"Password accensione", 250, "Password all'accensione", 250},
    {"Intervento tecnico eseguito", 350, "Intervento tecnico eseguito", 300},
    {"Ricambi sostituiti", 350, "Ricambi sostituiti", 300},
    {"Ore occorrenti", 250, "Ore occorrenti", 200},
    {"Saldato", 200, "Saldato", 150},
};
