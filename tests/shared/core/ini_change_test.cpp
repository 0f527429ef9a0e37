// A change to the settings file under its lock: what it does with a file
// that is missing, and with one another copy replaces while this one waits.

#include "shared/core/IniChange.h"
#include "shared/core/RecordFile.h"
#include "shared/core/WholeFile.h"

#include "support/AnotherCopysLock.h"
#include "support/FailingSync.h"
#include "support/NoLocks.h"
#include "support/TempProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString kSettings = u"Tecnodesk.ini"_s;

QStringList FilesIn(const TempProgramFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool SetName(IniFile &settings)
{
    settings.setValue(u"Ditta Emittente"_s, u"Nome"_s, u"Negozio"_s);
    return true;
}

}  // namespace

// A missing file is made to be locked: it stays only when the change saves
// something in it, whether the disk keeps locks or, as a share whose server
// has none, refuses them and the change goes without.
TEST(IniChange, AMissingFileStaysOnlyWhenSomethingIsSaved)
{
    const struct {
        const char *what;
        bool changes;
        bool saveFails;
        IniChange::Result result;
    } cases[] = {
        {"unchanged", false, false, IniChange::Result::Unchanged},
        {"the save failing", true, true, IniChange::Result::NotSaved},
        {"saved", true, false, IniChange::Result::Saved},
    };
    for (const bool locks : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (locks ? "" : ", on a disk without locks"));
            TempProgramFolder folder;
            const auto apply = [&] {
                std::optional<FailingSync> failing;
                if (c.saveFails)
                    failing.emplace(WholeFile::SyncStep::File);
                return int(IniChange::Apply(folder.file(kSettings), [&](IniFile &settings) {
                    return c.changes && SetName(settings);
                }));
            };
            EXPECT_EQ(locks ? apply() : WithoutLocks(apply), int(c.result));
            const bool saved = c.result == IniChange::Result::Saved;
            EXPECT_EQ(FilesIn(folder), saved ? QStringList{kSettings} : QStringList{});
            if (saved) {
                EXPECT_EQ(IniFile::open(folder.file(kSettings)).value(u"Ditta Emittente"_s, u"Nome"_s),
                          u"Negozio"_s);
            }
        }
    }
}

// Another copy saves the file while this one waits for its lock: the lock
// this one gets is the old file's, so it takes the new file's and changes
// what the other copy saved.
TEST(IniChange, AWaitOnAFileReplacedMeanwhileChangesTheNewFile)
{
    TempProgramFolder folder;
    folder.write(kSettings, "[Contratti Assistenza]\nLuogo Stipula=Forli\n");
    AnotherCopysLock other(folder.file(kSettings));
    std::thread saving([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(WholeFile::Replace(folder.file(kSettings), "[Contratti Assistenza]\nLuogo Stipula=Cesena\n"));
        other.release();
    });

    const IniChange::Result result = IniChange::Apply(folder.file(kSettings), SetName);

    saving.join();
    EXPECT_EQ(result, IniChange::Result::Saved);
    EXPECT_EQ(folder.read(kSettings), "\xEF\xBB\xBF[Contratti Assistenza]\nLuogo Stipula=Cesena\n\n"
                                      "[Ditta Emittente]\nNome=Negozio\n\n");
}

// A lock not had within the wait: the change is not even asked for, and
// the file keeps its bytes.
TEST(IniChange, ALockNotHadInTimeChangesNothing)
{
    TempProgramFolder folder;
    const QByteArray stored = "[Ditta Emittente]\r\nNome=Vecchio\r\n";
    folder.write(kSettings, stored);
    const auto usualWait = RecordFile::lockWait();
    RecordFile::setLockWait(std::chrono::milliseconds(100));
    AnotherCopysLock other(folder.file(kSettings));
    bool asked = false;

    EXPECT_EQ(IniChange::Apply(folder.file(kSettings), [&](IniFile &) { return asked = true; }),
              IniChange::Result::Busy);

    RecordFile::setLockWait(usualWait);
    EXPECT_FALSE(asked);
    EXPECT_EQ(folder.read(kSettings), stored);
    EXPECT_EQ(FilesIn(folder), QStringList{kSettings});
}
