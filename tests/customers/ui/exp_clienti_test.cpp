#include "customers/ui/ExpClienti.h"

#include "customers/core/CustomerExport.h"

#include "shared/core/SpreadsheetExport.h"
#include "shared/ui/Guida.h"

#include "customers/CustomerCards.h"
#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/QStringPrinter.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/ShownSheet.h"
#include "support/TempProgramFolder.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The 24 columns as the file and the grid head them, all of text.
const ExportFile::Heading kColumns[24] = {
    {"Codice Cliente", 250, "Codice Cliente", 200},
    {"Cognome e nome", 250, "Cognome e nome", 250},
    {"Recapito preferenziale", 250, "Recapito preferenziale", 180},
    {"Via e numero civico", 300, "Via / Piazza e numero civico", 250},
    {"Città", 250, "Città", 250},
    {"Zona di appartenenza", 250, "Zona di appartenenza", 250},
    {"Tel. casa", 200, "Tel. casa", 150},
    {"Tel. ufficio", 200, "Tel. ufficio", 150},
    {"Tel. cellulare", 200, "Tel. cellulare", 150},
    {"Fax", 200, "Fax", 150},
    {"E-mail", 250, "E-mail", 250},
    {"Codice fiscale", 250, "Codice fiscale", 200},
    {"Carta di credito n.", 250, "Carta di credito n.", 250},
    {"Data scadenza", 250, "Data scadenza", 150},
    {"Partita IVA", 250, "Partita IVA", 150},
    {"IBAN", 300, "IBAN", 250},
    {"Codice articolo", 250, "Codice articolo", 250},
    {"Marca e modello", 250, "Marca e modello", 250},
    {"Sistema operativo", 250, "Sistema operativo", 250},
    {"Processore", 250, "Processore", 250},
    {"RAM", 250, "RAM", 250},
    {"Disco rigido", 250, "Disco rigido", 250},
    {"Questioni in sospeso", 350, "Questioni in sospeso", 350},
    {"Note", 400, "Note", 350},
};
constexpr int kDisco = 22;  // the grid column of "Disco rigido"

QByteArray Cell(const QByteArray &text)
{
    return ExportFile::TextCell(text);
}

QByteArray Row(const QList<QByteArray> &cells)
{
    return ExportFile::Row(kColumns, cells);
}

class ExpClientiTest : public ::testing::Test {
protected:
    QAbstractItemModel *grid() const { return window.findChild<QTableView *>("grdRecords")->model(); }
    QString cell(int row, int column) const { return grid()->index(row, column).data().toString(); }

    // Exports with Yes to the first question and No to opening the file.
    QByteArray exported()
    {
        messages.answerYes();
        messages.answerNo();
        window.cmdEsportaClick();
        return folder.read("Clienti.xls");
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    RecordingOpener opener;
    TfrmExpClienti window;
};

TEST_F(ExpClientiTest, AnEmptyArchiveWritesTheseBytes)
{
    window.show();
    QByteArray expected = ExportFile::WorkbookHead("Anagrafica Clienti") + ExportFile::HeaderRow(kColumns);
    EXPECT_TRUE(expected.contains(">Citt\xE0</td>"));
    for (int row = 0; row < 10; ++row)
        expected += Row(QList<QByteArray>(24));
    expected += "</table></body></html>";

    const QByteArray file = exported();
    EXPECT_EQ(file, expected);
    // The workbook and the header row, then ten rows of 24 empty text cells.
    EXPECT_EQ(file.size(), 2573 + 10 * (4 + 24 * 74 + 5));
    EXPECT_TRUE(folder.exists("Clienti.pro")) << "the archive is created empty";
    EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, MessageKind::Confirmation}));
    EXPECT_TRUE(opener.targets().isEmpty());
}

