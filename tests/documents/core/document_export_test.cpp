#include "documents/core/DocumentExport.h"

#include "documents/core/SchedaDocumento.h"

#include "documents/Documents.h"
#include "support/ExportFile.h"
#include "support/NeededTool.h"
#include "support/ShownSheet.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using ExportFile::Heading;

// The columns of a kind: only the number, the total and the status differ,
// and the total is wider in the quotes' file. The six amounts, columns 18 to
// 23, are right-aligned: the totals amounts, the VAT rate a number.
std::array<Heading, 25> Headings(const char *number, const char *total, int totalWidth, const char *status)
{
    constexpr auto Amount = CellKind::Amount;
    constexpr auto Right = CellAlignment::Right;
    return {{
        {number, 160, number, 160},
        {"Data emissione", 120, "Data emissione", 120},
        {"Ditta emittente", 250, "Ditta emittente", 250},
        {"Città", 250, "Città", 250},
        {"Partita IVA", 150, "Partita IVA", 150},
        {"Codice fiscale", 150, "Codice fiscale", 150},
        {"Cognome e nome Cliente", 250, "Cognome e nome o ragione sociale Cliente", 250},
        {"Via e numero civico", 250, "Via e numero civico", 250},
        {"CAP", 70, "CAP", 100},
        {"Città", 250, "Città", 250},
        {"Prov.", 50, "Prov.", 50},
        {"Partita IVA Cliente", 150, "Partita IVA Cliente", 150},
        {"Codice fiscale Cliente", 150, "Codice fiscale Cliente", 150},
        {"Riferimenti", 250, "Riferimenti", 250},
        {"Pagamento", 250, "Pagamento", 250},
        {"Banca d'appoggio", 250, "Banca d'appoggio", 250},
        {"IBAN", 250, "IBAN", 250},
        {"Totale imponibile", 150, "Totale imponibile", 150, Amount, Right},
        {"% IVA", 100, "% IVA", 100, CellKind::Number, Right},
        {"Totale imposta", 150, "Totale imposta", 150, Amount, Right},
        {"Totale IVA inclusa", 150, "Totale IVA inclusa", 150, Amount, Right},
        {"Totale esente", 150, "Totale esente", 150, Amount, Right},
        {total, totalWidth, total, 150, Amount, Right},
        {"Note", 350, "Note", 350},
        {status, 100, status, 100},
    }};
}

const auto kQuotes = Headings("Preventivo n.", "TOTALE PREVENTIVO", 180, "In sospeso");

// The whole file of a quote export: the workbook head, the header row, the
// rows, the closing markup.
QByteArray QuoteFile(const QList<QList<QByteArray>> &rows)
{
    QByteArray table = ExportFile::ExpectedTable(kQuotes, rows);
    return ExportFile::WorkbookHead("Riepilogo annuale preventivi") + table.mid(QByteArray("<table x:str>").size());
}

ExportTable Table(TTipoDocumento kind, const TempProgramFolder &folder, const QString &archive)
{
    return DocumentExport::table(kind, [&folder, archive] { return folder.file(archive); });
}

// Fills the grid from the archive and writes the file; the file's bytes.
QByteArray Exported(const ExportTable &table, const TempProgramFolder &folder,
                    const std::function<void(ExportGrid &)> &type = {})
{
    ExportGrid grid(25);
    grid.fill(table);
    EXPECT_TRUE(grid.isComplete());
    if (type)
        type(grid);
    EXPECT_TRUE(SpreadsheetWriter(table).writeFile(folder.file(table.fileName), grid));
    return folder.read(table.fileName);
}

}  // namespace

// The file heads three columns unlike the grid: the customer, the width of
// the postcode, and for quotes the width of the total. The amounts are
// right-aligned; the tax, the totals after it, the notes and the status
// take typing.
TEST(DocumentExport, TheColumnsOfEachKind)
{
    TempProgramFolder folder;
    struct Case {
        TTipoDocumento kind;
        std::array<Heading, 25> headings;
        QString file;
        QString sheet;
        HelpTopic help;
    };
    const Case cases[] = {
        {TTipoDocumento::tdPreventivo, kQuotes, "Preventivi.xls", "Riepilogo annuale preventivi",
         HelpTopic::ExpPreventivi},
        {TTipoDocumento::tdFattura, Headings("Fattura n.", "TOTALE FATTURA", 150, "Saldata"), "Fatture.xls",
         "Riepilogo annuale fatture", HelpTopic::ExpFatture},
        {TTipoDocumento::tdRicevuta, Headings("Ricevuta n.", "TOTALE RICEVUTA", 150, "Saldata"), "Ricevute.xls",
         "Riepilogo annuale ricevute", HelpTopic::ExpRicevute},
    };
    for (const Case &c : cases) {
        const ExportTable table = Table(c.kind, folder, "2024" + KindValues(c.kind).extension);
        EXPECT_EQ(table.fileName, c.file);
        EXPECT_EQ(table.sheetName, c.sheet);
        EXPECT_EQ(table.source.recordSize, 4906);
        EXPECT_EQ(table.source.archivePath(), folder.file("2024" + KindValues(c.kind).extension));
        EXPECT_EQ(DocumentExport::helpTopic(c.kind), c.help);
        ExportFile::ExpectHeadings(table, c.headings, {19, 20, 21, 22, 23, 24});
    }
}

