#include "shared/core/WholeFile.h"

#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList FilesIn(const TempProgramFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

mode_t ModeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

TEST(WholeFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingElse)
{
    TempProgramFolder folder;
    ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "first"));
    EXPECT_EQ(folder.read("Tecnodesk.ini"), "first");

    ::chmod(QFile::encodeName(folder.file("Tecnodesk.ini")).constData(), 0640);
    ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "second, longer than the first"));
    EXPECT_EQ(folder.read("Tecnodesk.ini"), "second, longer than the first");
    EXPECT_EQ(ModeOf(folder.file("Tecnodesk.ini")), mode_t(0640));
    EXPECT_EQ(FilesIn(folder), QStringList{"Tecnodesk.ini"});
}

// Written in pieces, the file shows nothing new until the commit; a writer
// given up, or dropped, leaves the old file and no temporary one.
TEST(WholeFile, AWriterShowsItsBytesOnlyOnceCommitted)
{
    TempProgramFolder folder;
    folder.write("Computer.xls", "old export");
    {
        WholeFile::Writer writer(folder.file("Computer.xls"));
        ASSERT_TRUE(writer.isOpen());
        EXPECT_TRUE(writer.write("<html>"));
        EXPECT_TRUE(writer.write("</html>"));
        EXPECT_EQ(folder.read("Computer.xls"), "old export");
        EXPECT_EQ(FilesIn(folder).size(), 2) << "the temporary file beside it";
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        const QByteArray old("[Accesso]\nValore=old\n");
        if (c.oldFile)
            folder.write("unins000.dll", old);
        {
            const FailingSync failing(c.step);
            EXPECT_FALSE(WholeFile::Replace(folder.file("unins000.dll"), "[Accesso]\nValore=\n"));
            EXPECT_TRUE(failing.failed());
        }
        EXPECT_EQ(FilesIn(folder), c.oldFile ? QStringList{"unins000.dll"} : QStringList{});
        if (c.oldFile) {
            EXPECT_EQ(folder.read("unins000.dll"), old);
        }
        // The failure was once: the next save goes through.
        EXPECT_TRUE(WholeFile::Replace(folder.file("unins000.dll"), "new"));
        EXPECT_EQ(folder.read("unins000.dll"), "new");
    }
}

TEST(WholeFile, AWriteCutShortOrAFolderInThePlaceOfTheFileKeepsWhatWasThere)
{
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
    EXPECT_EQ(FilesIn(folder), (QStringList{"Contratto_Assistenza_Tecnica.rtf", "Logo.bmp"}));
}

// A settings file reached through a link is replaced where it lies; the
// link stays a link.
TEST(WholeFile, ALinkIsFollowed)
{
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("condivisa"));
    folder.write("condivisa/Tecnodesk.ini", "old");
    ASSERT_TRUE(QFile::link(folder.file("condivisa/Tecnodesk.ini"), folder.file("Tecnodesk.ini")));
    ASSERT_TRUE(WholeFile::Replace(folder.file("Tecnodesk.ini"), "new"));
    EXPECT_TRUE(QFileInfo(folder.file("Tecnodesk.ini")).isSymLink());
    EXPECT_EQ(folder.read("condivisa/Tecnodesk.ini"), "new");
}

}  // namespace
