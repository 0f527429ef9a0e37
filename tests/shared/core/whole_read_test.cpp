#include "shared/core/WholeRead.h"

#include "shared/core/IniFile.h"
#include "shared/core/LogoFile.h"
#include "shared/core/Numbering.h"
#include "shared/core/PasswordFile.h"

#include "support/BytesRead.h"
#include "support/ChildProcess.h"
#include "support/EncodedImage.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = qint64(1) << 20;
constexpr qint64 GiB = qint64(1) << 30;
constexpr qint64 TiB = qint64(1) << 40;

// The address space a reading child may take beyond what it holds already:
// room for the largest bound and its copies, far below a huge file's size.
constexpr qint64 kChildRoom = 512 * MiB;

// What the read counter's own file adds to the bytes counted around a read.
constexpr qint64 kCounterSlack = 4096;

// `size` letters in turn from `first` on, so that a byte out of place shows.
QByteArray Letters(qint64 size, char first)
{
    QByteArray letters(qsizetype(size), first);
    for (qsizetype i = 0; i < letters.size(); ++i)
        letters[i] = char('a' + (first - 'a' + i) % 26);
    return letters;
}

QByteArray Name(const QString &path) { return QFile::encodeName(path); }

// Makes the file at `path` `size` bytes long, keeping what it holds: a file
// lengthened this way holds a hole, which takes no room on the disk.
bool Lengthen(const QString &path, qint64 size) { return ::truncate(Name(path).constData(), size) == 0; }

qint64 SizeOf(const QString &path)
{
    struct stat status;
    return ::stat(Name(path).constData(), &status) == 0 ? qint64(status.st_size) : -1;
}

// A file the program reads whole, as the program reads it at its name in
// the program's folder.
struct Kind {
    QString name;
    qint64 bound;
    // Whether the program refuses the file as one it cannot read.
    std::function<bool(const TempProgramFolder &folder)> refused;
};

std::vector<Kind> Kinds()
{
    return {
        {LogoFile::FileName, LogoFile::MaxBytes, [](const TempProgramFolder &) { return LogoFile::Read().isEmpty(); }},
        {Numbering::SettingsFile, IniFile::MaxBytes,
         [](const TempProgramFolder &folder) { return IniFile::open(folder.file(Numbering::SettingsFile)).readFailed(); }},
        {PasswordFile::FileName, IniFile::MaxBytes, [](const TempProgramFolder &) { return !PasswordFile::read(); }},
    };
}

// Reads a file of that kind in a child process with a capped address
// space, stopped at `stop` if given. What the child told: whether it was
// capped, whether the file was refused, and the bytes the read cost.
struct CappedRead {
    ChildEnd end;
    bool capped = false;
    bool refused = false;
    qint64 bytesRead = -1;
};

CappedRead ReadCapped(const Kind &kind, const TempProgramFolder &folder, const std::optional<ChildStop> &stop = {})
{
    CappedRead read;
    read.end = RunInChild(
        [&]() -> std::vector<qint64> {
            const bool capped = CapAddressSpace(kChildRoom);
            const qint64 before = BytesRead();
            const bool refused = kind.refused(folder);
            return {capped, refused, BytesRead() - before};
        },
        stop);
    if (read.end.told.size() == 3) {
        read.capped = read.end.told[0] != 0;
        read.refused = read.end.told[1] != 0;
        read.bytesRead = read.end.told[2];
    }
    return read;
}

// The child ended as a program that goes on would, under its cap, and read
// no more than the file's bound (and the one byte that tells a file over
// it).
void ExpectEndedWellWithinTheBound(const CappedRead &read, const Kind &kind)
{
    EXPECT_TRUE(read.end.returned) << read.end.how.toStdString();
    EXPECT_TRUE(read.capped);
    EXPECT_GE(read.bytesRead, 0);
    EXPECT_LE(read.bytesRead, kind.bound + 1 + kCounterSlack);
}

}  // namespace

