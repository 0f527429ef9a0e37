#include "shared/core/LogoFile.h"

#include "shared/core/Descriptor.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::optional<Descriptor> writer;  // of the pipe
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
             const QByteArray path = QFile::encodeName(folder.file("Logo.bmp"));
             if (::mkfifo(path.constData(), 0666) != 0)
                 return false;
             // Held open for writing, so that a reader would find bytes.
             const int fd = writer.emplace(::open(path.constData(), O_RDWR | O_NONBLOCK)).get();
             return fd >= 0 && ::write(fd, picture.constData(), picture.size()) == picture.size();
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
