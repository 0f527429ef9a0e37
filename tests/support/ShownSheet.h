#pragma once

#include <QList>
#include <QString>

// A spreadsheet file as a spreadsheet program shows it: LibreOffice, run
// headless under the Italian locale (set in a profile of its own, whatever
// the machine's locale), opens the file and saves its first sheet as
// separated text, each cell as it is shown and told apart as text or
// number.
//
//     TECNODESK_NEEDS_TOOL(ShownSheet::installed(), "LibreOffice");
//     const auto rows = ShownSheet::open(folder.file("Computer.xls"));
//     EXPECT_EQ(rows[1][0].text, "00185");
namespace ShownSheet {

struct Cell {
    QString text;         // as shown: "10,00" for ten shown with two decimals
    bool number = false;  // a number, which sums; false for text and empty cells
};

bool installed();

// The sheet row after row (the rows LibreOffice writes: up to the last
// that holds something). A conversion that fails is reported as a test
// failure and gives no rows.
QList<QList<Cell>> open(const QString &file);

}  // namespace ShownSheet
