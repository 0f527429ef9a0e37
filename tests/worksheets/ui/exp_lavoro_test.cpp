#include "worksheets/ui/ExpLavoro.h"

#include "shared/ui/Guida.h"
#include "worksheets/core/SchedaLavoro.h"

#include "support/ExportFile.h"
#include "support/QStringPrinter.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"
#include "support/WorkSheetCard.h"
#include "worksheets/EditorYear.h"
#include "worksheets/WorkSheetHeadings.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {


const auto &kHeadings = WorkSheetHeadings;
constexpr int kOre = 24;  // the grid column of "Ore occorrenti"

// Everything the file holds before its table.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:"
    "schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
    "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Riepilogo Schede Lavoro</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
    "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
    "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "</head><body>";

// The filled sheet of the tests, stored as the editor stores it.
TSchedaLavoro FilledSheet()
{
    TSchedaLavoro sheet;
    const QStringList &controls = WorkSheetEditorControls();
    for (std::size_t i = 0; i < WorkSheetFields.size(); ++i)
        sheet.*(WorkSheetFields[i].member) = FilledWorkSheet().value(controls[qsizetype(i)]);
    return sheet;
}

// Its row in the file, in Windows-1252.
const QList<QByteArray> kFilledRow = {
    "N. 12 del 05/03/2024", "Contanti", "In riparazione", "Ric. n. 7", "Rossi Mario", "Via Verdi 2",
    "20121 Sesto MB", "09876543210", "RSSMRA80A01F205X", "333 1234567", "mario.rossi@example.it", "NB-450",
    "HP 250 G8", "Windows 11", "Intel i5", "RAM: 8 GB HD: 512 GB SSD", "Alimentatore", "Non si accende",
    "Documenti", "Office", "1234", "Sostituito alimentatore", "Alimentatore 65W", "2", "S\xEC",
};

class ExpLavoroTest : public ::testing::Test {
protected:
    QAbstractItemModel *grid(const TfrmExpLavoro &window) const
    {
        return window.findChild<QTableView *>("grdRecords")->model();
    }

    // Exports with Yes to the first question and No to opening the file.
    QByteArray exported(TfrmExpLavoro &window)
    {
        messages.answerYes();
        messages.answerNo();
        window.cmdEsportaClick();
        return folder.read("Schede_Lavoro.xls");
    }

    TempProgramFolder folder;
    EditorYear editor{folder};
    ScriptedMessages messages;
    RecordingOpener opener;
};

// A year with no sheets yet: its archive is created empty, and the file
// holds the header row and the grid's ten empty rows.
TEST_F(ExpLavoroTest, AnEmptyYearWritesTheseBytes)
{
    TfrmExpLavoro window;
    window.show();
    EXPECT_EQ(window.windowTitle(), " Esporta archivio Schede di Lavoro in Microsoft Excel");
    EXPECT_EQ(grid(window)->rowCount(), 10);
    EXPECT_TRUE(folder.exists("2024.lav"));

    const QList<QList<QByteArray>> empty(10, QList<QByteArray>(25));
    EXPECT_EQ(exported(window), kHead + ExportFile::ExpectedTable(kHeadings, empty));
    EXPECT_EQ(messages.texts(),
              (QStringList{"L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                           "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?",
                           "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                           "file di Excel?"}));
    EXPECT_TRUE(opener.targets().isEmpty());
}

// One sheet: its 25 cells, the joined ones after their captions; neither
// the warranty nor the issuer reach the file.
TEST_F(ExpLavoroTest, OneSheetWritesTheseBytes)
{
    folder.write("2024.lav", FilledSheet().toRecord());
    TfrmExpLavoro window;
    window.show();
    ASSERT_EQ(grid(window)->rowCount(), 1);
    ASSERT_EQ(grid(window)->columnCount(), 26);
    EXPECT_EQ(grid(window)->index(0, 0).data().toString(), "1");
    EXPECT_EQ(grid(window)->index(0, 25).data().toString(), "Sì");

    const QByteArray file = exported(window);
    EXPECT_EQ(file, kHead + ExportFile::ExpectedTable(kHeadings, {kFilledRow}));
    EXPECT_FALSE(file.contains("Tecno Service"));
}

// The grid's headings and widths; only the last six columns take typing.
// A typed hours cell reaches the file, trimmed, and the archive stays as it
// was.
TEST_F(ExpLavoroTest, ATypedHoursCellReachesTheFileNotTheArchive)
{
    folder.write("2024.lav", FilledSheet().toRecord());
    const QByteArray archive = folder.read("2024.lav");
    TfrmExpLavoro window;
    window.show();
    QAbstractItemModel *model = grid(window);
    const auto *view = window.findChild<QTableView *>("grdRecords");
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(model->headerData(i + 1, Qt::Horizontal).toString(), QString::fromUtf8(kHeadings[i].gridHeader));
        EXPECT_EQ(view->columnWidth(i + 1), kHeadings[i].gridWidth) << kHeadings[i].gridHeader;
    }
    for (int column = 0; column < 26; ++column) {
        const bool editable = model->flags(model->index(0, column)) & Qt::ItemIsEditable;
        EXPECT_EQ(editable, column >= 20) << "column " << column;
    }
    ASSERT_TRUE(model->setData(model->index(0, kOre), "  3 e mezza "));
    EXPECT_FALSE(model->setData(model->index(0, 5), "altro cliente"));

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();

    QList<QByteArray> row = kFilledRow;
    row[kOre - 1] = "3 e mezza";
    EXPECT_EQ(folder.read("Schede_Lavoro.xls"), kHead + ExportFile::ExpectedTable(kHeadings, {row}));
    EXPECT_EQ(folder.read("2024.lav"), archive);
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file("Schede_Lavoro.xls") + "\""});
}

// The grid shows the year open in the editor when the window is shown.
TEST_F(ExpLavoroTest, TheGridShowsTheYearOpenInTheEditor)
{
    TSchedaLavoro other = TSchedaLavoro::blank();
    other.NumScheda = "1";
    other.Cliente = "Verdi Anna";
    folder.write("2024.lav", FilledSheet().toRecord());
    folder.write("2025.lav", other.toRecord() + other.toRecord());
    editor.open("2025");
    TfrmExpLavoro window;
    window.show();
    ASSERT_EQ(grid(window)->rowCount(), 2);
    EXPECT_EQ(grid(window)->index(1, 5).data().toString(), "Verdi Anna");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExpLavoroTest, HelpOpensTheWorkSheetExportHelp)
{
    ScriptedModalRunner modal;
    QString title;
    modal.then([&](QWidget &shown) { title = ShownAs<TfrmGuida>(shown).lblTitolo->text(); });
    TfrmExpLavoro window;
    window.findChild<QToolButton *>("cmdGuida")->click();

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione archivio Schede di Lavoro in Microsoft Excel.");
}

}  // namespace
