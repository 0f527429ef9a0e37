#pragma once

#include "shared/core/IniChange.h"

#include <QString>

#include <functional>


// The windows that leave their data in the settings file (the editors'
// company data as they close, the numbering windows) change it through
// here: read, changed and written under the file's lock (IniChange), so
// that two copies of the program closing at the same moment each keep what
// they gave. When the file cannot be written (a program folder the user may
// not write, a read-only Tecnodesk.ini), or another copy keeps it busy
// longer than the program waits, the user is told once, in a warning that
// names the file, instead of the values being lost without a word.
namespace SettingsOnClose {

// The settings file of the program's folder, read under its lock and given
// to `change`; saved when `change` says it changed them. Warns when they
// could not be saved.
void Change(const std::function<bool(IniFile &settings)> &change);

// The same, telling the caller what came of it instead of warning.
IniChange::Result Apply(const std::function<bool(IniFile &settings)> &change);

// The warning for the settings file of that name that could not be written.
QString Failure(const QString &fileName);

// The warning for the settings file of that name that another copy of the
// program kept busy: nothing was written.
QString Busy(const QString &fileName);

}  // namespace SettingsOnClose
