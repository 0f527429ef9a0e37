#include "shared/core/WholeFile.h"

#include "shared/core/FinalFile.h"
#include "shared/core/IniFile.h"
#include "shared/core/Leftovers.h"
#include "shared/core/LogoFile.h"
#include "shared/core/SpreadsheetExport.h"
#include "ShopAccounts.h"
#include "support/Acls.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/LinkOwners.h"
#include "support/OrdinaryUser.h"
#include "support/QStringPrinter.h"
#include "support/SaveSteps.h"
#include "support/SaveWays.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using WholeFile::Step;

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList FilesIn(const TempProgramFolder &folder)
{
    return FilesIn(folder.path());
}

mode_t ModeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(WholeFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingElse)
{
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        TempProgramFolder folder;
        ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "first"));
        EXPECT_EQ(folder.read("Tecnodesk.ini"), "first");

        ::chmod(QFile::encodeName(folder.file("Tecnodesk.ini")).constData(), 0640);
        ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "second, longer than the first"));
        EXPECT_EQ(folder.read("Tecnodesk.ini"), "second, longer than the first");
        EXPECT_EQ(ModeOf(folder.file("Tecnodesk.ini")), mode_t(0640));
        EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
    }
}

// Written in pieces, the file shows nothing new until the commit; a writer
// given up, or dropped, leaves the old file and no temporary one. Where the
// disk has unnamed files, the temporary file is not even seen.
TEST(WholeFile, AWriterShowsItsBytesOnlyOnceCommitted)
{
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        TempProgramFolder folder;
        folder.write("Computer.xls", "old export");
        {
            WholeFile::Writer writer(folder.file("Computer.xls"));
            ASSERT_TRUE(writer.isOpen());
            EXPECT_TRUE(writer.write("<html>"));
            EXPECT_TRUE(writer.write("</html>"));
            EXPECT_EQ(folder.read("Computer.xls"), "old export");
            EXPECT_EQ(FilesIn(folder).size(), way.abilities.unnamedFiles ? 1 : 2);
            ASSERT_TRUE(writer.commit());
        }
        EXPECT_EQ(folder.read("Computer.xls"), "<html></html>");
        {
            WholeFile::Writer dropped(folder.file("Computer.xls"));
            EXPECT_TRUE(dropped.write("never"));
        }
        WholeFile::Writer cancelled(folder.file("Computer.xls"));
        EXPECT_TRUE(cancelled.write("never"));
        cancelled.cancel();
        EXPECT_FALSE(cancelled.commit());
        EXPECT_EQ(folder.read("Computer.xls"), "<html></html>");
        EXPECT_EQ(FilesIn(folder), QStringList{"Computer.xls"});
    }
}

// A sync that fails, of the file or of the folder after the rename, fails
// the save and leaves the folder as it was: the old file byte for byte, or
// no file where there was none.
TEST(WholeFile, AFailedSyncLeavesTheFolderAsItWas)
{
    const struct {
        const char *what;
        WholeFile::SyncStep step;
        bool oldFile;
    } cases[] = {
        {"file sync, over an old file", WholeFile::SyncStep::File, true},
        {"file sync, no old file", WholeFile::SyncStep::File, false},
        {"folder sync, over an old file", WholeFile::SyncStep::Folder, true},
        {"folder sync, no old file", WholeFile::SyncStep::Folder, false},
    };
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            TempProgramFolder folder;
            const QByteArray old("[Accesso]\nValore=old\n");
            if (c.oldFile) {
                folder.write("unins000.dll", old);
                ::chmod(QFile::encodeName(folder.file("unins000.dll")).constData(), 0640);
            }
            {
                const FailingSync failing(c.step);
                EXPECT_FALSE(WholeFile::Replace(folder.file("unins000.dll"), "[Accesso]\nValore=\n"));
                EXPECT_TRUE(failing.failed());
            }
            EXPECT_EQ(FilesIn(folder), c.oldFile ? QStringList{"unins000.dll"} : QStringList{});
            if (c.oldFile) {
                EXPECT_EQ(folder.read("unins000.dll"), old);
                EXPECT_EQ(ModeOf(folder.file("unins000.dll")), mode_t(0640));
            }
            // The failure was once: the next save goes through.
            EXPECT_TRUE(WholeFile::Replace(folder.file("unins000.dll"), "new"));
            EXPECT_EQ(folder.read("unins000.dll"), "new");
        }
    }
}