// An empty year: the workbook, the header row and ten rows of 25 empty
// cells, the six amounts right-aligned; the year file is created.
TEST(DocumentExport, AnEmptyYearWritesTheseBytes)
{
    TempProgramFolder folder;
    const QByteArray file = Exported(Table(TTipoDocumento::tdPreventivo, folder, "2024.pre"), folder);
    EXPECT_EQ(file, QuoteFile(QList<QList<QByteArray>>(10, QList<QByteArray>(25))));
    // Head and header row, then ten rows of 19 empty text cells, 5 amount
    // cells and a number cell, those right-aligned a byte longer.
    EXPECT_EQ(file.size(), 2655 + 10 * (4 + 19 * 74 + 5 * 81 + 87 + 5));
    EXPECT_TRUE(folder.exists("2024.pre"));
    EXPECT_EQ(folder.read("2024.pre").size(), 0);
}

// One row per document, each cell its trimmed field in Windows-1252, "Sì"
// as the two bytes 53 EC; an empty status gives an empty cell; "&", "<" and
// ">" become character references.
TEST(DocumentExport, EachDocumentIsARowOfItsFields)
{
    TempProgramFolder folder;
    TSchedaDocumento noStatus = Documents::Listed("13", "Bianchi & Figli <Srl>", "");
    noStatus.TotFattura = " 50,00 ";
    folder.write("2024.pre", Documents::Archive({Documents::Full(), noStatus}));

    const QByteArray file = Exported(Table(TTipoDocumento::tdPreventivo, folder, "2024.pre"), folder);
    const QList<QByteArray> full = {"12", "05/03/2024", "Tecno Service Srl", "Milano", "01234567890",
                                    "TCNSRV80A01F205Z", "Rossi Mario", "Via Verdi 2", "00100", "Roma", "RM",
                                    "09876543210", "RSSMRA80A01H501U", "Ordine 7 del 01/03/2024", "Bonifico 30 gg",
                                    "Banca Popolare", "IT60X0542811101000000123456", "88,50", "22", "19,47",
                                    "107,97", "30,00", "137,97", "Consegna entro fine mese", "S\xEC"};
    QList<QByteArray> second(25);
    second[0] = "13";
    second[1] = "05/03/2024";
    second[6] = "Bianchi &amp; Figli &lt;Srl&gt;";
    second[22] = "50,00";
    EXPECT_EQ(file, QuoteFile({full, second}));
}

// A total typed into the grid reaches the file; the archive stays as it was.
TEST(DocumentExport, ATypedTotalReachesTheFileOnly)
{
    TempProgramFolder folder;
    folder.write("2024.fat", Documents::Archive({Documents::Full()}));
    const QByteArray archive = folder.read("2024.fat");
    const ExportTable table = Table(TTipoDocumento::tdFattura, folder, "2024.fat");

    const QByteArray file = Exported(table, folder, [](ExportGrid &grid) { grid.setCell(0, 22, " 140,00 "); });
    const auto amount = [](const QByteArray &text) {
        return ExportFile::NumberCell(text, CellKind::Amount, CellAlignment::Right);
    };
    EXPECT_TRUE(file.contains(amount("30,00") + amount("140,00") + ExportFile::TextCell("Consegna entro fine mese")));
    EXPECT_FALSE(file.contains("137,97"));
    EXPECT_TRUE(file.contains("<x:Name>Riepilogo annuale fatture</x:Name>"));
    EXPECT_TRUE(file.contains("width=150>TOTALE FATTURA</td>"));
    EXPECT_EQ(folder.read("2024.fat"), archive);
}

// A spreadsheet shows every cell of each kind's export as the document
// holds it: VAT numbers, tax codes, postcodes and IBANs as text, the totals
// as amounts with two decimals, the VAT rate as a number, typed totals that
// are not numbers as text.
TEST(DocumentExport, ASpreadsheetShowsEveryCellAsTheDocumentHoldsIt)
{
    TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
    TempProgramFolder folder;
    const auto table = [&folder](TTipoDocumento kind) {
        return Table(kind, folder, "2024" + KindValues(kind).extension);
    };
    const ExportTable quotes = table(TTipoDocumento::tdPreventivo);
    const ExportTable invoices = table(TTipoDocumento::tdFattura);
    const ExportTable receipts = table(TTipoDocumento::tdRicevuta);
    const auto invoiceHeadings = Headings("Fattura n.", "TOTALE FATTURA", 150, "Saldata");
    const auto receiptHeadings = Headings("Ricevuta n.", "TOTALE RICEVUTA", 150, "Saldata");
    ExportFile::ExpectShownAsHeld({{quotes, kQuotes}, {invoices, invoiceHeadings}, {receipts, receiptHeadings}});
}