// A file is read whole up to the bound, and one byte more makes it
// unreadable: nothing of it is handed back. (Huge files are read in a child
// process below, where a fault cannot end the test.)
TEST(WholeRead, ReadsAFileUpToTheBoundAndRefusesOneByteMore)
{
    constexpr qint64 bound = 4096;
    TempProgramFolder folder;
    const QString path = folder.file("file");
    const struct {
        const char *what;
        qint64 size;
        bool read;
    } cases[] = {
        {"empty", 0, true},
        {"one byte", 1, true},
        {"under", bound - 1, true},
        {"at the bound", bound, true},
        {"one byte over", bound + 1, false},
        {"twice over", 2 * bound, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray content = Letters(c.size, 'a');
        folder.write("file", content);
        const WholeRead read = ReadWhole(path, bound);
        EXPECT_EQ(read.outcome, c.read ? WholeRead::Outcome::Read : WholeRead::Outcome::Failed);
        EXPECT_EQ(read.bytes, c.read ? content : QByteArray());
    }
}

// Every file read whole is read up to its own kind's bound, and no file at
// any of their names, however large, ends the program or costs more than
// reading its bound: a file at the bound is read, one byte more and it is
// refused as an unreadable file is (no logo; the settings or the password
// file not read). Each read runs in a child process whose address space is
// capped far below the huge files' sizes; the files are sparse and take no
// room on the disk.
TEST(WholeRead, EachKindIsReadUpToItsBoundAndNoLargerFileEndsTheProgram)
{
    for (const Kind &kind : Kinds()) {
        const struct {
            const char *what;
            qint64 size;
            bool refused;
        } cases[] = {
            {"at the bound", kind.bound, false},
            {"one byte over", kind.bound + 1, true},
            {"4 GiB", 4 * GiB, true},
            {"1 TiB", TiB, true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(kind.name.toStdString() + ", " + c.what);
            TempProgramFolder folder;
            folder.write(kind.name, {});
            ASSERT_TRUE(Lengthen(folder.file(kind.name), c.size));
            const CappedRead read = ReadCapped(kind, folder);
            ExpectEndedWellWithinTheBound(read, kind);
            EXPECT_EQ(read.refused, c.refused);
        }
    }
}

// A file that another account lengthens while the program reads it is read
// to its end while it stays within its bound, and refused once it grows
// past it, without reading past the byte that tells it: whether it jumps to
// a terabyte at once or keeps growing at every read. The file starts under
// the bound, so only its growth can take it over; the growth comes at the
// child's reads of the file, traced from here.
TEST(WholeRead, AFileLengthenedWhileReadIsRefusedOnceItGrowsPastItsBound)
{
    for (const Kind &kind : Kinds()) {
        const qint64 start = kind.bound - MiB;
        const struct {
            const char *what;
            std::function<qint64(qint64 size)> grown;  // the size a read makes it
            bool again;                                // lengthened at every read
            bool refused;
        } cases[] = {
            {"grown within the bound", [&](qint64) { return kind.bound; }, false, false},
            {"grown to a terabyte", [](qint64) { return TiB; }, false, true},
            {"lengthened at every read", [](qint64 size) { return size + MiB; }, true, true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(kind.name.toStdString() + ", " + c.what);
            TempProgramFolder folder;
            const QString path = folder.file(kind.name);
            folder.write(kind.name, {});
            ASSERT_TRUE(Lengthen(path, start));
            int reads = 0;
            const CappedRead read = ReadCapped(kind, folder,
                                               ChildStop{ChildStop::Call::Read, path, [&] {
                                                             ++reads;
                                                             const qint64 size = c.grown(SizeOf(path));
                                                             return Lengthen(path, size) && c.again && size < TiB;
                                                         }});
            ExpectEndedWellWithinTheBound(read, kind);
            EXPECT_EQ(read.refused, c.refused);
            EXPECT_GE(reads, 1) << "the file was not lengthened while read";
        }
    }
}

// What a file grown while read gives: all its bytes, the ones written while
// it was read too, up to the bound; one byte more and none.
TEST(WholeRead, AFileGrownWhileReadGivesEveryByteUpToTheBound)
{
    constexpr qint64 bound = 256 * 1024;
    const QByteArray first(1000, 'a');
    const struct {
        const char *what;
        qint64 size;  // once grown
        bool read;
    } cases[] = {
        {"a little", 1500, true},
        {"to many times its size", bound - 1, true},
        {"to the bound", bound, true},
        {"one byte past the bound", bound + 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        const QString path = folder.file("file");
        folder.write("file", first);
        const QByteArray added = Letters(c.size - first.size(), 'b');
        const ChildEnd end = RunInChild(
            [&]() -> std::vector<qint64> {
                const WholeRead read = ReadWhole(path, bound);
                return {read.outcome == WholeRead::Outcome::Read, read.bytes == first + added,
                        read.bytes.size()};
            },
            ChildStop{ChildStop::Call::Read, path, [&] {
                          QFile file(path);
                          EXPECT_TRUE(file.open(QIODevice::Append));
                          EXPECT_EQ(file.write(added), added.size());
                          return false;
                      }});
        ASSERT_TRUE(end.returned) << end.how.toStdString();
        ASSERT_EQ(end.told.size(), 3u);
        EXPECT_EQ(end.told[0] != 0, c.read);
        EXPECT_EQ(end.told[1] != 0, c.read) << "read " << end.told[2] << " bytes";
        if (!c.read) {
            EXPECT_EQ(end.told[2], 0);
        }
    }
}

// A file put at the name between the look at it and its opening is not the
// file that was looked at: it is not read, though it is a regular file.
// The child stops just before it opens the file, and the other file is
// renamed over it then.
TEST(WholeRead, AFileSwappedInBeforeTheOpeningIsNotRead)
{
    const struct {
        const char *what;
        bool swapped;
    } cases[] = {{"left alone", false}, {"swapped", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        const QString path = folder.file("Tecnodesk.ini");
        folder.write("Tecnodesk.ini", "[Looked]\nAt=1\n");
        folder.write("other", "[Put]\nMeanwhile=1\n");
        bool stopped = false;
        const ChildEnd end = RunInChild(
            [&]() -> std::vector<qint64> {
                const WholeRead read = ReadWhole(path, IniFile::MaxBytes);
                return {qint64(read.outcome), read.bytes == "[Looked]\nAt=1\n", read.bytes.isEmpty()};
            },
            ChildStop{ChildStop::Call::Open, path, [&] {
                          stopped = true;
                          if (c.swapped) {
                              EXPECT_EQ(::rename(Name(folder.file("other")).constData(), Name(path).constData()), 0);
                          }
                          return false;
                      }});
        EXPECT_TRUE(stopped) << "the child was not stopped before the opening";
        ASSERT_TRUE(end.returned) << end.how.toStdString();
        ASSERT_EQ(end.told.size(), 3u);
        EXPECT_EQ(end.told[0], qint64(c.swapped ? WholeRead::Outcome::Failed : WholeRead::Outcome::Read));
        EXPECT_EQ(end.told[1] != 0, !c.swapped);
        EXPECT_EQ(end.told[2] != 0, c.swapped);
    }
}

// A logo drawn for a large print, 3000 x 2000 pixels in 24 bits (18 MB), is
// read whole and decodes to the picture stored.
TEST(WholeRead, ALogoForALargePrintIsReadWholeAndDecodes)
{
    TempProgramFolder folder;
    QImage picture(3000, 2000, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    const QByteArray bmp = Encoded(picture, "BMP");
    ASSERT_EQ(bmp.size(), 54 + 3000 * 3 * 2000);  // a 24-bit bitmap, no padding
    ASSERT_EQ(quint8(bmp[28]), 24);
    folder.write(LogoFile::FileName, bmp);

    const QByteArray read = LogoFile::Read();
    EXPECT_TRUE(read == bmp);
    EXPECT_EQ(QImage::fromData(read).convertToFormat(QImage::Format_RGB888), picture);
}
