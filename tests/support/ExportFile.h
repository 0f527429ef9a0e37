#pragma once

#include "shared/core/SpreadsheetExport.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <span>

// What the tests of an export expect of its columns and of the file it
// writes.
namespace ExportFile {

// A column as the file and the export window's grid head it, what its cells
// hold and where they stand in the file.
struct Heading {
    const char *fileHeader;  // UTF-8
    int fileWidth;
    const char *gridHeader;  // UTF-8
    int gridWidth;
    CellKind kind = CellKind::Text;
    CellAlignment alignment = CellAlignment::Left;
};

// Checks the table's columns against the headings, one by one, and that the
// columns numbered in `editable` (from 0) and no others accept typing.
void ExpectHeadings(const ExportTable &table, std::span<const Heading> headings,
                    std::initializer_list<int> editable);

// The workbook markup every export writes before its header row, up to
// and with "<table x:str>", spelled out apart from the writer.
QByteArray WorkbookHead(const QByteArray &sheetName);

// The header row of the headings, in Windows-1252.
QByteArray HeaderRow(std::span<const Heading> headings);

// A cell of a data row as written, the bytes as given: a text cell, marked
// as text for both spreadsheet programs.
QByteArray TextCell(const QByteArray &text, CellAlignment alignment = CellAlignment::Left);
// A cell of a number column holding a plain number ("1234,50", with its
// value in both programs' forms) or nothing.
QByteArray NumberCell(const QByteArray &text, CellKind kind, CellAlignment alignment = CellAlignment::Left);
// A run of blanks within a text cell as written, its blanks after the first
// kept as references: Blanks(2) for the two blanks of "a  b".
QByteArray Blanks(int count);
// The cell of a column as its heading says.
QByteArray Cell(const Heading &heading, const QByteArray &text);

// A data row as written: one Cell per entry of `cells`, in the headings'
// columns.
QByteArray Row(std::span<const Heading> headings, const QList<QByteArray> &cells);

// The file from its table on: the header row of the headings, then one row
// (in Windows-1252, as written) per entry of `rows`, and the closing markup.
QByteArray ExpectedTable(std::span<const Heading> headings, const QList<QList<QByteArray>> &rows);

// The part of a written file that ExpectedTable spells out: from the table
// after the sheet's name on; a marker naming the sheet when it is missing.
QByteArray TablePart(const QByteArray &file, const QByteArray &sheetName);

// A spreadsheet program opens the export of an archive of awkward cards and
// shows every cell as the card holds it. The archive is written into the
// program folder of the test (a TempProgramFolder) from the table's own
// record layout: one card per awkward text, each text column holding those
// texts in turn (postcodes and VAT numbers with leading zeros, a card
// number, "1E5", "=1+1", "+39 06 1234567", "-5", notes on two lines, runs
// of blanks, "Città & <Figli>"), each amount column amounts ("10,00",
// "1234,5") and each number column numbers; the editable columns are typed
// over in the first row. LibreOffice, under the Italian locale, opens the
// file and every cell is compared: the header, then each cell's text as the
// grid holds it, trimmed, and whether it is a number, which only the number
// columns' plain numbers are; an amount shows two decimals. Call it after
// TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice").
void ExpectShownAsHeld(const ExportTable &table, std::span<const Heading> headings);

}  // namespace ExportFile