// A failure is told only where the old file is kept: were the old file's
// hidden copy lost before a failed folder sync could put it back, the new
// file is the one in place, and the save is not called failed.
TEST(WholeFile, ASaveThatCannotBeTakenBackIsNotCalledFailed)
{
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        TempProgramFolder folder;
        folder.write("Tecnodesk.ini", "old");
        const StepsTold told([&](Step step) {
            if (step != Step::Placed)
                return;
            for (const QString &name : FilesIn(folder)) {
                if (name.startsWith('.'))
                    QFile::remove(folder.file(name));
            }
        });
        const FailingSync failing(WholeFile::SyncStep::Folder);
        EXPECT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "new"));
        EXPECT_TRUE(failing.failed());
        EXPECT_EQ(folder.read("Tecnodesk.ini"), "new");
        EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
    }
}

// A save whose folder sync fails undoes only its own work. Where another
// copy saved the same file whole after this save's file took its place, the
// other copy's file stands byte for byte and nothing hidden is left: this
// save was overtaken, not undone, and is not called failed. Where the other
// copy's folder sync failed too and it put this save's file back, this save
// finds its own file and undoes it as any failed save does; a stick, which
// can keep the old file only as a copy, puts back a copy, which this save
// cannot tell for its own, and its file stands.
TEST(WholeFile, AFailedFolderSyncUndoesOnlyItsOwnFile)
{
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        const bool keptAsCopy = !way.abilities.swap && !way.abilities.links;
        for (const bool oldFile : {true, false}) {
            for (const bool otherFails : {false, true}) {
                SCOPED_TRACE(std::string(way.what) + (oldFile ? ", over an old file" : ", no old file")
                             + (otherFails ? ", the other copy's folder sync failing too" : ""));
                TempProgramFolder folder;
                const QString path = folder.file("Tecnodesk.ini");
                const QByteArray old("[Avvio]\r\nMenu=1\r\n");
                const QByteArray ours("[Avvio]\r\nMenu=2\r\n");
                const QByteArray theirs("[Avvio]\r\nMenu=3\r\nTasto=nuovo\r\n");
                if (oldFile)
                    folder.write("Tecnodesk.ini", old);
                std::optional<bool> otherSaved;
                const StepsTold told([&](Step step) {
                    if (step == Step::Placed)
                        otherSaved = AnotherCopySaves(path, theirs, otherFails);
                });
                const FailingSync failing(WholeFile::SyncStep::Folder);
                const bool saved = WholeFile::Replace(path, ours);
                EXPECT_TRUE(failing.failed());
                ASSERT_TRUE(otherSaved.has_value());
                EXPECT_EQ(*otherSaved, !otherFails);
                if (!otherFails) {
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(folder.read("Tecnodesk.ini"), theirs);
                    EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
                } else if (keptAsCopy) {
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(folder.read("Tecnodesk.ini"), ours);
                    EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
                } else {
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(folder.read("Tecnodesk.ini"), oldFile ? old : QByteArray());
                    EXPECT_EQ(FilesIn(folder), oldFile ? QStringList{"Tecnodesk.ini"} : QStringList{});
                }
            }
        }
    }
}

