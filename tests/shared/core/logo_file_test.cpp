#include "shared/core/LogoFile.h"

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>

#include <sys/resource.h>

namespace {

// While it lives, no file of this process can grow beyond the limit: a write
// past it fails instead of raising a signal, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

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
