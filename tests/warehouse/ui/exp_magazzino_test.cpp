#include "warehouse/ui/ExpMagazzino.h"

#include "shared/ui/Guida.h"
#include "warehouse/core/SchedaArticolo.h"

#include "support/ExportFile.h"
#include "warehouse/ItemHeadings.h"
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

const QString kArchive = QStringLiteral("Magazzino.pro");
const QString kFile = QStringLiteral("Magazzino.xls");
constexpr int kAccessori = 6;  // the grid column of the accessories, after "N."

QByteArray Row(const QList<QByteArray> &cells)
{
    return ExportFile::Row(ItemHeadings, cells);
}

class ExpMagazzinoTest : public ::testing::Test {
protected:
    QAbstractItemModel *grid() const { return window.findChild<QTableView *>("grdRecords")->model(); }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
    TfrmExpMagazzino window;
};

// The whole file of an empty archive, spelled out: the workbook with its
// sheet, the 19 headers with their widths, ten rows of empty cells.
TEST_F(ExpMagazzinoTest, AnEmptyArchiveWritesTheseBytes)
{
    window.show();
    QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:"
        "schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
        "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Magazzino prodotti</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
        "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
        "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
        "</head><body><table x:str><tr>";
    const std::pair<const char *, int> headers[19] = {
        {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca", 250}, {"Modello", 250},
        {"Descrizione", 400}, {"Accessori", 400}, {"Fornitore", 250}, {"Recapiti", 250},
        {"Data acquisto", 200}, {"Estremi documento acquisto", 350}, {"Modalit\xE0 ordine merce", 350},
        {"Giacenza", 200}, {"Costo", 200}, {"Valore", 200}, {"Prezzo senza IVA", 200}, {"Perc. IVA", 150},
        {"Prezzo con IVA", 200}, {"Collocazione in magazzino", 350}, {"Note", 400},
    };
    for (const auto &[header, width] : headers) {
        expected += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">"
                    + header + "</td>";
    }
    expected += "</tr>";
    for (int row = 0; row < 10; ++row)
        expected += Row(QList<QByteArray>(19));
    expected += "</table></body></html>";

    messages.answerYes();
    messages.answerNo();
    window.cmdEsportaClick();

    EXPECT_EQ(folder.read(kFile), expected);
    EXPECT_EQ(folder.read(kArchive), QByteArray()) << "the archive is created empty";
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    EXPECT_TRUE(opener.targets().isEmpty());
}

// Accessories typed into the grid reach the file in their column, trimmed
// and escaped, and never the archive; no other column takes typing.
TEST_F(ExpMagazzinoTest, TypedAccessoriesReachTheFileAndNotTheArchive)
{
    TSchedaArticolo item = TSchedaArticolo::blank();
    item.Codice = "CAV-1";
    item.Descrizione = "Cavo di rete";
    item.Accessori = "nessuno";
    item.Fornitore = "Rete & Co.";
    item.Sottoscorta = "5";
    item.Cartella = "/negozio/cavi";
    folder.write(kArchive, item.toRecord() + TSchedaArticolo::blankCard().toRecord());
    const QByteArray archive = folder.read(kArchive);
    window.show();
    ASSERT_EQ(grid()->rowCount(), 2);
    ASSERT_EQ(grid()->columnCount(), 20);
    EXPECT_EQ(grid()->index(0, kAccessori).data().toString(), "nessuno");
    for (int column = 0; column < 20; ++column) {
        const bool editable = grid()->flags(grid()->index(0, column)) & Qt::ItemIsEditable;
        EXPECT_EQ(editable, column == kAccessori) << "column " << column;
    }
    ASSERT_TRUE(grid()->setData(grid()->index(0, kAccessori), "  staffe <2> "));
    EXPECT_FALSE(grid()->setData(grid()->index(0, 1), "altro codice"));

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();

    const QByteArray file = folder.read(kFile);
    EXPECT_TRUE(file.contains(Row({"CAV-1", "", "", "", "Cavo di rete", "staffe &lt;2&gt;", "Rete &amp; Co.", "",
                                   "", "", "", "0", "0,00", "0,00", "0,00", "0", "0,00", "", ""})));
    EXPECT_FALSE(file.contains("nessuno"));
    EXPECT_FALSE(file.contains("/negozio/cavi"));  // nor the folder
    QList<QByteArray> blank(19);
    blank[0] = "SCHEDA VUOTA";
    blank[11] = "0";
    blank[12] = blank[13] = blank[14] = blank[16] = "0,00";
    blank[15] = "0";
    blank[18] = "Scheda disponibile per registrare nuovi dati.";
    EXPECT_TRUE(file.endsWith(Row(blank) + "</table></body></html>"));
    EXPECT_EQ(folder.read(kArchive), archive);
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file(kFile) + "\""});
}

TEST_F(ExpMagazzinoTest, TheWindowAndItsHelp)
{
    EXPECT_EQ(window.windowTitle(), " Esporta archivio magazzino in Microsoft Excel");
    ScriptedModalRunner modal;
    QString title;
    modal.then([&](QWidget &shown) { title = ShownAs<TfrmGuida>(shown).lblTitolo->text(); });
    window.findChild<QToolButton *>("cmdGuida")->click();
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione archivio magazzino in Microsoft Excel.");
}

}  // namespace
