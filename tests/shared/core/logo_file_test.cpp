#include "shared/core/LogoFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>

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