// Another copy's save may land between a failed save's look at the name
// and its undoing, which then brings the other copy's file out of the name.
// Where the disk refuses to put it back the first way, it goes back the
// second, and this save, overtaken, is not called failed; where the disk
// refuses that too, it stays under its hidden name with its bytes, never
// removed, and the save has failed, the name being as before it. A later
// save's file found at the name stands, and the file brought out goes. Of
// this save's files none is left but the old file.
TEST(WholeFile, AnotherCopysFileTheUndoingBringsOutIsNeverRemoved)
{
    const struct {
        const char *what;
        bool oldFile;
        int refusals;    // of putting the other copy's file back
        bool laterSave;  // another copy saves at the putting back
        bool saved;
    } cases[] = {
        {"over an old file, the swap back refused", true, 1, false, true},
        {"over an old file, the swap back and the rename refused", true, 2, false, false},
        {"no old file, the putting back refused once", false, 1, false, true},
        {"no old file, the putting back refused twice", false, 2, false, false},
        {"no old file, a later save at the name", false, 0, true, true},
    };
    const QByteArray old("[Avvio]\r\nMenu=1\r\n");
    const QByteArray ours("[Avvio]\r\nMenu=2\r\n");
    const QByteArray theirs("[Avvio]\r\nMenu=3\r\nTasto=nuovo\r\n");
    const QByteArray later("[Avvio]\r\nMenu=4\r\n");
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        for (const auto &c : cases) {
            // Without the swap the old file is put back by a rename, which
            // brings nothing out.
            if (c.oldFile && !way.abilities.swap)
                continue;
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            TempProgramFolder folder;
            const QString path = folder.file("Tecnodesk.ini");
            if (c.oldFile)
                folder.write("Tecnodesk.ini", old);
            int moves = 0;
            int refused = 0;
            bool laterSaved = false;
            const UndoGated gate([&](WholeFile::UndoStep step) {
                if (step == WholeFile::UndoStep::Move) {
                    if (moves++ == 0) {
                        EXPECT_TRUE(AnotherCopySaves(path, theirs));
                    }
                    return 0;
                }
                if (c.laterSave) {
                    if (!std::exchange(laterSaved, true))
                        folder.write("Tecnodesk.ini", later);
                    return 0;
                }
                if (refused == c.refusals)
                    return 0;
                ++refused;
                return EIO;
            });
            const FailingSync failing(WholeFile::SyncStep::Folder);
            EXPECT_EQ(WholeFile::Replace(path, ours), c.saved);
            EXPECT_TRUE(failing.failed());
            EXPECT_EQ(moves, 1);
            EXPECT_EQ(refused, c.refusals);
            EXPECT_EQ(laterSaved, c.laterSave);
            QStringList hidden = FilesIn(folder);
            hidden.removeAll("Tecnodesk.ini");
            if (c.saved) {
                EXPECT_EQ(folder.read("Tecnodesk.ini"), c.laterSave ? later : theirs);
                EXPECT_EQ(hidden, QStringList{});
            } else {
                EXPECT_EQ(QFileInfo::exists(path), c.oldFile);
                if (c.oldFile) {
                    EXPECT_EQ(folder.read("Tecnodesk.ini"), old);
                }
                EXPECT_EQ(hidden.size(), 1) << qPrintable(hidden.join(' '));
                for (const QString &name : hidden) {
                    EXPECT_TRUE(name.startsWith(".Tecnodesk.ini.~#")) << qPrintable(name);
                    EXPECT_EQ(folder.read(name), theirs);
                }
            }
        }
    }
}

// Only a file is replaced: a folder or a pipe at the file's name stays.
TEST(WholeFile, AWriteCutShortOrAFolderOrPipeInThePlaceOfTheFileKeepsWhatWasThere)
{
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        TempProgramFolder folder;
        folder.write("Logo.bmp", "BM old");
        {
            const FileSizeLimit limit(4096);
            EXPECT_FALSE(WholeFile::Replace(folder.file("Logo.bmp"), QByteArray(64 * 1024, 'x')));
        }
        EXPECT_EQ(folder.read("Logo.bmp"), "BM old");

        folder.blockWithFolder("Contratto_Assistenza_Tecnica.rtf");
        EXPECT_FALSE(WholeFile::Replace(folder.file("Contratto_Assistenza_Tecnica.rtf"), "{\\rtf1}"));
        EXPECT_TRUE(QFileInfo(folder.file("Contratto_Assistenza_Tecnica.rtf")).isDir());

        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("Computer.xls")).constData(), 0644), 0);
        EXPECT_FALSE(WholeFile::Replace(folder.file("Computer.xls"), "<html></html>"));
        struct stat status {};
        EXPECT_TRUE(::lstat(QFile::encodeName(folder.file("Computer.xls")).constData(), &status) == 0
                    && S_ISFIFO(status.st_mode));
        EXPECT_EQ(FilesIn(folder), (QStringList{"Computer.xls", "Contratto_Assistenza_Tecnica.rtf", "Logo.bmp"}));
    }
}

// A file made read-only is kept, though the folder would let it be
// renamed over.
TEST(WholeFile, AReadOnlyFileIsNotReplaced)
{
    TempProgramFolder folder;
    folder.write("Contratto_Assistenza_Tecnica.rtf", "{\\rtf1 vecchio}");
    ::chmod(QFile::encodeName(folder.file("Contratto_Assistenza_Tecnica.rtf")).constData(), 0444);
    {
        const OrdinaryUser user(folder.path());
        if (!user.active())
            GTEST_SKIP() << "no ordinary identity to take";
        EXPECT_FALSE(WholeFile::Replace(folder.file("Contratto_Assistenza_Tecnica.rtf"), "{\\rtf1 nuovo}"));
    }
    EXPECT_EQ(folder.read("Contratto_Assistenza_Tecnica.rtf"), "{\\rtf1 vecchio}");
    EXPECT_EQ(FilesIn(folder), QStringList{"Contratto_Assistenza_Tecnica.rtf"});
}

