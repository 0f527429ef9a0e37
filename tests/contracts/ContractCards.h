#pragma once

#include "contracts/core/SchedaContratto.h"

#include <QString>

// Contract cards for the tests of the contract lists, the export and the
// document.
namespace ContractCards {

// A current contract with every field filled, as the editor stores it.
inline TSchedaContratto Full()
{
    TSchedaContratto c;
    c.Data = QStringLiteral("01/03/2026");
    c.Luogo = QStringLiteral("Forlì");
    c.Scadenza = QStringLiteral("28/02/2027");
    c.Ditta = QStringLiteral("Tecnoservice di Neri Paolo");
    c.Cliente = QStringLiteral("Rossi Mario");
    c.CodFisc = QStringLiteral("RSSMRA80A01D704X");
    c.PartitaIva = QStringLiteral("01234567890");
    c.Citta = QStringLiteral("Forlì");
    c.Prov = QStringLiteral("FC");
    c.Cap = QStringLiteral("47121");
    c.Via = QStringLiteral("Corso della Repubblica 10");
    c.Recapito = QStringLiteral("0543 123456");
    c.Email = QStringLiteral("mario.rossi@example.it");
    c.Hardware = QStringLiteral("2 PC desktop, 1 stampante laser");
    c.Software = QStringLiteral("Gestionale Contabile 5");
    c.Sistemi = QStringLiteral("Windows 10 Pro");
    c.Antivirus = QStringLiteral("Scudo Antivirus");
    c.Ore = QStringLiteral("20");
    c.Lavorate = QStringLiteral("5");
    c.Rimanenti = QStringLiteral("15");
    c.Corrispettivo = QStringLiteral("600,00");
    c.Pagamento = QStringLiteral("Bonifico bancario anticipato");
    c.Foro = QStringLiteral("Forlì");
    c.Note = QStringLiteral("Rinnovare a marzo");
    c.Titolare = QStringLiteral("Tecnoservice di Neri Paolo");
    c.Archivia = QStringLiteral("No");
    c.File01 = QStringLiteral("/home/negozio/contratti/rossi.pdf");
    c.Desc01 = QStringLiteral("Contratto firmato");
    return c;
}

// A contract for the lists: its customer, phone, dates, hours left, notes
// and ceased flag.
inline TSchedaContratto Listed(const QString &cliente, const QString &scadenza, const QString &archivia = "No",
                               const QString &note = {})
{
    TSchedaContratto c;
    c.Cliente = cliente;
    c.Recapito = QStringLiteral("0543 123456");
    c.Data = QStringLiteral("01/03/2025");
    c.Scadenza = scadenza;
    c.Rimanenti = QStringLiteral("4");
    c.Note = note;
    c.Archivia = archivia;
    return c;
}

}  // namespace ContractCards
