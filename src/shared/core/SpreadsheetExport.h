#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Every archive can be exported to a spreadsheet file: an HTML table with
// the markup spreadsheet programs read as a workbook of one sheet, written
// into the program folder as one line of Windows-1252 text, with no line
// break and no byte-order mark. An export window shows the archive in a
// grid first; the file holds one header row and then one row per grid row.
//
// Each export is described once, by an ExportTable; the grid, the writer and
// the window are the same for all of them.

enum class CellAlignment { Left, Right };

// One exported column.
struct ExportColumn {
    QString fileHeader;  // header cell written to the file
    int fileWidth = 0;   // width attribute of that header cell
    QString gridHeader;  // the window's own heading of the grid column
    int gridWidth = 0;   // width of the grid column, in pixels
    CellAlignment alignment = CellAlignment::Left;
    bool editable = false;  // typed text reaches the file, never the archive
};

// Where an export's rows come from: an archive of fixed-size records, and
// the cells of one record (one per column, in column order).
struct ExportSource {
    std::function<QString()> archivePath;  // asked when the grid is filled
    qsizetype recordSize = 0;
    std::function<QStringList(const QByteArray &record)> cells;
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
class ExportGrid {
public:
    static constexpr int DesignRows = 10;

    explicit ExportGrid(int columnCount);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    // The running number shown in column 0: 1, 2, 3 ...; empty on rows that
    // hold no record.
    QString number(int row) const;
    // An exported cell; column counts from 0 over the exported columns.
    const QString &cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    // Fills the grid from the archive, one row per record in file order, the
    // archive being created empty when it is missing. A failure stops the
    // filling: the grid keeps what it got and is not complete.
    void fill(const ExportSource &source);
    // True when the grid shows its whole archive (or its design rows for an
    // empty archive). Only a complete grid may be exported.
    bool isComplete() const { return complete_; }

private:
    void reset(int rows);

    int columns_;
    int rows_ = 0;
    std::vector<QString> cells_;  // row after row
    std::vector<int> numbers_;    // 0 on rows without a record
    bool complete_ = true;
};

// Writes the spreadsheet file: the workbook markup, the header row, one row
// per grid row and the closing markup.
class SpreadsheetWriter {
public:
    explicit SpreadsheetWriter(const ExportTable &table);

    // Everything before the data rows, header row included.
    QByteArray head() const;
    // One data row: each cell trimmed, with "&", "<" and ">" written as
    // character references, in Windows-1252.
    void appendRow(QByteArray &out, const ExportGrid &grid, int row) const;
    // Everything after the data rows.
    static QByteArray tail();

    // The whole file, written to a temporary file that then replaces the
    // old one, so a failed export leaves the previous file as it was.
    // False when the file could not be written.
    [[nodiscard]] bool writeFile(const QString &path, const ExportGrid &grid) const;

private:
    QString sheetName_;
    std::vector<ExportColumn> columns_;
    std::vector<QByteArray> cellOpenings_;  // the "<td ...>" of each column
};

// The question before exporting, the question after it and the failure
// notice, the same for every export.
namespace ExportTexts {
QString confirmExport();
QString confirmOpen();
QString failure();
}  // namespace ExportTexts