// In a sticky folder (as /tmp is) a file that anyone may write, but that
// belongs to someone else, may not be renamed over: the save is refused,
// the old file kept, and nothing is left that this user could not remove.
TEST(WholeFile, AFileTheStickyFolderKeepsIsRefusedLeavingNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of its own for another user to save";
    for (const SaveWay &way : kSaveWays) {
        SCOPED_TRACE(way.what);
        const SaveWayTaken taken(way);
        TempProgramFolder folder;
        const QString sticky = folder.file("condivisa");
        ASSERT_TRUE(QDir(folder.path()).mkdir("condivisa"));
        ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
        folder.write("condivisa/Tecnodesk.ini", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(folder.file("condivisa/Tecnodesk.ini")).constData(), 0666), 0);
        {
            const OrdinaryUser user(folder.path());
            ASSERT_TRUE(user.active());
            EXPECT_FALSE(WholeFile::Replace(folder.file("condivisa/Tecnodesk.ini"), "new"));
        }
        EXPECT_EQ(folder.read("condivisa/Tecnodesk.ini"), "old");
        EXPECT_EQ(FilesIn(sticky), QStringList{"Tecnodesk.ini"});
    }
}

// A settings file reached through links, one or a chain of them, absolute
// or relative, is replaced where it lies; every link stays a link.
TEST(WholeFile, LinksAreFollowedToTheEnd)
{
    const struct {
        const char *what;
        QStringList links;  // each one to the next, the last to the real file
    } cases[] = {
        {"one link", {"Tecnodesk.ini"}},
        {"a chain of two", {"Tecnodesk.ini", "condivisa/link1"}},
        {"a chain of three", {"Tecnodesk.ini", "link2", "condivisa/link1"}},
    };
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            TempProgramFolder folder;
            ASSERT_TRUE(QDir(folder.path()).mkdir("condivisa"));
            folder.write("condivisa/real.ini", "old");
            QString next = folder.file("condivisa/real.ini");
            for (qsizetype i = c.links.size() - 1; i >= 0; --i) {
                // The link nearest the file names it relatively.
                const QString link = folder.file(c.links[i]);
                const QString to = i == c.links.size() - 1 ? QFileInfo(link).dir().relativeFilePath(next) : next;
                ASSERT_TRUE(QFile::link(to, link));
                next = folder.file(c.links[i]);
            }
            ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "new"));
            for (const QString &link : c.links)
                EXPECT_TRUE(QFileInfo(folder.file(link)).isSymLink()) << qPrintable(link);
            EXPECT_EQ(folder.read("condivisa/real.ini"), "new");
            EXPECT_EQ(folder.read("Tecnodesk.ini"), "new");
            QStringList expected = {"condivisa", "real.ini"};
            for (const QString &link : c.links)
                expected << QFileInfo(link).fileName();
            expected.sort();
            QStringList present = FilesIn(folder) + FilesIn(folder.file("condivisa"));
            present.sort();
            EXPECT_EQ(present, expected);
        }
    }
    // Links that go round end in a refusal.
    TempProgramFolder folder;
    ASSERT_TRUE(QFile::link(folder.file("b"), folder.file("a")));
    ASSERT_TRUE(QFile::link(folder.file("a"), folder.file("b")));
    EXPECT_FALSE(WholeFile::Replace(folder.file("a"), "new"));
    EXPECT_EQ(FilesIn(folder), (QStringList{"a", "b"}));
}

