#pragma once

#include "shared/core/SpreadsheetExport.h"

#include <QByteArray>
#include <QList>

#include <span>

// What the tests of an export expect of its columns and of the file it
// writes.
namespace ExportFile {

// A column as the file and the export window's grid head it.
struct Heading {
    const char *fileHeader;  // UTF-8
    int fileWidth;
    const char *gridHeader;  // UTF-8
    int gridWidth;
};

// Checks the table's columns against the headings, one by one, and that the
// columns numbered in `editable` (from 0) and no others accept typing.
void ExpectHeadings(const ExportTable &table, std::span<const Heading> headings,
                    std::initializer_list<int> editable);

// The workbook markup every export writes before its header row, up to
// and with "<table x:str>", spelled out apart from the writer.
QByteArray WorkbookHead(const QByteArray &sheetName);

// A cell of a data row as written: left-aligned, the bytes as given.
QByteArray Cell(const QByteArray &text);

// A data row as written: one Cell per entry of `cells`.
QByteArray Row(const QList<QByteArray> &cells);

// The file from its table on: the header row of the headings, then one row
// of left-aligned cells (in Windows-1252, as written) per entry of `rows`,
// and the closing markup.
QByteArray ExpectedTable(std::span<const Heading> headings, const QList<QList<QByteArray>> &rows);

// The part of a written file that ExpectedTable spells out: from the table
// after the sheet's name on; a marker naming the sheet when it is missing.
QByteArray TablePart(const QByteArray &file, const QByteArray &sheetName);

}  // namespace ExportFile
