#include "contracts/core/ContractExport.h"

#include "contracts/core/SchedaContratto.h"
#include "shared/core/RecordFile.h"

#include "contracts/ContractCards.h"
#include "contracts/ContractHeadings.h"
#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/ShownSheet.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const auto &kHeadings = ContractHeadings;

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
}

TEST(ContractExport, AnEmptyArchiveGivesTheHeaderRowAndTenEmptyRows)
{
    TempProgramFolder folder;
    const QByteArray table = Exported(folder);
    EXPECT_TRUE(folder.exists("Contratti_Assistenza.pro"));
    EXPECT_EQ(table, ExportFile::ExpectedTable(kHeadings, QList<QList<QByteArray>>(10, QList<QByteArray>(25))));
    // The workbook and the header row, then ten rows of 21 empty text, 3
    // number and 1 amount cells.
    EXPECT_EQ(folder.read("Contratti_Assistenza.xls").size(), 2713 + 10 * (4 + 21 * 74 + 3 * 86 + 80 + 5));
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

// A spreadsheet shows every cell as the contract holds it: tax codes, VAT
// numbers, postcodes and phone numbers as text, the hours as numbers, the
// price as an amount with two decimals.
TEST(ContractExport, ASpreadsheetShowsEveryCellAsTheContractHoldsIt)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    TempProgramFolder folder;
    ExportFile::ExpectShownAsHeld(ContractExport::table(), kHeadings);
}