// A link in a sticky folder that others than its owner may write (everyone,
// or its group) is followed as the system's own guard for such folders
// says, whether or not the system has it on: only a link of this account's
// or of the folder owner's. Another
// account's link, leading to a file of this account's elsewhere (or to the
// name of one, missing), is refused: the save fails, the file it leads to
// is as it was, nothing is made there and nothing is left beside the link.
// Elsewhere, whoever made the link, it is followed as before. The table is
// taken as the superuser and as an ordinary user ("this account" is each).
TEST(WholeFile, AnotherAccountsLinkInAStickyFolderIsNotFollowed)
{
    if (!LinkOwners::CanGiveAway())
        GTEST_SKIP() << "only the superuser can give a link to another account";
    enum class Owner { ThisAccount, FolderOwner, Another };
    const struct {
        const char *what;
        mode_t folderMode;
        uid_t folderOwner;
        Owner linkOwner;
        bool fileThere;  // the file the link leads to exists
        bool followed;
        const char *folderAcl;  // the folder's access list, where it has one
    } cases[] = {
        {"another's link to a missing file, sticky folder of root", 01777, 0, Owner::Another, false, false, nullptr},
        {"another's link to a file, sticky folder of root", 01777, 0, Owner::Another, true, false, nullptr},
        {"another's link to a missing file, sticky folder of a third", 01777, LinkOwners::Third, Owner::Another, false,
         false, nullptr},
        {"another's link to a file, sticky folder of a third", 01777, LinkOwners::Third, Owner::Another, true, false,
         nullptr},
        {"this account's link", 01777, LinkOwners::Third, Owner::ThisAccount, false, true, nullptr},
        {"the folder owner's link", 01777, LinkOwners::Third, Owner::FolderOwner, true, true, nullptr},
        {"another's link in a folder that is not sticky", 0777, 0, Owner::Another, false, true, nullptr},
        {"another's link in a sticky folder its group may write", 01775, 0, Owner::Another, true, false, nullptr},
        {"another's link to a missing file, sticky folder its group may write", 01775, LinkOwners::Third,
         Owner::Another, false, false, nullptr},
        {"another's link in a sticky folder of a group, new files taking its group", 03775, LinkOwners::Third,
         Owner::Another, true, false, nullptr},
        {"the folder owner's link in a sticky folder its group may write", 03775, LinkOwners::Third,
         Owner::FolderOwner, true, true, nullptr},
        {"another's link in a sticky folder only its owner may write", 01755, LinkOwners::Third, Owner::Another,
         true, true, nullptr},
        {"another's link in a sticky folder its access list lets another account write", 01755, LinkOwners::Third,
         Owner::Another, true, false, "u::rwx,u:4000:rwx,g::r-x,m::rwx,o::r-x"},
        {"another's link in a sticky folder its access list lets a group write", 01755, LinkOwners::Third,
         Owner::Another, false, false, "u::rwx,g::r-x,g:47000:rwx,m::rwx,o::r-x"},
        {"another's link in a sticky folder its access list lets others only read", 01755, LinkOwners::Third,
         Owner::Another, true, true, "u::rwx,u:4000:r-x,g::r-x,m::r-x,o::r-x"},
    };
    const bool keepsAcls = Acls::KeptAt(QDir::tempPath());
    for (const bool ordinary : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(ordinary ? "as an ordinary user, " : "as the superuser, ") + c.what);
            TempProgramFolder folder;
            const QString shared = folder.file("condivisa");
            const QString elsewhere = folder.file("altrove");
            ASSERT_TRUE(LinkOwners::MakeFolder(shared, c.folderMode, c.folderOwner));
            if (c.folderAcl != nullptr && !keepsAcls)
                continue;
            ASSERT_TRUE(c.folderAcl == nullptr || Acls::Set(shared, c.folderAcl));
            ASSERT_TRUE(LinkOwners::MakeFolder(elsewhere, 0777, 0));
            const QString mine = folder.file("altrove/mio.bmp");
            if (c.fileThere) {
                folder.write("altrove/mio.bmp", "mine");
                ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0666), 0);
            }
            const uid_t self = ordinary ? OrdinaryUser::Nobody : 0;
            const uid_t owner = c.linkOwner == Owner::ThisAccount   ? self
                                : c.linkOwner == Owner::FolderOwner ? c.folderOwner
                                                                    : LinkOwners::Another;
            const QString link = folder.file("condivisa/Logo.bmp");
            ASSERT_TRUE(LinkOwners::MakeLink(link, mine, owner));
            {
                std::optional<OrdinaryUser> user;
                if (ordinary) {
                    ASSERT_TRUE(user.emplace(folder.path()).active());
                }
                errno = 0;
                const QByteArray final = FinalFile(link);
                EXPECT_EQ(final, c.followed ? QFile::encodeName(mine) : QByteArray());
                if (!c.followed) {
                    EXPECT_EQ(errno, EACCES);
                }
                EXPECT_EQ(WholeFile::Replace(link, "new"), c.followed);
            }
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(folder.read("altrove/mio.bmp"), c.followed ? "new" : c.fileThere ? "mine" : "");
            EXPECT_EQ(FilesIn(elsewhere), c.followed || c.fileThere ? QStringList{"mio.bmp"} : QStringList{});
            EXPECT_EQ(FilesIn(shared), QStringList{"Logo.bmp"});
        }
    }
    // The guard holds for every link on the way: this account's own link,
    // in a folder of its own, leading to another account's link.
    TempProgramFolder folder;
    ASSERT_TRUE(LinkOwners::MakeFolder(folder.file("condivisa"), 01777, 0));
    folder.write("mio.bmp", "mine");
    ASSERT_TRUE(LinkOwners::MakeLink(folder.file("condivisa/Logo.bmp"), folder.file("mio.bmp"), LinkOwners::Another));
    ASSERT_TRUE(QFile::link(folder.file("condivisa/Logo.bmp"), folder.file("Logo.bmp")));
    EXPECT_FALSE(WholeFile::Replace(folder.file("Logo.bmp"), "new"));
    EXPECT_EQ(folder.read("mio.bmp"), "mine");
    EXPECT_EQ(FilesIn(folder), (QStringList{"Logo.bmp", "condivisa", "mio.bmp"}));
    if (!keepsAcls)
        GTEST_SKIP() << "the folders with an access list were left out: the test folder's disk keeps none";
}

