#pragma once

#include <QString>

// The program keeps every file it reads or writes in its own folder, the
// folder of its executable, so that copying the folder is the backup.
// Tests point it at a temporary folder; users get no option to move it.
class ProgramFolder {
public:
    // The folder, without a trailing separator.
    static QString path();
    // The folder followed by the file name.
    static QString file(const QString &name);

    // For tests: use this folder instead of the executable's. An empty text
    // goes back to the executable's folder.
    static void setPathForTesting(const QString &folder);
};
