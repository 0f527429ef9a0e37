#pragma once

#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"
#include "worksheets/ui/Lavoro.h"

#include "support/TempProgramFolder.h"

// The work sheet editor frmLavoro for one test, with a year of the program
// folder open as "Apri" leaves it: the archive's path in lblFile, with a
// blank after it that readers trim.
class EditorYear {
public:
    explicit EditorYear(const TempProgramFolder &folder, const QString &year = QStringLiteral("2024"))
        : m_folder(folder)
    {
        Forms::createGlobal(frmLavoro);
        open(year);
    }
    ~EditorYear() { Forms::destroyGlobals(); }
    EditorYear(const EditorYear &) = delete;
    EditorYear &operator=(const EditorYear &) = delete;

    // The editor opens another year.
    void open(const QString &year) const { setFile(m_folder.file(year + QStringLiteral(".lav")) + u' '); }
    void setFile(const QString &text) const { RecordEditor::setTextOf(Forms::control(u"frmLavoro", "lblFile"), text); }

private:
    const TempProgramFolder &m_folder;
};