// ---------------------------------------------------------- the file's rights

// While it lives, the process acts as the account: its groups, then its
// group and its user, as effective identity only (root takes them back at
// the end). Root acts as itself.
class ActingAs {
public:
    explicit ActingAs(const Account &account)
    {
        m_groups.resize(std::max(::getgroups(0, nullptr), 0));
        m_groups.resize(std::max(::getgroups(int(m_groups.size()), m_groups.data()), 0));
        if (account.uid == 0)
            return;
        const std::vector<gid_t> groups = GroupsOf(account);
        m_switched = true;
        m_active = ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(account.group()) == 0
                   && ::seteuid(account.uid) == 0;
    }
    ~ActingAs()
    {
        if (!m_switched)
            return;
        (void)::seteuid(0);
        (void)::setegid(0);
        (void)::setgroups(m_groups.size(), m_groups.data());
    }
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;

    bool active() const { return m_active; }

private:
    std::vector<gid_t> m_groups;
    bool m_switched = false;
    bool m_active = true;
};

// What the system lets each of the shop's accounts do with the file, as
// "account: rw" (r: read it, w: write it, -: not), one account a line.
std::string AccessOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    std::string told;
    for (const Account *account : kKnown) {
        const ActingAs acting(*account);
        EXPECT_TRUE(acting.active()) << "could not act as " << account->name;
        told += std::string(account->name) + ": ";
        told += ::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) == 0 ? 'r' : '-';
        told += ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0 ? 'w' : '-';
        told += '\n';
    }
    return told;
}

// The file's owner, group, permission bits and ACL, as one text.
std::string RightsOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return "no file";
    char bits[16];
    std::snprintf(bits, sizeof bits, "%04o", unsigned(status.st_mode & 07777));
    std::string told = "owner " + std::to_string(status.st_uid) + ", group " + std::to_string(status.st_gid)
                       + ", bits " + bits + ", ACL ";
    const acl_t acl = ::acl_get_file(name.constData(), ACL_TYPE_ACCESS);
    char *text = acl == nullptr ? nullptr : ::acl_to_any_text(acl, nullptr, ',', 0);
    told += text == nullptr ? "none" : text;
    ::acl_free(text);
    ::acl_free(acl);
    return told;
}

// A file a shop shares, saved whole by one of its accounts: the new file,
// and the old one kept beside it while the save settles (a copy, on a
// disk without links), grant every account what the old file granted it,
// whoever saves. Where root saves, they are the old file's in every right:
// owner, group, bits and ACL.
TEST(WholeFile, TheNewFileAndTheKeptOneHaveTheOldFilesRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acts as the shop's accounts and gives files to them, which only root may";
    // The accounts' groups come from the account database, which the other
    // tests that take the shop's accounts change meanwhile: they take turns.
    const KnownAccounts known;
    ASSERT_TRUE(known.ready()) << "the shop's accounts could not be put in the account database";
    const struct {
        const char *what;
        gid_t group;  // of the old file, the owner's (kOwner's)
        mode_t mode;
        const char *acl;  // the old file's, where it has one
        const Account *saver;
    } cases[] = {
        {"an ACL giving the shop's group writing, saved by a member", kOwner.group(), 0660,
         "u::rw-,g::rw-,g:47000:rw-,m::rw-,o::---", &kMember},
        {"an ACL giving one account writing, saved by it", kOwner.group(), 0640,
         "u::rw-,u:47002:rw-,g::r--,m::rw-,o::---", &kMember},
        {"a file of the shop's group, saved by another member", kShop, 0660, nullptr, &kOtherMember},
        {"an account's own file, saved by root", kOwner.group(), 0600, nullptr, &kRoot},
        {"an ACL giving the shop's group writing and one account reading, saved by root", kOwner.group(), 0640,
         "u::rw-,u:47004:r--,g::r--,g:47000:rw-,m::rw-,o::---", &kRoot},
    };
    bool aclsLeftOut = false;
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            TempProgramFolder folder;
            // A folder every account may write, in a program folder all may
            // search.
            ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
            ASSERT_TRUE(QDir(folder.path()).mkdir("condivisa"));
            ASSERT_EQ(::chmod(QFile::encodeName(folder.file("condivisa")).constData(), 0777), 0);
            const QString path = folder.file("condivisa/Tecnodesk.ini");
            folder.write("condivisa/Tecnodesk.ini", "[Avvio]\r\nMenu=1\r\n");
            ASSERT_TRUE(GiveTo(path, kOwner.uid, c.group, c.mode));
            if (c.acl != nullptr && !Acls::KeptAt(path)) {
                aclsLeftOut = true;
                continue;
            }
            ASSERT_TRUE(c.acl == nullptr || Acls::Set(path, c.acl));
            const std::string rights = RightsOf(path);
            const std::string access = AccessOf(path);

            // The old file as it is kept while the save settles, given a
            // name of the test's own that outlasts the save.
            const QString kept = folder.file("condivisa/kept");
            const StepsTold told([&](Step step) {
                if (step != Step::Placed)
                    return;
                for (const QString &name : FilesIn(folder.file("condivisa"))) {
                    const QByteArray hidden = QFile::encodeName(folder.file("condivisa/" + name));
                    if (name.startsWith('.')) {
                        EXPECT_EQ(::link(hidden.constData(), QFile::encodeName(kept).constData()), 0);
                    }
                }
            });
            {
                const ActingAs acting(*c.saver);
                ASSERT_TRUE(acting.active());
                EXPECT_TRUE(WholeFile::Replace(path, "[Avvio]\r\nMenu=2\r\n"));
            }
            EXPECT_EQ(folder.read("condivisa/Tecnodesk.ini"), "[Avvio]\r\nMenu=2\r\n");
            EXPECT_EQ(FilesIn(folder.file("condivisa")), (QStringList{"Tecnodesk.ini", "kept"}));
            EXPECT_EQ(AccessOf(path), access) << "the new file";
            EXPECT_EQ(AccessOf(kept), access) << "the kept old file";
            if (c.saver->uid == 0) {
                EXPECT_EQ(RightsOf(path), rights) << "the new file";
                EXPECT_EQ(RightsOf(kept), rights) << "the kept old file";
            }
        }
    }
    if (aclsLeftOut)
        GTEST_SKIP() << "the old files with an ACL were left out: the test folder's disk keeps none";
}

