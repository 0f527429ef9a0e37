#include "shared/core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The folder of the running executable, as the system tells it.
QString ExecutableFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

// Files live beside the executable whatever the current folder is, so the
// program started from a shortcut or another folder finds its archives.
TEST(ProgramFolder, IsTheExecutablesFolderWhateverTheCurrentFolder)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    EXPECT_EQ(QFileInfo(ProgramFolder::path()).canonicalFilePath(), ExecutableFolder());
    EXPECT_EQ(QFileInfo(ProgramFolder::file(QStringLiteral("Tecnodesk.ini"))).absolutePath(),
              ProgramFolder::path());
    EXPECT_FALSE(ProgramFolder::path().endsWith(u'/'));

    QDir::setCurrent(previous);
}

TEST(ProgramFolder, TestsPointItElsewhereAndBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    ProgramFolder::setPathForTesting(folder.path());
    EXPECT_EQ(ProgramFolder::path(), folder.path());
    EXPECT_EQ(ProgramFolder::file(QStringLiteral("Computer.pro")), folder.path() + QStringLiteral("/Computer.pro"));

    ProgramFolder::setPathForTesting({});
    EXPECT_EQ(QFileInfo(ProgramFolder::path()).canonicalFilePath(), ExecutableFolder());
}

}  // namespace
