#pragma once

#include <QSize>
#include <QString>

class RecordEditor;

// The start menu and the editors of the yearly archives (quotes, invoices,
// receipts, work sheets) as the program's global windows, for as long as
// this lives.
class YearlyEditorGlobals {
public:
    YearlyEditorGlobals();
    ~YearlyEditorGlobals();
    YearlyEditorGlobals(const YearlyEditorGlobals &) = delete;
    YearlyEditorGlobals &operator=(const YearlyEditorGlobals &) = delete;
};

// The global editor `global` ("frmLavoro") shown and active as the start
// menu shows it, the year `year` opened, laid out at `size`.
RecordEditor &ShowWithYearOpen(const char *global, const QString &year, QSize size);