// ---------------------------------------------------------------- cut saves

// The three kinds of whole file: the settings, the logo and an export, each
// saved by the program's own code for it.
struct Saver {
    const char *what;
    QString file;
    QByteArray old;  // null where there is no file yet
    std::function<bool(const TempProgramFolder &)> save;
    // The bytes of the new file the save writes.
    std::function<QByteArray(const TempProgramFolder &)> saved;
};

ExportTable SmallExport()
{
    ExportTable table;
    table.fileName = QStringLiteral("Computer.xls");
    table.sheetName = QStringLiteral("Listino computer");
    table.columns = {{QStringLiteral("Marca"), 100, QStringLiteral("Marca"), 100, {}},
                     {QStringLiteral("Prezzo"), 80, QStringLiteral("Prezzo"), 80, {}, CellAlignment::Right}};
    return table;
}

ExportGrid SmallGrid()
{
    ExportGrid grid(2);
    grid.setCell(0, 0, QStringLiteral("Città"));
    grid.setCell(0, 1, QStringLiteral("1234,50"));
    return grid;
}

IniFile NewSettings(const TempProgramFolder &folder)
{
    IniFile settings = IniFile::open(folder.file("Tecnodesk.ini"));
    settings.setValue(QStringLiteral("Avvio"), QStringLiteral("Menu"), QStringLiteral("2"));
    return settings;
}

const QByteArray kNewLogo = "BM" + QByteArray(3000, 'n');

std::vector<Saver> Savers()
{
    return {
        {"settings", "Tecnodesk.ini", "[Avvio]\r\nMenu=1\r\n",
         [](const TempProgramFolder &folder) { return NewSettings(folder).save(); },
         [](const TempProgramFolder &folder) { return NewSettings(folder).toBytes(); }},
        {"first settings", "Tecnodesk.ini", QByteArray(),
         [](const TempProgramFolder &folder) { return NewSettings(folder).save(); },
         [](const TempProgramFolder &folder) { return NewSettings(folder).toBytes(); }},
        {"logo", "Logo.bmp", "BM" + QByteArray(2000, 'o'),
         [](const TempProgramFolder &) { return LogoFile::Write(kNewLogo); },
         [](const TempProgramFolder &) { return kNewLogo; }},
        {"export", "Computer.xls", "<html>old export</html>",
         [](const TempProgramFolder &folder) {
             return SpreadsheetWriter(SmallExport()).writeFile(folder.file("Computer.xls"), SmallGrid());
         },
         [](const TempProgramFolder &) {
             const QTemporaryDir elsewhere;
             const QString path = elsewhere.filePath("Computer.xls");
             EXPECT_TRUE(SpreadsheetWriter(SmallExport()).writeFile(path, SmallGrid()));
             QFile file(path);
             return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
         }},
    };
}

