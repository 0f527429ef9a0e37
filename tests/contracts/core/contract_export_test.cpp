#include "contracts/core/ContractExport.h"

#include "contracts/core/SchedaContratto.h"
#include "shared/core/RecordFile.h"

#include "contracts/ContractCards.h"
#include "support/ExportFile.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using ExportFile::Heading;

// The 25 columns as the file and the grid head them; the file heads the
// VAT number "Partita Iva".
const Heading kHeadings[25] = {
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
    {"Monte ore", 200, "Monte ore", 80},
    {"Ore lavorate", 200, "Ore lavorate", 80},
    {"Ore rimanenti", 200, "Ore rimanenti", 80},
    {"Corrispettivo pattuito", 250, "Corrispettivo pattuito", 120},
    {"Modalità di pagamento", 300, "Modalità di pagamento", 250},
    {"Foro competente", 250, "Foro competente", 150},
    {"Titolare trattamento dati", 250, "Titolare trattamento dati", 250},
    {"Note", 350, "Note", 350},
};

QByteArray Exported(const TempProgramFolder &folder)
{
    ExportGrid grid(25);
    grid.fill(ContractExport::table());
    EXPECT_TRUE(grid.isComplete());
    EXPECT_TRUE(SpreadsheetWriter(ContractExport::table()).writeFile(folder.file("Contratti_Assistenza.xls"), grid));
    return ExportFile::TablePart(folder.read("Contratti_Assistenza.xls"), "Contratti Assistenza");
}

}  // namespace

TEST(ContractExport, TwentyFiveLeftAlignedColumns)
{
    const ExportTable &table = ContractExport::table();
    EXPECT_EQ(table.fileName, "Contratti_Assistenza.xls");
    EXPECT_EQ(table.sheetName, "Contratti Assistenza");
    EXPECT_EQ(table.source.recordSize, 3953);
    ExportFile::ExpectHeadings(table, kHeadings, {});
    for (const ExportColumn &column : table.columns)
        EXPECT_EQ(column.alignment, CellAlignment::Left) << column.fileHeader.toStdString();
}

TEST(ContractExport, AnEmptyArchiveGivesTheHeaderRowAndTenEmptyRows)
{
    TempProgramFolder folder;
    const QByteArray table = Exported(folder);
    EXPECT_TRUE(folder.exists("Contratti_Assistenza.pro"));
    EXPECT_EQ(table, ExportFile::ExpectedTable(kHeadings, QList<QList<QByteArray>>(10, QList<QByteArray>(25))));
}

// Three contracts in file order, a blank card and a ceased one among them;
// every field in its own column, the flag and the attachments nowhere.
TEST(ContractExport, ThreeContractsWithABlankCard)
{
    TempProgramFolder folder;
    TSchedaContratto ceased = ContractCards::Full();
    ceased.Archivia = "Sì";
    ceased.Cliente = "Bianchi & Figli <srl>";
    {
        RecordFile archive(TSchedaContratto::FileName, TSchedaContratto::Size);
        archive.append(ContractCards::Full().toRecord());
        archive.append(TSchedaContratto::blankCard().toRecord());
        archive.append(ceased.toRecord());
        archive.close();
    }
    const QList<QByteArray> full = {
        "01/03/2026", "Forl\xEC", "28/02/2027", "Tecnoservice di Neri Paolo", "Rossi Mario", "RSSMRA80A01D704X",
        "01234567890", "Forl\xEC", "FC", "47121", "Corso della Repubblica 10", "0543 123456",
        "mario.rossi@example.it", "2 PC desktop, 1 stampante laser", "Gestionale Contabile 5", "Windows 10 Pro",
        "Scudo Antivirus", "20", "5", "15", "600,00", "Bonifico bancario anticipato", "Forl\xEC",
        "Tecnoservice di Neri Paolo", "Rinnovare a marzo"};
    QList<QByteArray> blank(25);
    blank[4] = "SCHEDA VUOTA";
    blank[17] = blank[18] = blank[19] = "0";
    blank[20] = "0,00";
    blank[24] = "Scheda disponibile per registrare nuovi dati.";
    QList<QByteArray> bianchi = full;
    bianchi[4] = "Bianchi &amp; Figli &lt;srl&gt;";
    EXPECT_EQ(Exported(folder), ExportFile::ExpectedTable(kHeadings, {full, blank, bianchi}));
}
