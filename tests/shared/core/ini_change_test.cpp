// A change to the settings file under its lock: what it does with a file
// that is missing, and with one another copy replaces while this one waits.

#include "shared/core/IniChange.h"
#include "shared/core/LockWait.h"
#include "shared/core/RecordFile.h"
#include "shared/core/WholeFile.h"

#include "support/AnotherCopysLock.h"
#include "support/FailingSync.h"
#include "support/NoLocks.h"
#include "support/TempProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>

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
// has none, refuses them and the change goes without. An empty file found
// at the name, made to be locked by a copy that then gave up waiting for
// it, goes the same way under the lock; without locks no copy can tell it
// is not another's file in the making, and it stays.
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
    for (const bool leftEmpty : {false, true}) {
        for (const bool locks : {true, false}) {
            for (const auto &c : cases) {
                SCOPED_TRACE(std::string(c.what) + (locks ? "" : ", on a disk without locks")
                             + (leftEmpty ? ", an empty file left at the name" : ""));
                TempProgramFolder folder;
                if (leftEmpty)
                    folder.write(kSettings, QByteArray());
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
                const bool stays = saved || (leftEmpty && !locks);
                EXPECT_EQ(FilesIn(folder), stays ? QStringList{kSettings} : QStringList{});
                if (saved) {
                    EXPECT_EQ(IniFile::open(folder.file(kSettings)).value(u"Ditta Emittente"_s, u"Nome"_s),
                              u"Negozio"_s);
                }
            }
        }
    }
}

// Three copies change a missing file at once. A makes it; B, starting just
// then, takes its lock first and holds it, in the middle of its change, past
// A's wait; A gives up; C comes next and waits for B. The file A made is
// B's to keep or remove: every copy told Saved finds its key in the file
// that stands, and where no copy saved anything no file is left.
TEST(IniChange, ACopyGivingUpLeavesTheFileItMadeToTheCopyHoldingIt)
{
    using IniChange::Result;
    const struct {
        const char *what;
        bool bSaves;
        std::optional<bool> cSaves;  // nothing: no third copy
    } cases[] = {
        {"B and C save", true, true},
        {"B saves, C saves nothing", true, false},
        {"B saves nothing, C saves", false, true},
        {"neither saves", false, false},
        {"B alone, saving", true, std::nullopt},
        {"B alone, saving nothing", false, std::nullopt},
    };
    const auto setKey = [](IniFile &settings, const QString &copy) {
        settings.setValue(u"Copie"_s, copy, u"salvato"_s);
        return true;
    };
    const auto usualWait = RecordFile::lockWait();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        const QString path = folder.file(kSettings);

        std::promise<void> bHolds;
        std::future<void> bHolding = bHolds.get_future();
        std::promise<void> bMayEnd;
        const std::shared_future<void> bEnds = bMayEnd.get_future().share();
        std::optional<std::thread> b;
        std::optional<Result> bResult;
        const IniChange::MadeFunction usualMade = IniChange::SetMade([&] {
            b.emplace([&] {
                bResult = IniChange::Apply(path, [&](IniFile &settings) {
                    bHolds.set_value();
                    bEnds.wait();
                    return c.bSaves && setKey(settings, u"B"_s);
                });
            });
            EXPECT_EQ(bHolding.wait_for(std::chrono::seconds(5)), std::future_status::ready)
                << "B never held the lock of the file A made";
        });
        RecordFile::setLockWait(std::chrono::milliseconds(300));
        bool aAsked = false;
        const Result a = IniChange::Apply(path, [&](IniFile &) { return aAsked = true; });
        IniChange::SetMade(usualMade);
        RecordFile::setLockWait(usualWait);
        EXPECT_EQ(a, Result::Busy);
        EXPECT_FALSE(aAsked);

        // C starts once A has given up, and B ends once C waits for it.
        std::optional<Result> cResult;
        std::optional<std::thread> third;
        std::promise<void> cWaits;
        std::atomic<bool> told = false;
        if (c.cSaves) {
            std::future<void> cWaiting = cWaits.get_future();
            const LockWait::TimerGate usualGate = LockWait::SetTimerGate([&](LockWait::TimerStep) {
                if (!told.exchange(true))
                    cWaits.set_value();
                return 0;
            });
            third.emplace([&] {
                cResult = IniChange::Apply(path, [&](IniFile &settings) {
                    return *c.cSaves && setKey(settings, u"C"_s);
                });
            });
            // On a name emptied under B's lock C would not wait at all.
            (void)cWaiting.wait_for(std::chrono::seconds(2));
            LockWait::SetTimerGate(usualGate);
        }
        bMayEnd.set_value();
        if (b)
            b->join();
        if (third)
            third->join();

        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(bResult, c.bSaves ? Result::Saved : Result::Unchanged);
        if (c.cSaves) {
            EXPECT_EQ(cResult, *c.cSaves ? Result::Saved : Result::Unchanged);
        }
        const bool anySaved = c.bSaves || c.cSaves.value_or(false);
        EXPECT_EQ(FilesIn(folder), anySaved ? QStringList{kSettings} : QStringList{});
        const IniFile settings = IniFile::open(path);
        for (const auto &[copy, result] : {std::pair{u"B"_s, bResult}, std::pair{u"C"_s, cResult}}) {
            SCOPED_TRACE(copy.toStdString());
            EXPECT_EQ(settings.value(u"Copie"_s, copy), result == Result::Saved ? u"salvato"_s : QString());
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