// Saves in a child process, which is killed at the first time the step is
// reached (or ends, when the save never reaches it); true when it was
// killed there.
bool KilledAt(const Saver &saver, const TempProgramFolder &folder, Step step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const StepsTold told([step](Step reached) {
            if (reached == step)
                ::kill(::getpid(), SIGKILL);
        });
        ::_exit(saver.save(folder) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the saving copy could not be started";
        return false;
    }
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save that was not cut failed";
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A save killed at each of its steps leaves the whole old file or the whole
// new one (or none, at a first save). Before the new file is named, nothing
// else; where unnamed files are at hand, nothing else until the commit, and
// a first save puts its file straight in its place. What a kill leaves
// beside the file goes at the next save of it, or at the next start of the
// program.
TEST(WholeFile, ASaveKilledAtAnyStepLeavesTheWholeOldOrNewFileAndNothingAfterwards)
{
    const Step steps[] = {Step::Made, Step::Wrote, Step::Synced, Step::Linked, Step::Placed, Step::FolderSynced};
    for (const SaveWay &way : {kLocalDisk, kSharedFolder, kStick}) {
        const SaveWayTaken taken(way);
        for (const Saver &saver : Savers()) {
            for (const Step step : steps) {
                for (const bool nextSave : {true, false}) {
                    SCOPED_TRACE(std::string(way.what) + ", " + saver.what + ", step " + std::to_string(int(step))
                                 + (nextSave ? ", then saved again" : ", then the program started"));
                    TempProgramFolder folder;
                    const bool first = saver.old.isNull();
                    if (!first)
                        folder.write(saver.file, saver.old);
                    const QByteArray saved = saver.saved(folder);
                    // A first save from a named file links nothing: it ends.
                    const bool passed = first && !way.abilities.unnamedFiles && step == Step::Linked;
                    EXPECT_EQ(KilledAt(saver, folder, step), !passed);
                    const bool placed = step >= Step::Placed || passed || (first && step == Step::Linked);
                    const QStringList file = placed || !first ? QStringList{saver.file} : QStringList{};
                    EXPECT_EQ(folder.read(saver.file), placed ? saved : saver.old);
                    const QStringList present = FilesIn(folder);
                    if (way.abilities.unnamedFiles && step < Step::Linked) {
                        EXPECT_EQ(present, file);
                    }
                    for (const QString &name : present) {
                        EXPECT_TRUE(file.contains(name) || name.startsWith("." + saver.file + ".~#"))
                            << qPrintable(name);
                    }

                    if (nextSave) {
                        ASSERT_TRUE(saver.save(folder));
                        EXPECT_EQ(folder.read(saver.file), saved);
                        EXPECT_EQ(FilesIn(folder), QStringList{saver.file});
                    } else {
                        Leftovers::Clear(folder.path());
                        EXPECT_EQ(folder.read(saver.file), placed ? saved : saver.old);
                        EXPECT_EQ(FilesIn(folder), file);
                    }
                }
            }
        }
    }
}

// A clearing, the program's start or a save of the same file by another
// copy, removes nothing a running save holds: not its temporary file, and
// not the old file it keeps aside until the folder is synced, which a failed
// folder sync puts back.
TEST(WholeFile, AClearingLeavesWhatARunningSaveHolds)
{
    for (const SaveWay &way : kSaveWays) {
        const SaveWayTaken taken(way);
        for (const bool folderSyncFails : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (folderSyncFails ? ", the folder sync failing" : ""));
            TempProgramFolder folder;
            folder.write("Tecnodesk.ini", "old");
            std::vector<Step> cleared;
            bool clearing = false;
            const StepsTold told([&](Step step) {
                if (std::exchange(clearing, true))
                    return;  // a step of the other copy's save
                Leftovers::Clear(folder.path());
                const WholeFile::Writer another(folder.file("Tecnodesk.ini"));
                cleared.push_back(step);
                clearing = false;
            });
            std::optional<FailingSync> failing;
            if (folderSyncFails)
                failing.emplace(WholeFile::SyncStep::Folder);
            const bool saved = WholeFile::Replace(folder.file("Tecnodesk.ini"), "new");
            EXPECT_NE(std::find(cleared.begin(), cleared.end(), Step::Placed), cleared.end());
            EXPECT_EQ(saved, !folderSyncFails);
            EXPECT_EQ(folder.read("Tecnodesk.ini"), folderSyncFails ? "old" : "new");
            EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
        }
    }
}

}  // namespace
