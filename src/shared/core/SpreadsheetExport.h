#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class ByteSink;
class RecordFile;

// Every archive can be exported to a spreadsheet file: an HTML table with
// the markup spreadsheet programs read as a workbook of one sheet, written
// into the program folder as one line of Windows-1252 text, with no line
// break and no byte-order mark. An export window shows the archive in a
// grid first; the file holds one header row and then one row per grid row.
//
// Each export is described once, by an ExportTable; the grid, the writer and
// the window are the same for all of them.

enum class CellAlignment { Left, Right };

// One piece of a cell's text: a field of the record, trimmed, or a caption
// written as it is ("USB: " before the number of USB ports). A cell is
// written as its pieces, {field("Marca"), " ", field("Modello")}.
struct CellPart {
    CellPart(int fieldIndex) : field(fieldIndex) {}
    CellPart(const char *utf8Caption);

    int field = -1;      // index of the field in the record's layout, or -1
    QByteArray caption;  // in Windows-1252, for a caption
};

// One exported column.
struct ExportColumn {
    QString fileHeader;  // header cell written to the file
    int fileWidth = 0;   // width attribute of that header cell
    QString gridHeader;  // the window's own heading of the grid column
    int gridWidth = 0;   // width of the grid column, in pixels
    std::vector<CellPart> cell;  // the cell's text, piece after piece
    CellAlignment alignment = CellAlignment::Left;
    bool editable = false;  // typed text reaches the file, never the archive
};

// Where an export's rows come from: an archive of fixed-size records, one
// row per record in file order.
struct ExportSource {
    std::function<QString()> archivePath;  // asked when the grid is filled
    qsizetype recordSize = 0;
    std::vector<FieldSlot> fields;  // the record's layout
};

// One export, as a table of values.
struct ExportTable {
    QString fileName;   // in the program folder: "Computer.xls"
    QString sheetName;  // the worksheet's name: "Listino computer"
    std::vector<ExportColumn> columns;
    ExportSource source;
};

// The rows of an export window's grid. The window's column 0 is the running
// number of the row; the exported columns follow it. Before it is filled,
// and when its archive is empty, the grid has its ten empty design rows.
//
// The cells are kept as the archive holds them, in Windows-1252, one run of
// bytes for the whole grid, so a large archive is read and written again
// without turning every cell into a text of its own; a cell typed into the
// grid is kept apart as text.
class ExportGrid {
public:
    static constexpr int DesignRows = 10;

    explicit ExportGrid(int columnCount);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    // The running number shown in column 0: 1, 2, 3 ...; empty on rows that
    // hold no record.
    QString number(int row) const;
    // An exported cell as the grid shows it; column counts from 0 over the
    // exported columns.
    QString cell(int row, int column) const;
    // Text typed into a cell.
    void setCell(int row, int column, const QString &text);
    // The cell in Windows-1252, untrimmed: a view of the grid's own bytes, or
    // of `scratch` for a typed cell.
    QByteArrayView cellBytes(int row, int column, QByteArray &scratch) const;

    // Fills the grid from the table's archive, one row per record in file
    // order, the archive being created empty when it is missing. A failure
    // stops the filling: the grid keeps what it got and is not complete.
    void fill(const ExportTable &table);
    // True when the grid shows its whole archive (or its design rows for an
    // empty archive). Only a complete grid may be exported.
    bool isComplete() const { return complete_; }

private:
    void reset(int rows);
    void readRows(RecordFile &archive, const ExportTable &table);
    qsizetype index(int row, int column) const { return qsizetype(row) * columns_ + column; }

    int columns_;
    int rows_ = 0;
    QByteArray bytes_;             // every cell, row after row
    std::vector<qsizetype> ends_;  // where each cell ends in bytes_
    int filledRows_ = 0;           // the rows that hold a record
    QHash<qsizetype, QString> typed_;
    bool complete_ = true;
};

// Writes the spreadsheet file: the workbook markup, the header row, one row
// per grid row and the closing markup.
class SpreadsheetWriter {
public:
    explicit SpreadsheetWriter(const ExportTable &table);

    // Everything before the data rows, header row included.
    QByteArray head() const;
    // Everything after the data rows.
    static QByteArray tail();

    // The whole file, written to a temporary file that then replaces the
    // old one, so a failed export leaves the previous file as it was.
    // False when the file could not be written.
    [[nodiscard]] bool writeFile(const QString &path, const ExportGrid &grid) const;

private:
    // One data row: each cell trimmed, with "&", "<" and ">" written as
    // character references, in Windows-1252.
    void appendRow(ByteSink &out, const ExportGrid &grid, int row) const;

    QString sheetName_;
    std::vector<ExportColumn> columns_;
    std::vector<QByteArray> before_;  // "<tr>" or "</td>", then the cell's "<td ...>"
    QByteArray rowEnd_;
};

// The question before exporting, the question after it and the failure
// notice, the same for every export.
namespace ExportTexts {
QString confirmExport();
QString confirmOpen();
QString failure();
}  // namespace ExportTexts
