#include "shared/core/Leftovers.h"

#include "shared/core/WholeFile.h"
#include "support/AnotherCopysLock.h"
#include "support/QStringPrinter.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

QStringList FilesIn(const TempProgramFolder &folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Hidden names in the program's folder, and whether the program's start and
// a save of the settings take them for what cut saves left. Only a name
// with the program's mark goes, and a save clears its own file's only.
const struct {
    const char *name;
    bool atStart;
    bool atSettingsSave;
} kNames[] = {
    // What cut saves left.
    {".Tecnodesk.ini.~#k3v9q2x1.tmp", true, true},
    {".Tecnodesk.ini.~#00aa11bb.old", true, true},
    {".Logo.bmp.~#zzzzzzzz.old", true, false},
    {".Contratto_Assistenza_Tecnica.rtf.~#abcdefgh.tmp", true, false},
    // A technician's own copies, and what the saves of earlier versions
    // left, which cannot be told from them.
    {".Tecnodesk.ini.20261201.old", false, false},
    {".Logo.bmp.versione.old", false, false},
    {".Tecnodesk.ini.abcdefgh.tmp", false, false},
    {".Tecnodesk.ini.~20261201.old", false, false},
    // Near the mark, but not it.
    {".Tecnodesk.ini.~#k3v9q2x.tmp", false, false},
    {".Tecnodesk.ini.~#k3v9q2x12.tmp", false, false},
    {".Tecnodesk.ini.~#K3V9Q2X1.tmp", false, false},
    {".Tecnodesk.ini.~#k3v9_2x1.tmp", false, false},
    {".Tecnodesk.ini.#~k3v9q2x1.tmp", false, false},
    {".Tecnodesk.ini~#k3v9q2x1.tmp", false, false},
    {".Tecnodesk.ini.~#k3v9q2x1.bak", false, false},
    {".Tecnodesk.ini.~#k3v9q2x1-tmp", false, false},
    {".Tecnodesk.ini.~#k3v9q2x1.tmp.bak", false, false},
    {"Tecnodesk.ini.~#k3v9q2x1.tmp", false, false},
    {"..~#k3v9q2x1.tmp", false, false},
};

// At the start and at every save, only the marked names no one holds go:
// not a person's look-alike, not what another copy's running save holds,
// and not a folder or a link that carries the mark (the link's file stays
// too).
TEST(Leftovers, OnlyMarkedNamesNoOneHoldsAreClearedAtTheStartAndAtEverySave)
{
    const QStringList held = {".Tecnodesk.ini.~#r0nn1ng0.tmp", ".Computer.xls.~#r0nn1ng0.old"};
    const QStringList notFiles = {".Magazzino.mag.~#abcdefgh.old", ".Tecnodesk.ini.~#l1nk0000.old"};
    const struct {
        const char *what;
        bool clearedBySave;
        std::function<void(const TempProgramFolder &)> clear;
    } clearings[] = {
        {"the start", false, [](const TempProgramFolder &folder) { Leftovers::Clear(folder.path()); }},
        {"a save of the settings", true,
         [](const TempProgramFolder &folder) {
             EXPECT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "[Avvio]\nMenu=2\n"));
         }},
    };
    for (const auto &clearing : clearings) {
        SCOPED_TRACE(clearing.what);
        TempProgramFolder folder;
        folder.write("Tecnodesk.ini", "[Avvio]\nMenu=1\n");
        QStringList expected = {"Tecnodesk.ini"};
        for (const auto &name : kNames) {
            folder.write(name.name, "x");
            if (!(clearing.clearedBySave ? name.atSettingsSave : name.atStart))
                expected << name.name;
        }
        std::vector<std::unique_ptr<AnotherCopysLock>> running;
        for (const QString &name : held) {
            folder.write(name, "x");
            running.push_back(std::make_unique<AnotherCopysLock>(folder.file(name)));
        }
        ASSERT_TRUE(QDir(folder.path()).mkdir(notFiles[0]));
        ASSERT_TRUE(QFile::link(folder.file("Tecnodesk.ini"), folder.file(notFiles[1])));
        expected << held << notFiles;
        expected.sort();

        clearing.clear(folder);
        EXPECT_EQ(FilesIn(folder), expected);
        EXPECT_EQ(folder.read("Tecnodesk.ini"), clearing.clearedBySave ? "[Avvio]\nMenu=2\n" : "[Avvio]\nMenu=1\n");
    }
}

}  // namespace
