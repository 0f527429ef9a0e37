#include "shared/core/LogoFile.h"

#include "support/FileSizeLimit.h"
#include "support/FilledPipe.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace {

QStringList FilesIn(const TempProgramFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

TEST(LogoFile, WritesAndReplacesLogoBmpInTheProgramFolder)
{
    TempProgramFolder folder;
    EXPECT_EQ(LogoFile::Path(), folder.file("Logo.bmp"));

    ASSERT_TRUE(LogoFile::Write("BM first picture"));
    EXPECT_EQ(folder.read("Logo.bmp"), "BM first picture");
    ASSERT_TRUE(LogoFile::Write("BM2"));
    EXPECT_EQ(folder.read("Logo.bmp"), "BM2");
    EXPECT_EQ(FilesIn(folder), QStringList{"Logo.bmp"});
}

// A write cut short is never renamed over the old picture, and leaves no
// half-written file behind.
TEST(LogoFile, AWriteCutShortKeepsTheOldPicture)
{
    TempProgramFolder folder;
    folder.write("Logo.bmp", "BM old");
    const QByteArray picture(64 * 1024, 'x');
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(LogoFile::Write(picture));
    }
    EXPECT_EQ(folder.read("Logo.bmp"), "BM old");
    EXPECT_EQ(FilesIn(folder), QStringList{"Logo.bmp"});
}

TEST(LogoFile, AFolderInThePlaceOfTheFileStaysAsItWas)
{
    TempProgramFolder folder;
    folder.blockWithFolder("Logo.bmp");
    folder.write("Logo.bmp/inside.txt", "kept");
    EXPECT_FALSE(LogoFile::Write("BM new"));
    EXPECT_EQ(folder.read("Logo.bmp/inside.txt"), "kept");
    EXPECT_EQ(FilesIn(folder), QStringList{"Logo.bmp"});
}

// Only a regular file at Logo.bmp is read. Anything else there reads as no
// logo at once, whatever it would give: a pipe with a picture's bytes in
// it, a link to a device that never ends, a folder. A missing file reads
// as no logo too; a link to a file reads it.
TEST(LogoFile, ReadsOnlyARegularFileAndNeverWaits)
{
    const QByteArray picture = "BM picture";
    std::unique_ptr<FilledPipe> pipe;
    const struct {
        const char *what;
        std::function<bool(const TempProgramFolder &folder)> put;
        bool read;
    } cases[] = {
        {"a file",
         [&](const TempProgramFolder &folder) {
             folder.write("Logo.bmp", picture);
             return true;
         },
         true},
        {"this account's link to a file",
         [&](const TempProgramFolder &folder) {
             folder.write("altrove.bmp", picture);
             return QFile::link(folder.file("altrove.bmp"), folder.file("Logo.bmp"));
         },
         true},
        {"no file", [](const TempProgramFolder &) { return true; }, false},
        {"a pipe with a picture in it",
         [&](const TempProgramFolder &folder) {
             pipe = std::make_unique<FilledPipe>(folder.file("Logo.bmp"), picture);
             return pipe->made();
         },
         false},
        {"a link to a device",
         [](const TempProgramFolder &folder) { return QFile::link("/dev/zero", folder.file("Logo.bmp")); }, false},
        {"a folder",
         [](const TempProgramFolder &folder) {
             folder.blockWithFolder("Logo.bmp");
             return true;
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        ASSERT_TRUE(c.put(folder));
        EXPECT_EQ(LogoFile::Read(), c.read ? picture : QByteArray());
    }
}
