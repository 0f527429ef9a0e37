#pragma once

#include <QString>

class IniFile;

// The editors that leave their company data in the settings file as they
// close save it through here: when the file cannot be written (a program
// folder the user may not write, a read-only Tecnodesk.ini) the user is told
// once, in a warning that names the file, instead of the values being lost
// without a word.
namespace SettingsOnClose {

// Saves the settings; warns when they could not be written.
void Save(const IniFile &settings);

// The warning for the settings file of that name.
QString Failure(const QString &fileName);

}  // namespace SettingsOnClose
