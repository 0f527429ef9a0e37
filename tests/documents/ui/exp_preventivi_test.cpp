#include "documents/ui/ExpPreventivi.h"
#include "documents/ui/Preventivi.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/RecordEditor.h"

#include "documents/Documents.h"
#include "support/ExportFile.h"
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

class ExpPreventiviTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmPreventivi);
        RecordEditor::setTextOf(Forms::control(u"frmPreventivi", "lblFile"), "  " + folder.file("2014.pre") + " ");
    }
    void TearDown() override { Forms::destroyGlobals(); }

    QAbstractItemModel *grid(const QWidget &window) const
    {
        return window.findChild<QTableView *>("grdRecords")->model();
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
};

// The grid shows the year open in the editor; a total typed over in the
// grid is exported, the archive is left alone, and the file is offered to
// be opened.
TEST_F(ExpPreventiviTest, TheYearOfTheEditorIsExportedAsTheGridShowsIt)
{
    TSchedaDocumento pending = Documents::Full();
    folder.write("2014.pre", Documents::Archive({Documents::Listed("1", "Verdi", ""), pending}));
    const QByteArray archive = folder.read("2014.pre");
    TfrmExpPreventivi window;
    window.show();

    EXPECT_EQ(window.windowTitle(), " Esporta archivio preventivi in Microsoft Excel");
    EXPECT_EQ(window.objectName(), "frmExpPreventivi");
    QAbstractItemModel *cells = grid(window);
    ASSERT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->headerData(1, Qt::Horizontal).toString(), "Preventivo n.");
    EXPECT_EQ(cells->headerData(7, Qt::Horizontal).toString(), "Cognome e nome o ragione sociale Cliente");
    EXPECT_EQ(cells->headerData(23, Qt::Horizontal).toString(), "TOTALE PREVENTIVO");
    EXPECT_EQ(cells->headerData(25, Qt::Horizontal).toString(), "In sospeso");
    EXPECT_EQ(cells->index(1, 0).data().toString(), "2");
    EXPECT_EQ(cells->index(1, 25).data().toString(), "Sì");
    for (int column = 0; column <= 25; ++column) {
        const bool editable = cells->flags(cells->index(0, column)) & Qt::ItemIsEditable;
        EXPECT_EQ(editable, column >= 20) << "column " << column;
    }
    ASSERT_TRUE(cells->setData(cells->index(1, 23), "140,00"));

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();
    const QByteArray file = folder.read("Preventivi.xls");
    EXPECT_TRUE(file.contains(ExportFile::NumberCell("140,00", CellKind::Amount, CellAlignment::Right)));
    EXPECT_FALSE(file.contains("137,97"));
    EXPECT_TRUE(file.contains("width=180>TOTALE PREVENTIVO</td>"));
    EXPECT_EQ(folder.read("2014.pre"), archive);
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file("Preventivi.xls") + "\""});
}

TEST_F(ExpPreventiviTest, HelpOpensTheQuoteExportHelp)
{
    TfrmExpPreventivi window;
    ScriptedModalRunner modal;
    QString title;
    modal.then([&](QWidget &shown) { title = ShownAs<TfrmGuida>(shown).lblTitolo->text(); });
    window.findChild<QToolButton *>("cmdGuida")->click();
    EXPECT_EQ(title, "Esportazione archivio preventivi in Microsoft Excel.");
}

}  // namespace