TEST_F(ExpClientiTest, TheGridShowsEachCardAndTheFileEachRowTrimmed)
{
    TSchedaCliente noPostcode = CustomerCards::Listed("CL-0002", "Bianchi");
    noPostcode.Citta = QStringLiteral("Roma");
    noPostcode.Prov = QStringLiteral("RM");
    TSchedaCliente noTown = CustomerCards::Listed("CL-0003", "Neri");
    noTown.Note = QStringLiteral("Nota <importante> & urgente");
    folder.write("Clienti.pro",
                 CustomerCards::Archive({CustomerCards::Full(), noPostcode, noTown, TSchedaCliente::blankCard()}));
    window.show();

    ASSERT_EQ(grid()->rowCount(), 4);
    ASSERT_EQ(grid()->columnCount(), 25);
    const QString full[25] = {"1", "CL-0042", "Rossi Mario", "cellulare", "Via Roma 1", "00100 Roma RM", "Centro",
                              "06 1234567", "06 7654321", "333 1234567", "06 1111111", "mario.rossi@example.it",
                              "RSSMRA80A01H501U", "4111111111111111", "12/2027", "01234567890",
                              "IT60X0542811101000000123456", "NB-001", "Lumina Aria 14", "Linux", "8 core", "16 GB",
                              "SSD 1 TB", "Preventivo da rivedere", "Cliente dal 2019"};
    for (int column = 0; column < 25; ++column)
        EXPECT_EQ(cell(0, column), full[column]) << "column " << column;
    // The town joins its three parts, each trimmed, even empty ones.
    EXPECT_EQ(cell(1, 5), " Roma RM");
    EXPECT_EQ(cell(2, 5), "  ");
    EXPECT_EQ(cell(3, 0), "4");

    const QByteArray file = exported();
    EXPECT_TRUE(file.contains(Row({"CL-0042", "Rossi Mario", "cellulare", "Via Roma 1", "00100 Roma RM", "Centro",
                                   "06 1234567", "06 7654321", "333 1234567", "06 1111111", "mario.rossi@example.it",
                                   "RSSMRA80A01H501U", "4111111111111111", "12/2027", "01234567890",
                                   "IT60X0542811101000000123456", "NB-001", "Lumina Aria 14", "Linux", "8 core",
                                   "16 GB", "SSD 1 TB", "Preventivo da rivedere", "Cliente dal 2019"})));
    // In the file the cell is trimmed: no blank before the town, none at all
    // for a card with no postcode, town or province.
    QList<QByteArray> secondRow(24);
    secondRow[0] = "CL-0002";
    secondRow[1] = "Bianchi";
    secondRow[4] = "Roma RM";
    EXPECT_TRUE(file.contains(Row(secondRow)));
    QList<QByteArray> thirdRow(24);
    thirdRow[0] = "CL-0003";
    thirdRow[1] = "Neri";
    thirdRow[23] = "Nota &lt;importante&gt; &amp; urgente";
    EXPECT_TRUE(file.contains(Row(thirdRow)));
    // A blank card: its code and its note, every other cell empty.
    QList<QByteArray> blankRow(24);
    blankRow[0] = "SCHEDA VUOTA";
    blankRow[23] = "Scheda disponibile per registrare nuovi dati.";
    EXPECT_TRUE(file.endsWith(Row(blankRow) + "</table></body></html>"));
    EXPECT_EQ(file.count("<tr>"), 5);
    // Neither the marks nor the attachments reach the file.
    EXPECT_FALSE(file.contains("S\xEC"));
    EXPECT_FALSE(file.contains("allegati"));
    EXPECT_FALSE(file.contains('\n'));

    // Kept for opening in a spreadsheet program when TECNODESK_SCREENSHOTS names a folder.
    if (const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !dir.isEmpty()) {
        QFile::remove(dir + "/Clienti.xls");
        QFile::copy(folder.file("Clienti.xls"), dir + "/Clienti.xls");
    }
}

TEST_F(ExpClientiTest, GridHeadingsWidthsAndOnlyTheHardDiskTakesTyping)
{
    window.show();
    const auto *view = window.findChild<QTableView *>("grdRecords");
    EXPECT_EQ(grid()->headerData(0, Qt::Horizontal).toString(), "N.");
    EXPECT_EQ(view->columnWidth(0), 60);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(grid()->headerData(i + 1, Qt::Horizontal).toString(), QString::fromUtf8(kColumns[i].gridHeader));
        EXPECT_EQ(view->columnWidth(i + 1), kColumns[i].gridWidth) << kColumns[i].gridHeader;
    }
    for (int column = 0; column < 25; ++column) {
        const bool editable = grid()->flags(grid()->index(0, column)) & Qt::ItemIsEditable;
        EXPECT_EQ(editable, column == kDisco) << "column " << column;
    }
    EXPECT_EQ(window.windowTitle(), " Esporta archivio Clienti in Microsoft Excel");
    EXPECT_EQ(window.size(), QSize(862, 560));
    const QPoint centre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1) << "centred on the screen";
}

TEST_F(ExpClientiTest, ATypedHardDiskReachesTheFileAndNotTheArchive)
{
    folder.write("Clienti.pro", CustomerCards::Archive({CustomerCards::Full()}));
    const QByteArray archive = folder.read("Clienti.pro");
    window.show();
    ASSERT_TRUE(grid()->setData(grid()->index(0, kDisco), "  HDD 2 TB da sostituire "));
    EXPECT_FALSE(grid()->setData(grid()->index(0, 1), "altro codice"));

    messages.answerYes();
    messages.answerYes();
    window.cmdEsportaClick();

    const QByteArray file = folder.read("Clienti.xls");
    EXPECT_TRUE(file.contains(Cell("16 GB") + Cell("HDD 2 TB da sostituire") + Cell("Preventivo da rivedere")));
    EXPECT_FALSE(file.contains("SSD 1 TB"));
    EXPECT_TRUE(file.contains(Cell("CL-0042")));
    EXPECT_EQ(folder.read("Clienti.pro"), archive);
    EXPECT_EQ(opener.targets(), QStringList{"\"" + folder.file("Clienti.xls") + "\""});
}

TEST_F(ExpClientiTest, HelpOpensTheCustomerExportHelp)
{
    ScriptedModalRunner modal;
    QString title;
    modal.then([&](QWidget &shown) { title = ShownAs<TfrmGuida>(shown).lblTitolo->text(); });
    window.findChild<QToolButton *>("cmdGuida")->click();

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione archivio Clienti in Microsoft Excel.");
}

// A spreadsheet shows every cell as the card holds it, every one of them
// text: postcodes, phone numbers, card and VAT numbers keep their digits,
// notes their lines and blanks, nothing runs as a formula.
TEST_F(ExpClientiTest, ASpreadsheetShowsEveryCellAsTheCardHoldsIt)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    ExportFile::ExpectShownAsHeld(CustomerExport::table(), kColumns);
}

}  // namespace
