#include "contracts/ui/ExpContratti.h"

#include "contracts/core/ContractExport.h"
#include "contracts/core/SchedaContratto.h"
#include "shared/core/SpreadsheetExport.h"
#include "shared/ui/Guida.h"

#include "contracts/ContractCards.h"
#include "contracts/ContractHeadings.h"
#include "support/QStringPrinter.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kArchive = QStringLiteral("Contratti_Assistenza.pro");
const QString kFile = QStringLiteral("Contratti_Assistenza.xls");

QByteArray Row(const QList<QByteArray> &cells)
{
    return ExportFile::Row(ContractHeadings, cells);
}

QByteArray HeaderRow()
{
    return ExportFile::HeaderRow(ContractHeadings);
}

class ExpContrattiTest : public ::testing::Test {
protected:
    QAbstractItemModel *grid() const { return window.findChild<QTableView *>("grdRecords")->model(); }

    // Exports with Yes to the first question and No to opening the file.
    QByteArray exported()
    {
        messages.answerYes();
        messages.answerNo();
        window.cmdEsportaClick();
        return folder.read(kFile);
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
    TfrmExpContratti window;
};

TEST_F(ExpContrattiTest, AnEmptyArchiveWritesTheHeaderAndTenEmptyRows)
{
    window.show();
    QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:"
        "schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
        "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Contratti Assistenza</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
        "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
        "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str>"
        + HeaderRow();
    for (int row = 0; row < 10; ++row)
        expected += Row(QList<QByteArray>(25));
    expected += "</table></body></html>";

    EXPECT_EQ(exported(), expected);
    EXPECT_TRUE(HeaderRow().contains(">Partita Iva</td>"));
    EXPECT_TRUE(HeaderRow().contains(">Citt\xE0 di residenza</td>"));
    EXPECT_TRUE(folder.exists(kArchive)) << "the archive is created empty";
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    EXPECT_TRUE(opener.targets().isEmpty());
}

// Three contracts, one of them a blank card: three rows in file order, the
// blank card's customer and note in their columns, nothing of the ceased
// flag or of the attachments; then the file opens by its quoted path.
TEST_F(ExpContrattiTest, ThreeContractsWithABlankCard)
{
    TSchedaContratto ceased = ContractCards::Listed("Bianchi", "01/01/2020", "Sì", "Nota <urgente> & altro");
    folder.write(kArchive, ContractCards::Full().toRecord() + TSchedaContratto::blankCard().toRecord()
                               + ceased.toRecord());
    window.show();
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->index(2, 0).data().toString(), "3");
    EXPECT_EQ(grid()->index(0, 8).data().toString(), "Forlì");
    EXPECT_EQ(grid()->headerData(7, Qt::Horizontal).toString(), "Partita IVA");

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();
    const QByteArray file = folder.read(kFile);

    const QByteArray full = Row({"01/03/2026", "Forl\xEC", "28/02/2027", "Tecnoservice di Neri Paolo", "Rossi Mario",
                                 "RSSMRA80A01D704X", "01234567890", "Forl\xEC", "FC", "47121",
                                 "Corso della Repubblica 10", "0543 123456", "mario.rossi@example.it",
                                 "2 PC desktop, 1 stampante laser", "Gestionale Contabile 5", "Windows 10 Pro",
                                 "Scudo Antivirus", "20", "5", "15", "600,00", "Bonifico bancario anticipato",
                                 "Forl\xEC", "Tecnoservice di Neri Paolo", "Rinnovare a marzo"});
    QList<QByteArray> blank(25);
    blank[4] = "SCHEDA VUOTA";
    blank[17] = blank[18] = blank[19] = "0";
    blank[20] = "0,00";
    blank[24] = "Scheda disponibile per registrare nuovi dati.";
    QList<QByteArray> last(25);
    last[0] = "01/03/2025";
    last[2] = "01/01/2020";
    last[4] = "Bianchi";
    last[11] = "0543 123456";
    last[19] = "4";
    last[24] = "Nota &lt;urgente&gt; &amp; altro";
    EXPECT_TRUE(file.endsWith(HeaderRow() + full + Row(blank) + Row(last) + "</table></body></html>"));
    EXPECT_EQ(file.count("<tr>"), 4);
    EXPECT_FALSE(file.contains("S\xEC"));
    EXPECT_FALSE(file.contains("rossi.pdf"));
    EXPECT_FALSE(file.contains('\n'));
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file(kFile) + "\""});

    // No to the first question leaves the file as it was.
    messages.clear();
    messages.answerNo();
    folder.write(kArchive, QByteArray());
    window.cmdEsportaClick();
    EXPECT_EQ(folder.read(kFile), file);
}

TEST_F(ExpContrattiTest, TheWindowAndItsHelp)
{
    EXPECT_EQ(window.windowTitle(), " Esporta archivio Contratti di Assistenza in Microsoft Excel");
    window.show();
    EXPECT_EQ(window.size(), QSize(862, 560));
    ScriptedModalRunner modal;
    QString title;
    modal.then([&](QWidget &shown) { title = ShownAs<TfrmGuida>(shown).lblTitolo->text(); });
    window.findChild<QToolButton *>("cmdGuida")->click();
    EXPECT_EQ(title, "Esportazione archivio Contratti di Assistenza in Microsoft Excel.");
}

}  // namespace
