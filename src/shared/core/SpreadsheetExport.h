#pragma once

#include "shared/core/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <map>
#include <vector>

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

// What a column's cells hold, as the spreadsheet program that opens the
// file is told it: text, shown exactly as written (a postcode keeps its
// leading zero, a code like "1E5" stays a code, a note beginning with "="
// is never run as a formula); an amount of money, a number shown with two
// decimals; or another number, a count, a rate or hours, shown as written.
// A number cell is a number only when its text is a plain number the
// spreadsheet shows back as written ("1234,50", "-5"); any other text in
// it is written as text.
enum class CellKind { Text, Amount, Number };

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
    CellKind kind = CellKind::Text;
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
// The grid is a view of the archive's records: of each record it keeps the
// fields its columns show, trimmed and in Windows-1252, side by side in a
// few runs of bytes (a large archive is read by a few threads, each its own
// run of records), and makes a cell's text only when the cell is shown;
// the captions of the joined cells are kept once, with the columns. A cell
// typed into the grid is kept apart, as text.
class ExportGrid {
public:
    static constexpr int DesignRows = 10;

    explicit ExportGrid(int columnCount);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    // The running number shown in column 0: 1, 2, 3 ...; empty on rows that
    // hold no record.
    QString number(int row) const;
    // An exported cell as the grid shows it: its pieces joined, untrimmed;
    // column counts from 0 over the exported columns.
    QString cell(int row, int column) const;
    // Text typed into a cell.
    void setCell(int row, int column, const QString &text);

    // Fills the grid from the table's archive, one row per record in file
    // order, the archive being created empty when it is missing. A failure
    // stops the filling: the grid keeps what it got and is not complete;
    // after an error on a reading thread or out of memory it keeps only its
    // design rows. The archive is read by a few threads, or by this one
    // alone when the system gives no other.
    void fill(const ExportTable &table);
    // True when the grid shows its whole archive (or its design rows for an
    // empty archive). Only a complete grid may be exported.
    bool isComplete() const { return complete_; }

private:
    friend class SpreadsheetWriter;

    // A piece of a cell: a field kept of the record (its place among the
    // kept fields) or a caption, in Windows-1252.
    struct Piece {
        int kept = -1;
        QByteArray caption;
    };
    // A typed cell, as shown and as written.
    struct Typed {
        QString text;
        QByteArray bytes;
    };
    // The kept fields of a run of rows, row after row: each field one
    // length byte and that many bytes.
    struct Run {
        QByteArray bytes;  // ends with room for the blocks copied past the last field
        qsizetype used = 0;
        std::vector<qsizetype> ends;  // where each row of the run ends in bytes
    };

    void reset(int rows);
    void readRows(const RecordFile &archive, const std::vector<FieldSlot> &keptSlots);
    // Keeps the fields of `count` records from record `first` on, in `run`:
    // 0, or the cause of the read that failed (-1 when the file ended
    // first).
    static int keepRun(const RecordFile &archive, qint64 first, int count, const std::vector<FieldSlot> &keptSlots,
                       Run &run);
    qsizetype index(int row, int column) const { return qsizetype(row) * columns_ + column; }
    // The kept fields of a filled row, in order: each one length byte and
    // that many bytes.
    QByteArrayView rowBytes(int row) const;
    // How far the bytes after a filled row's fields may be read.
    const char *readableEnd(int row) const;
    // The kept bytes of all the filled rows.
    qsizetype keptBytes() const;
    // The views of the kept fields of a filled row, into `fields`.
    void splitRow(int row, std::vector<QByteArrayView> &fields) const;

    int columns_;
    int rows_ = 0;
    int filledRows_ = 0;                    // the rows that hold a record
    std::vector<std::vector<Piece>> cells_; // each column's pieces
    int keptFields_ = 0;
    // The filled rows, in runs of runRows_ rows (the last may be shorter),
    // each run read on a thread of its own.
    std::vector<Run> runs_;
    int runRows_ = 1;
    std::map<qsizetype, Typed> typed_;      // by index(row, column)
    bool complete_ = true;
};

// Writes the spreadsheet file: the workbook markup, the header row, one row
// per grid row and the closing markup. The rows are made in runs, by a few
// threads at once, and written in their order; no allocation per row or
// cell.
class SpreadsheetWriter {
public:
    explicit SpreadsheetWriter(const ExportTable &table);

    // Everything before the data rows, header row included.
    QByteArray head() const;
    // Everything after the data rows.
    static QByteArray tail();

    // The whole file, streamed through a WholeFile::Writer: a temporary
    // file, synced, then renamed over the old one, so a failed export (its
    // sync included) leaves the previous file as it was. The file is on the
    // disk when this returns true; false when it could not be written, an
    // error on a thread making the rows or out of memory included. The rows
    // are made by a few threads, or by this one alone when the system gives
    // no other.
    [[nodiscard]] bool writeFile(const QString &path, const ExportGrid &grid) const;

private:
    class RowWriter;

    // The data rows, handed on run after run in their order; false as soon
    // as handOn says false.
    bool writeRows(const ExportGrid &grid, const std::function<bool(QByteArrayView)> &handOn) const;

    QString sheetName_;
    std::vector<ExportColumn> columns_;
    std::vector<QByteArray> before_;  // "<tr>" or "</td>", then the cell's "<td ...>" as text
    // For the number columns, "<tr>" or "</td>" and the number cell's
    // "<td ..." without its closing ">"; empty for the text columns.
    std::vector<QByteArray> numberBefore_;
    QByteArray rowEnd_;
};

// The question before exporting, the question after it and the failure
// notice, the same for every export.
namespace ExportTexts {
QString confirmExport();
QString confirmOpen();
QString failure();
}  // namespace ExportTexts
