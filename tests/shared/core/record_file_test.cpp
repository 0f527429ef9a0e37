#include "shared/core/ArchiveError.h"
#include "shared/core/Leftovers.h"
#include "shared/core/RecordFile.h"
#include "shared/core/RecordJournal.h"
#include "shared/core/RecordLayout.h"
#include "support/AnotherCopysLock.h"
#include "support/FileSizeLimit.h"
#include "support/NeededTool.h"
#include "support/OrdinaryUser.h"
#include "support/RefusedLockTimer.h"
#include "support/TempProgramFolder.h"

#include "CutSave.h"
#include "RecordFileAppender.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A small record of three fields: 1 + 5, 1 + 3, 1 + 250 bytes.
constexpr RecordLayout<3> kLayout({5, 3, 250});
constexpr qsizetype S = 261;
static_assert(kLayout.size() == S);

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// A record whose every byte is the same, so records are easy to tell apart.
QByteArray recordOf(char fill) { return QByteArray(S, fill); }

// An update that writes the record back as it is stored.
QByteArray Unchanged(const QByteArray &stored) { return stored; }

class RecordFileTest : public ::testing::Test {
protected:
    void TearDown() override { RecordFile::setLockWait(std::chrono::seconds(5)); }

    TempProgramFolder folder;
};

// The text the system gives for an error number, as the archive error
// quotes it.
std::string Describe(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)).toStdString();
}

}  // namespace

TEST(RecordLayout, PlacesFieldsWithoutGaps)
{
    EXPECT_EQ(kLayout.offset(0), 0);
    EXPECT_EQ(kLayout.offset(1), 6);
    EXPECT_EQ(kLayout.offset(2), 10);
    EXPECT_EQ(kLayout.capacity(2), 250);
    EXPECT_EQ(kLayout.size(), 6 + 4 + 251);
}

TEST(RecordBuffer, StoresTrimmedWindows1252TextCutToTheCapacity)
{
    struct Case {
        const char *what;
        std::size_t field;
        QString text;
        QByteArray stored;  // length byte and text bytes
        QString loaded;
    };
    const QString long300 = QString(300, u'x');
    const Case cases[] = {
        {"plain", 0, "HP", bytesOf({2, 'H', 'P'}), "HP"},
        {"trimmed both ends", 0, " \t HP\r\n", bytesOf({2, 'H', 'P'}), "HP"},
        {"cut to 5", 0, "ABCDEFG", bytesOf({5, 'A', 'B', 'C', 'D', 'E'}), "ABCDE"},
        {"Sì", 1, "Sì", bytesOf({2, 0x53, 0xEC}), "Sì"},
        {"euro sign is in the code page", 1, "€ 5", bytesOf({3, 0x80, ' ', '5'}), "€ 5"},
        {"ideograph becomes ?", 1, "a漢b", bytesOf({3, 'a', '?', 'b'}), "a?b"},
        {"empty", 0, "", bytesOf({0}), ""},
        {"300 characters into 250", 2, long300, bytesOf({250}) + QByteArray(250, 'x'), long300.left(250)},
    };
    for (const Case &c : cases) {
        RecordBuffer buffer(kLayout);
        buffer.setField(c.field, c.text);
        const FieldSlot slot = kLayout.slot(c.field);
        EXPECT_EQ(buffer.bytes().mid(slot.offset, c.stored.size()), c.stored) << c.what;
        EXPECT_EQ(buffer.field(c.field), c.loaded) << c.what;
    }
}

TEST(RecordBuffer, StoringZeroesWhatAnOlderCardLeftInTheField)
{
    RecordBuffer buffer(kLayout);
    buffer.setField(0, "Sì ok");
    buffer.setField(1, "abc");
    buffer.setField(0, "No");
    EXPECT_EQ(buffer.bytes().left(6), bytesOf({2, 'N', 'o', 0, 0, 0}));
    EXPECT_EQ(buffer.field(0), "No");
    EXPECT_EQ(buffer.field(1), "abc") << "the next field is untouched";

    buffer.setField(0, "   ");
    EXPECT_EQ(buffer.bytes().left(6), QByteArray(6, '\0'));
}

TEST(RecordBuffer, ReadsAtMostTheCapacityWhateverTheLengthByteSays)
{
    // The first field claims 200 bytes; only its 5 are taken, and the bytes
    // after the text are never looked at.
    QByteArray bytes(S, '\0');
    bytes.replace(0, 6, bytesOf({200, 'A', 'B', 'C', 'D', 'E'}));
    bytes.replace(6, 4, bytesOf({1, 'z', 'q', 'q'}));
    const RecordBuffer buffer(kLayout, bytes);
    EXPECT_EQ(buffer.field(0), "ABCDE");
    EXPECT_EQ(buffer.field(1), "z");
    EXPECT_EQ(buffer.field(2), "");
}

TEST(RecordBuffer, RefusesBytesOfAnotherSize)
{
    EXPECT_THROW(RecordBuffer(kLayout, QByteArray(S - 1, 'a')), ArchiveError);
    EXPECT_THROW(RecordBuffer(kLayout, QByteArray(S + 1, 'a')), ArchiveError);
    RecordBuffer buffer(kLayout);
    EXPECT_THROW(buffer.setField(3, "x"), std::out_of_range);
}

TEST_F(RecordFileTest, CreatesAMissingArchiveEmptyInTheProgramFolder)
{
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.path(), folder.file("Prova.pro"));
    EXPECT_EQ(file.size(), 0);
    EXPECT_TRUE(file.eof());
    EXPECT_EQ(file.position(), 0);
    EXPECT_THROW(file.read(), ArchiveError);
    EXPECT_TRUE(QFileInfo(folder.file("Prova.pro")).isFile());
    EXPECT_EQ(QFileInfo(folder.file("Prova.pro")).size(), 0);
}

TEST_F(RecordFileTest, WritesReadsAndCountsWholeRecords)
{
    {
        RecordFile file(folder.file("Prova.pro"), S);
        file.write(recordOf('a'));
        file.write(recordOf('b'));
        EXPECT_EQ(file.position(), 2);
        file.seek(0);
        file.write(recordOf('c'));  // over the first card
        file.close();
        EXPECT_FALSE(file.isOpen());
    }
    RecordFile file(folder.file("Prova.pro"), S);
    EXPECT_EQ(file.size(), 2);
    EXPECT_EQ(file.read(), recordOf('c'));
    EXPECT_EQ(file.position(), 1);
    EXPECT_FALSE(file.eof());
    EXPECT_EQ(file.read(), recordOf('b'));
    EXPECT_TRUE(file.eof());
}

TEST_F(RecordFileTest, APartialRecordAtTheEndIsNeitherCountedNorRead)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b') + QByteArray(100, 'p'));
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.size(), 2);
    file.seek(1);
    EXPECT_FALSE(file.eof());
    EXPECT_EQ(file.read(), recordOf('b'));
    EXPECT_TRUE(file.eof());
    EXPECT_THROW(file.read(), ArchiveError);
}

TEST_F(RecordFileTest, ABlockReadGivesTheRecordsInOrderAndMovesPastThem)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b') + recordOf('c') + QByteArray(100, 'p'));
    RecordFile file("Prova.pro", S);
    file.seek(1);
    EXPECT_EQ(file.read(2), recordOf('b') + recordOf('c'));
    EXPECT_EQ(file.position(), 3);
    EXPECT_TRUE(file.eof());
    file.seek(0);
    EXPECT_EQ(file.read(1), recordOf('a'));
    EXPECT_THROW(file.read(3), ArchiveError) << "the partial record is no record";
    EXPECT_FALSE(file.isOpen());
}

// Reading records at a place, as the threads that read a whole archive
// together do, under one ReadLock: the current record stays, a read past
// the last whole record fails with no error number (the file ended), and
// threads reading at once each get their own records.
TEST_F(RecordFileTest, ReadingRecordsAtAPlaceLeavesTheCurrentRecordAndStopsAtTheEnd)
{
    QByteArray whole;
    for (char c = 'a'; c <= 'h'; ++c)
        whole += recordOf(c);
    folder.write("Prova.pro", whole + QByteArray(100, 'p'));
    RecordFile file("Prova.pro", S);
    file.seek(2);
    const RecordFile::ReadLock lock(file);

    struct Case {
        qint64 first;
        qint64 count;
        bool read;
        int error;  // errno when it fails
    };
    const Case cases[] = {
        {0, 8, true, 0}, {3, 2, true, 0}, {7, 1, true, 0},
        {7, 2, false, 0}, {9, 1, false, 0}, {-1, 1, false, EINVAL}, {0, 0, false, EINVAL},
    };
    for (const Case &c : cases) {
        QByteArray records;
        errno = 12345;
        EXPECT_EQ(file.readRecordsAt(c.first, c.count, records), c.read) << c.first << " + " << c.count;
        if (c.read)
            EXPECT_EQ(records, whole.mid(c.first * S, c.count * S)) << c.first << " + " << c.count;
        else
            EXPECT_EQ(errno, c.error) << c.first << " + " << c.count;
    }
    EXPECT_EQ(file.position(), 2);
    EXPECT_TRUE(file.isOpen());

    QByteArray read[8];
    std::vector<std::thread> threads;
    for (int k = 0; k < 8; ++k)
        threads.emplace_back([&, k] { EXPECT_TRUE(file.readRecordsAt(k, 1, read[k])); });
    for (std::thread &thread : threads)
        thread.join();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(read[k], recordOf(char('a' + k))) << k;
}

TEST_F(RecordFileTest, AFailedOperationIsAnErrorAndClosesTheFile)
{
    folder.write("Prova.pro", recordOf('a'));
    struct Case {
        const char *what;
        std::function<void(RecordFile &)> operation;
    };
    const Case cases[] = {
        {"negative seek", [](RecordFile &f) { f.seek(-1); }},
        {"read past the end", [](RecordFile &f) {
             f.seek(5);
             f.read();
         }},
        {"block read past the end", [](RecordFile &f) { f.read(2); }},
        {"block read of no record", [](RecordFile &f) { f.read(0); }},
        {"write of a short record", [](RecordFile &f) { f.write(QByteArray(S - 1, 'x')); }},
        {"append of a long record", [](RecordFile &f) { f.append(QByteArray(S + 1, 'x')); }},
        {"update past the end", [](RecordFile &f) { f.update(1, Unchanged); }},
        {"update of a negative record", [](RecordFile &f) { f.update(-1, Unchanged); }},
        {"update to a short record",
         [](RecordFile &f) { f.update(0, [](const QByteArray &) { return std::optional(QByteArray(S - 1, 'x')); }); }},
    };
    for (const Case &c : cases) {
        RecordFile file("Prova.pro", S);
        EXPECT_THROW(c.operation(file), ArchiveError) << c.what;
        EXPECT_FALSE(file.isOpen()) << c.what;
        EXPECT_THROW(file.size(), ArchiveError) << c.what;
    }
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a')) << "nothing was written";
}

TEST_F(RecordFileTest, SeekingBeyondTheEndIsAcceptedAndAWriteThereExtendsTheFile)
{
    RecordFile file("Prova.pro", S);
    file.seek(2);
    EXPECT_EQ(file.position(), 2);
    EXPECT_TRUE(file.eof());
    file.write(recordOf('z'));
    EXPECT_EQ(file.size(), 3);
    file.seek(0);
    EXPECT_EQ(file.read(), QByteArray(S, '\0'));
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheArchiveFailsAndStaysAsItWas)
{
    folder.blockWithFolder("Prova.pro");
    EXPECT_THROW(RecordFile("Prova.pro", S), ArchiveError);
    EXPECT_TRUE(QFileInfo(folder.file("Prova.pro")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"Prova.pro"});
}

TEST_F(RecordFileTest, AnArchiveInAMissingFolderIsAnErrorAndNothingIsCreated)
{
    EXPECT_THROW(RecordFile(folder.file("manca/Prova.pro"), S), ArchiveError);
    EXPECT_FALSE(QFileInfo::exists(folder.file("manca")));
}

TEST_F(RecordFileTest, AppendLandsAtTheTrueEndWhenAnotherCopyAppendedMeanwhile)
{
    RecordFile mine("Prova.pro", S);
    ASSERT_EQ(mine.size(), 0);  // what this copy saw before saving

    RecordFile other("Prova.pro", S);
    EXPECT_EQ(other.append(recordOf('o')), 0);
    EXPECT_EQ(other.append(recordOf('p')), 1);

    EXPECT_EQ(mine.append(recordOf('m')), 2);
    EXPECT_EQ(mine.position(), 3);
    mine.seek(2);
    EXPECT_EQ(mine.read(), recordOf('m'));
    mine.close();
    other.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('o') + recordOf('p') + recordOf('m'));
}


TEST_F(RecordFileTest, WriteAndAppendLeaveTheCurrentRecordAfterWhatTheyWrote)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b'));
    RecordFile file("Prova.pro", S);
    EXPECT_FALSE(file.isReadOnly());
    EXPECT_EQ(file.append(recordOf('c')), 2);
    EXPECT_EQ(file.position(), 3);
    file.seek(0);
    file.write(recordOf('d'));
    EXPECT_EQ(file.position(), 1);
    file.write(recordOf('e'));
    EXPECT_EQ(file.size(), 3);
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('d') + recordOf('e') + recordOf('c'));
}

TEST_F(RecordFileTest, APartialRecordAtTheEndIsNoCardAndTheNextCardLandsOverIt)
{
    struct Case {
        int whole;
        qsizetype partial;
    };
    const Case cases[] = {{2, 100}, {2, S - 1}, {0, 1}, {1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.whole << " records and " << c.partial << " bytes");
        QByteArray whole;
        for (int i = 0; i < c.whole; ++i)
            whole += recordOf(char('a' + i));
        folder.write("Prova.pro", whole + QByteArray(c.partial, 'p'));

        RecordFile file("Prova.pro", S);
        EXPECT_EQ(file.size(), c.whole);
        EXPECT_EQ(file.append(recordOf('n')), c.whole);
        EXPECT_EQ(file.size(), c.whole + 1);
        file.close();
        // No zeros, and nothing of the leftover.
        EXPECT_EQ(folder.read("Prova.pro"), whole + recordOf('n'));
    }
}

TEST_F(RecordFileTest, AWriteCutShortLeavesTheFileAsItWasAndTheNextCardIsNumberedRight)
{
    // Under a file-size limit a write stops where the limit falls, as on a
    // disk that fills up: the part before it is written, the rest fails.
    const QByteArray two = recordOf('a') + recordOf('b');
    const QByteArray leftover(100, 'p');
    struct Case {
        const char *what;
        QByteArray before;
        rlim_t limit;
        std::function<void(RecordFile &)> operation;
    };
    const auto append = [](RecordFile &f) { f.append(recordOf('n')); };
    const Case cases[] = {
        {"append with no room left", two, rlim_t(2 * S), append},
        {"append with room for part of a card", two, rlim_t(2 * S + S / 2), append},
        {"append over a leftover with room for part of a card", two + leftover, rlim_t(2 * S + 150), append},
        // The journal (the card twice and a few words more) fits before the card.
        {"overwrite of the last card cut short", two + recordOf('c'), rlim_t(2 * S + S / 2),
         [](RecordFile &f) {
             f.seek(2);
             f.write(recordOf('n'));
         }},
        {"overwrite beyond the end cut short", two, rlim_t(3 * S + 10),
         [](RecordFile &f) {
             f.seek(3);
             f.write(recordOf('n'));
         }},
        // The card would fit, its journal not.
        {"overwrite of the first card without room for its journal", two, rlim_t(S + 10),
         [](RecordFile &f) { f.write(recordOf('n')); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Prova.pro", c.before);
        {
            RecordFile file("Prova.pro", S);
            const FileSizeLimit limit(c.limit);
            EXPECT_THROW(c.operation(file), ArchiveError);
            EXPECT_FALSE(file.isOpen());
        }
        EXPECT_EQ(folder.read("Prova.pro"), c.before) << "length and bytes as they were";
        EXPECT_FALSE(folder.exists(".Prova.pro.~#giornale.tmp")) << "a journal left behind";

        const qint64 whole = c.before.size() / S;
        RecordFile file("Prova.pro", S);
        EXPECT_EQ(file.append(recordOf('z')), whole) << "the failed card took no number";
        file.close();
        EXPECT_EQ(folder.read("Prova.pro"), c.before.left(whole * S) + recordOf('z'));
    }
}

TEST_F(RecordFileTest, AReadOnlyArchiveCanBeReadButNotWritten)
{
    const QByteArray content = recordOf('a') + recordOf('b');
    folder.write("Prova.pro", content);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("Prova.pro")).constData(), 0444), 0);
    const OrdinaryUser user(folder.path());
    if (!user.active())
        GTEST_SKIP() << "cannot take the identity of an ordinary user";

    const std::function<void(RecordFile &)> writes[] = {
        [](RecordFile &f) { f.append(recordOf('n')); },
        [](RecordFile &f) { f.write(recordOf('n')); },
        [](RecordFile &f) { f.update(0, [](const QByteArray &) { return std::optional(recordOf('n')); }); },
    };
    for (const auto &write : writes) {
        RecordFile file("Prova.pro", S);
        EXPECT_TRUE(file.isReadOnly());
        EXPECT_EQ(file.size(), 2);
        file.seek(1);
        EXPECT_EQ(file.read(), recordOf('b'));
        file.seek(0);
        try {
            write(file);
            ADD_FAILURE() << "a read-only archive took a write";
        } catch (const ArchiveError &error) {
            EXPECT_NE(std::string(error.what()).find(Describe(EACCES)), std::string::npos) << error.what();
        }
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(folder.read("Prova.pro"), content);
}

TEST_F(RecordFileTest, TheErrorNamesTheRealCause)
{
    const QString link = folder.file("Collegamento.pro");
    const QString missingTarget = folder.file("altrove/Sparito.pro");
    ASSERT_TRUE(QFile::link(missingTarget, link));
    folder.blockWithFolder("Cartella.pro");
    folder.write("Illeggibile.pro", recordOf('a'));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("Illeggibile.pro")).constData(), 0), 0);

    struct Case {
        const char *name;
        int error;
        QString alsoNamed;
        bool asOrdinaryUser = false;
    };
    const Case cases[] = {
        {"Cartella.pro", EISDIR, {}},
        {"Collegamento.pro", ENOENT, missingTarget},
        {"manca/Prova.pro", ENOENT, {}},
        {"Illeggibile.pro", EACCES, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<OrdinaryUser> user;
        if (c.asOrdinaryUser) {
            user.emplace(folder.path());
            if (!user->active())
                continue;
        }
        try {
            RecordFile file(c.name, S);
            ADD_FAILURE() << "opened";
        } catch (const ArchiveError &error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(folder.file(c.name).toStdString()), std::string::npos) << text;
            EXPECT_NE(text.find(Describe(c.error)), std::string::npos) << text;
            EXPECT_EQ(text.find(Describe(EEXIST)), std::string::npos) << text;
            EXPECT_NE(text.find(c.alsoNamed.toStdString()), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missingTarget)) << "the link still leads nowhere";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(folder.file("Illeggibile.pro")).size(), S);
}

namespace {

// An operation on the archive Prova.pro of one card 'a', and the lock of
// another copy that it must wait for.
struct LockedOperation {
    const char *what;
    short otherCopysLock;
    std::function<void(RecordFile &)> operation;
};

const LockedOperation kLockedOperations[] = {
    {"append during another copy's write", F_WRLCK, [](RecordFile &f) { f.append(recordOf('n')); }},
    {"write during another copy's write", F_WRLCK, [](RecordFile &f) { f.write(recordOf('n')); }},
    {"update during another copy's write", F_WRLCK, [](RecordFile &f) { f.update(0, Unchanged); }},
    {"read during another copy's write", F_WRLCK, [](RecordFile &f) { f.read(); }},
    {"block read during another copy's write", F_WRLCK, [](RecordFile &f) { f.read(1); }},
    {"whole read during another copy's write", F_WRLCK, [](RecordFile &f) { RecordFile::ReadLock whole(f); }},
    {"append during another copy's read", F_RDLCK, [](RecordFile &f) { f.append(recordOf('n')); }},
    {"write during another copy's read", F_RDLCK, [](RecordFile &f) { f.write(recordOf('n')); }},
    {"update during another copy's read", F_RDLCK, [](RecordFile &f) { f.update(0, Unchanged); }},
};

}  // namespace

TEST_F(RecordFileTest, AnOperationWaitsForAnotherCopysLockToGo)
{
    RecordFile::setLockWait(std::chrono::seconds(30));
    for (const LockedOperation &c : kLockedOperations) {
        SCOPED_TRACE(c.what);
        folder.write("Prova.pro", recordOf('a'));
        AnotherCopysLock other(folder.file("Prova.pro"), c.otherCopysLock);
        std::atomic<bool> released = false;
        std::thread otherCopy([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            released = true;
            other.release();
        });
        RecordFile file("Prova.pro", S);
        EXPECT_NO_THROW(c.operation(file));
        EXPECT_TRUE(released) << "it did not wait for the lock";
        otherCopy.join();
        file.close();
    }
}

TEST_F(RecordFileTest, AnOperationThatCannotTakeTheLockGivesUpAndChangesNothing)
{
    folder.write("Prova.pro", recordOf('a'));
    RecordFile::setLockWait(std::chrono::milliseconds(100));
    for (const LockedOperation &c : kLockedOperations) {
        SCOPED_TRACE(c.what);
        AnotherCopysLock other(folder.file("Prova.pro"), c.otherCopysLock);
        RecordFile file("Prova.pro", S);
        EXPECT_THROW(c.operation(file), ArchiveError);
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a'));

    // Reads share the lock: another copy's read keeps no read waiting.
    AnotherCopysLock otherRead(folder.file("Prova.pro"), F_RDLCK);
    RecordFile file("Prova.pro", S);
    {
        RecordFile::ReadLock whole(file);
        EXPECT_EQ(file.read(), recordOf('a'));
    }
    otherRead.release();
    EXPECT_EQ(file.append(recordOf('n')), 1);
}

namespace {

// A lock wait whose timer is refused, and how: by the gate at one step, or
// by the system when no signal may be pending. The first waits with its
// timer.
struct TimerRefusal {
    const char *what;
    std::optional<RecordFile::TimerStep> gated;
    bool noPendingSignals = false;
};

const TimerRefusal kTimerRefusals[] = {
    {"with its timer", std::nullopt},
    {"the timer cannot be made", RecordFile::TimerStep::Create},
    {"the timer cannot be armed", RecordFile::TimerStep::Arm},
    {"no signal may be pending", std::nullopt, true},
};

}  // namespace

// Without its timer a wait tries the lock again until its deadline: it
// neither fails at once nor waits past the deadline, says the deadline as
// the timed wait does, and takes the lock let go before the deadline.
TEST_F(RecordFileTest, ALockWaitWithoutItsTimerStillEndsAtItsDeadline)
{
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const QString path = folder.file("Prova.pro");
    for (const TimerRefusal &c : kTimerRefusals) {
        SCOPED_TRACE(c.what);
        folder.write("Prova.pro", recordOf('a'));
        std::optional<RefusedLockTimer> gate;
        if (c.gated)
            gate.emplace(*c.gated);
        std::optional<NoPendingSignals> noSignals;
        if (c.noPendingSignals && !noSignals.emplace().refusesTimers()) {
            ADD_FAILURE() << "the system still makes timers with no signal pending";
            continue;
        }

        RecordFile::setLockWait(300ms);
        {
            AnotherCopysLock other(path, F_WRLCK);
            // A wait left without a deadline ends only when the other copy
            // lets go: here after ten seconds, and the checks below fail.
            std::mutex ending;
            std::condition_variable ended;
            bool waitEnded = false;
            std::thread lateRelease([&] {
                std::unique_lock hold(ending);
                if (!ended.wait_for(hold, 10s, [&] { return waitEnded; }))
                    other.release();
            });
            RecordFile file("Prova.pro", S);
            const Clock::time_point start = Clock::now();
            std::string said;
            try {
                file.append(recordOf('n'));
            } catch (const ArchiveError &error) {
                said = error.what();
            }
            const Clock::duration waited = Clock::now() - start;
            {
                const std::lock_guard hold(ending);
                waitEnded = true;
            }
            ended.notify_one();
            lateRelease.join();
            EXPECT_GE(waited, 300ms) << "it gave up before its deadline";
            EXPECT_LT(waited, 3s) << "it waited past its deadline";
            EXPECT_EQ(said, path.toStdString() + ": lock: another copy of the program kept the archive busy for 300 ms");
            EXPECT_FALSE(file.isOpen());
        }
        EXPECT_EQ(folder.read("Prova.pro"), recordOf('a'));

        RecordFile::setLockWait(30s);
        {
            AnotherCopysLock other(path, F_WRLCK);
            std::atomic<bool> released = false;
            std::thread otherCopy([&] {
                std::this_thread::sleep_for(200ms);
                released = true;
                other.release();
            });
            RecordFile file("Prova.pro", S);
            const Clock::time_point start = Clock::now();
            EXPECT_NO_THROW(EXPECT_EQ(file.append(recordOf('n')), 1));
            EXPECT_TRUE(released) << "it did not wait for the lock";
            EXPECT_LT(Clock::now() - start, 3s) << "it did not take the lock as it was let go";
            otherCopy.join();
        }
        EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + recordOf('n'));
        if (gate) {
            EXPECT_EQ(gate->refusals(), 2) << "each wait asked for its timer once";
        }
    }
}

// A read holds the shared lock only while it reads; a ReadLock holds it from
// its start to its end, over every read, and a write inside it goes back to
// the shared lock when it is done.
TEST_F(RecordFileTest, TheSharedLockLastsAReadOrTheWholeReadLock)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b'));
    const QString path = folder.file("Prova.pro");
    RecordFile file("Prova.pro", S);
    EXPECT_EQ(file.read(), recordOf('a'));
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK) << "a lone read let its lock go";
    file.seek(0);
    {
        RecordFile::ReadLock whole(file);
        EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_RDLCK);
        EXPECT_EQ(file.size(), 2);
        EXPECT_EQ(file.read(), recordOf('a'));
        EXPECT_EQ(file.read(1), recordOf('b'));
        EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_RDLCK) << "the reads left the lock held";
        {
            RecordFile::ReadLock inner(file);
        }
        EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_RDLCK) << "an inner ReadLock left it held";
        file.seek(1);
        file.write(recordOf('c'));
        EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_RDLCK) << "the write went back to the shared lock";
    }
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + recordOf('c'));
}

// The update reads the record, works out the new one and writes it under
// the write lock, held from the read to the write.
TEST_F(RecordFileTest, AnUpdateRewritesTheRecordFromWhatItHoldsNow)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b') + recordOf('c'));
    const QString path = folder.file("Prova.pro");
    RecordFile file("Prova.pro", S);
    QByteArray given;
    short lockDuringChange = F_UNLCK;
    EXPECT_TRUE(file.update(1, [&](const QByteArray &stored) -> std::optional<QByteArray> {
        given = stored;
        lockDuringChange = AnotherCopysLock::metByAWrite(path);
        QByteArray changed = stored;
        changed[0] = 'x';
        return changed;
    }));
    EXPECT_EQ(given, recordOf('b'));
    EXPECT_EQ(lockDuringChange, F_WRLCK);
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    EXPECT_EQ(file.position(), 2);
    QByteArray changed = recordOf('b');
    changed[0] = 'x';
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + changed + recordOf('c'));

    // Nothing to write: the record stays, and the current record is the next.
    file.seek(0);
    EXPECT_FALSE(file.update(2, [](const QByteArray &) { return std::optional<QByteArray>(); }));
    EXPECT_EQ(file.position(), 3);
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + changed + recordOf('c'));

    // Another copy put back a shorter archive, cut inside the record: the
    // update that allows for it calls nothing, writes nothing and throws
    // nothing, and the file stays open; a record still there is rewritten.
    ASSERT_TRUE(QFile::resize(path, S + S / 2));
    file.seek(0);
    bool called = false;
    const auto toY = [&](const QByteArray &) {
        called = true;
        return std::optional(recordOf('y'));
    };
    EXPECT_EQ(file.updateIfPresent(1, toY), std::nullopt);
    EXPECT_FALSE(called);
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.position(), 0);
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + changed.left(S / 2));
    EXPECT_EQ(file.updateIfPresent(0, toY), std::optional(true));
    EXPECT_TRUE(called);
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('y') + changed.left(S / 2));
}

namespace {

// Two copies of the appender at once on the archive `name`, tagged X and Y,
// each saving `count` cards of `size` bytes, `mode` after their arguments;
// the archive as they leave it.
QByteArray TwoCopiesAppend(const TempProgramFolder &folder, const QString &name, qsizetype size, int count,
                           const QStringList &mode = {})
{
    QProcess copies[2];
    const char tags[2] = {'X', 'Y'};
    for (int i = 0; i < 2; ++i) {
        copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i].start(RECORD_FILE_APPENDER, QStringList{folder.file(name), QString::number(size),
                                                          QString(QChar(tags[i])), QString::number(count)}
                                                  + mode);
    }
    for (QProcess &copy : copies) {
        if (!copy.waitForFinished(300'000)) {
            ADD_FAILURE() << "a copy did not end";
            copy.kill();
            copy.waitForFinished();
        }
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), 0) << "a save failed or landed under another number";
    }
    return folder.read(name);
}

}  // namespace

TEST_F(RecordFileTest, TwoCopiesAppendingAtOnceLoseNothing)
{
    TECNODESK_STARTS_PROGRAMS();
    // Each copy opens the archive, appends one card and closes it, many
    // times over, at the same time as the other.
    constexpr qsizetype Size = 3954;
    constexpr int Count = 1000;
    const QByteArray bytes = TwoCopiesAppend(folder, "Computer.pro", Size, Count);
    ASSERT_EQ(bytes.size(), 2 * Count * Size) << "every card once, whole, and nothing else";
    std::set<std::pair<char, int>> seen;
    for (qsizetype offset = 0; offset < bytes.size(); offset += Size) {
        const QByteArray record = bytes.mid(offset, Size);
        const char tag = record.at(0);
        bool ok = false;
        const int i = record.mid(1, 8).toInt(&ok);
        ASSERT_TRUE(ok && (tag == 'X' || tag == 'Y')) << "no card at record " << offset / Size;
        EXPECT_EQ(record, AppendedRecord(tag, i, Size)) << "record " << offset / Size << " torn";
        EXPECT_TRUE(seen.insert({tag, i}).second) << tag << i << " twice";
    }
    EXPECT_EQ(seen.size(), std::size_t(2 * Count));
}

// Each copy numbers its cards from the count of records it finds under the
// append's lock, as New's number is taken again when a new document is
// saved: however the two copies' saves fall, no number is given twice and
// none is skipped.
TEST_F(RecordFileTest, TwoCopiesNumberingFromTheCountAtOnceNeverGiveOneNumberTwice)
{
    TECNODESK_STARTS_PROGRAMS();
    constexpr qsizetype Size = 4906;
    constexpr int Count = 400;
    const QByteArray bytes = TwoCopiesAppend(folder, "2014.fat", Size, Count, {"counted"});
    ASSERT_EQ(bytes.size(), 2 * Count * Size);
    int byCopy[2] = {0, 0};
    for (qsizetype n = 0; n < 2 * Count; ++n) {
        const QByteArray record = bytes.mid(n * Size, Size);
        const char tag = record.at(0);
        ASSERT_TRUE(tag == 'X' || tag == 'Y') << "no card at record " << n;
        EXPECT_EQ(record, AppendedRecord(tag, int(n), Size)) << "record " << n << " numbered otherwise";
        ++byCopy[tag == 'Y'];
    }
    EXPECT_EQ(byCopy[0], Count);
    EXPECT_EQ(byCopy[1], Count);
}

// The same with cards typed by hand in the archive, numbers the count
// reaches as the copies save: each copy reads the numbers held under the
// append's lock and takes the first after the count that no card holds, so
// however the saves fall the typed numbers are skipped and no number is
// given twice.
TEST_F(RecordFileTest, TwoCopiesNumberingPastTypedNumbersAtOnceNeverGiveOneNumberTwice)
{
    TECNODESK_STARTS_PROGRAMS();
    constexpr qsizetype Size = 4906;
    constexpr int Count = 200;
    const QStringList typed = {"3", "10", "11", "12", "150", "151", "399", "400/2014", "12 bis"};
    QByteArray seeded;
    for (int i = 0; i < typed.size(); ++i)
        seeded += NumberedAppendedRecord('T', i, typed.at(i), Size);
    folder.write("2014.fat", seeded);

    const QByteArray bytes = TwoCopiesAppend(folder, "2014.fat", Size, Count, {"held"});
    const qsizetype cards = typed.size() + 2 * Count;
    ASSERT_EQ(bytes.size(), cards * Size);
    EXPECT_EQ(bytes.left(seeded.size()), seeded);
    std::set<int> numbers;
    for (qsizetype n = typed.size(); n < cards; ++n) {
        const QByteArray record = bytes.mid(n * Size, Size);
        const QString number = RecordField::load(record.constData(), AppendedNumberSlot(Size));
        EXPECT_EQ(record, NumberedAppendedRecord(record.at(0), int(n), number, Size)) << "record " << n;
        bool ok = false;
        const int whole = number.toInt(&ok);
        ASSERT_TRUE(ok) << "record " << n << " numbered " << number.toStdString();
        EXPECT_TRUE(numbers.insert(whole).second) << number.toStdString() << " twice";
        EXPECT_FALSE(typed.contains(number) || whole == 400) << number.toStdString() << " was typed";
    }
    // None skipped either: the nine typed cards make the first count's
    // number 10, held like 11 and 12, so the copies' numbers run from 13 on,
    // round the typed ones.
    std::set<int> expected;
    for (int number = 13; expected.size() < std::size_t(2 * Count); ++number) {
        if (number != 150 && number != 151 && number != 399 && number != 400)
            expected.insert(number);
    }
    EXPECT_EQ(numbers, expected);
}

// An append may make its record from the number of whole records found
// under the write lock: the cards another copy appended since this one
// counted are counted, a leftover of a cut write is not, and the record
// lands under that number. A record that cannot be made leaves the file as
// it was and lets the lock go.
TEST_F(RecordFileTest, AnAppendMadeFromTheCountMakesItUnderTheWriteLock)
{
    const QString path = folder.file("Prova.pro");
    folder.write("Prova.pro", recordOf('a'));
    RecordFile mine("Prova.pro", S);
    ASSERT_EQ(mine.size(), 1);  // what this copy counted at New
    folder.write("Prova.pro", recordOf('a') + recordOf('o') + QByteArray(100, 'p'));

    qint64 counted = -1;
    short lockWhileMaking = F_UNLCK;
    EXPECT_EQ(mine.append([&](qint64 records) {
        counted = records;
        lockWhileMaking = AnotherCopysLock::metByAWrite(path);
        return recordOf(char('0' + records));
    }),
              2);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(lockWhileMaking, F_WRLCK);
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    EXPECT_EQ(mine.position(), 3);
    const QByteArray three = recordOf('a') + recordOf('o') + recordOf('2');
    EXPECT_EQ(folder.read("Prova.pro"), three);

    EXPECT_THROW(mine.append([](qint64) -> QByteArray { throw std::runtime_error("no number"); }),
                 std::runtime_error);
    EXPECT_EQ(AnotherCopysLock::metByAWrite(path), F_UNLCK);
    EXPECT_EQ(folder.read("Prova.pro"), three);

    EXPECT_THROW(mine.append([](qint64) { return QByteArray(S - 1, 'x'); }), ArchiveError);
    EXPECT_FALSE(mine.isOpen());
    EXPECT_EQ(folder.read("Prova.pro"), three);
}

TEST_F(RecordFileTest, ACardReadWhileAnotherCopyRewritesItIsOneWholeVersion)
{
    TECNODESK_STARTS_PROGRAMS();
    // The other copy saves the last card again and again, all 'B' and all
    // 'A' by turns, until told to stop; this one shows it meanwhile, as
    // "Ultima" does, until it has seen the card change many times. A large
    // card spans many pages, so a read without the lock would often meet a
    // write half done.
    constexpr qsizetype Size = 256 * 1024;
    constexpr int Changes = 200;
    const QByteArray a(Size, 'A');
    const QByteArray b(Size, 'B');
    folder.write("Clienti.pro", QByteArray(Size, 'x') + a);
    QProcess otherCopy;
    otherCopy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    otherCopy.start(RECORD_FILE_REWRITER, {folder.file("Clienti.pro"), QString::number(Size)});
    ASSERT_TRUE(otherCopy.waitForStarted());

    int reads = 0;
    int mixed = 0;
    int changes = 0;
    char shown = 'A';
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (changes < Changes && std::chrono::steady_clock::now() < deadline) {
        RecordFile file("Clienti.pro", Size);
        file.seek(file.size() - 1);
        const QByteArray card = file.read();
        file.close();
        ++reads;
        if (card != a && card != b) {
            ++mixed;
        } else if (card.at(0) != shown) {
            shown = card.at(0);
            ++changes;
        }
    }
    otherCopy.closeWriteChannel();
    ASSERT_TRUE(otherCopy.waitForFinished(60'000));
    EXPECT_EQ(otherCopy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(otherCopy.exitCode(), 0) << "a save failed";
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads, during "
                        << otherCopy.readAllStandardOutput().trimmed().toStdString() << " saves";
    EXPECT_EQ(changes, Changes) << "the other copy saved too seldom";
}

namespace {

// The journal a save of "Prova.pro" keeps beside it.
const QString kJournal = QStringLiteral(".Prova.pro.~#giornale.tmp");

// Where another copy's save of card 1 dies, and what the next copy must
// find then.
struct Cut {
    const char *step;  // as record_file_rewriter names the steps
    qsizetype bytes;   // of the step written
    bool cardIsNew;    // the card as the save wrote it, or as it was
    bool tornOnDisk;   // the archive holds the card half old, half new
};
const Cut kCuts[] = {
    {"journal", 0, false, false},      // the journal made, nothing in it yet
    {"journal", 4096, false, false},   // its first page
    {"journal", 8192, false, false},   // its first two pages
    {"journal", 16384, false, false},  // all but its last page
    {"record", 0, true, false},        // the journal on the disk, the card not touched yet
    {"record", 2288, true, true},      // the card written to the end of its first page
    {"record", 6384, true, true},      // to the end of its second
    {"synced", Big, true, false},      // the card written and synced, the journal not yet gone
};

}  // namespace

// A save killed anywhere, even between two pages of the card, leaves the
// card whole for whoever takes the archive next: as it was when the kill
// came before the journal was whole, as the save wrote it after. A copy
// that opens, reads or saves puts the card back whole on the disk and
// leaves no journal; a copy that had the archive open already reads the
// card whole from the journal, and leaves the mending to the next write;
// so does a copy that may only read the archive.
TEST_F(RecordFileTest, ACardSaveCutAtAnyPageIsFoundWholeByTheNextCopy)
{
    TECNODESK_STARTS_PROGRAMS();
    const QByteArray before = BigCard('a') + BigCard('b') + BigCard('c');
    struct Way {
        const char *what;
        // Takes the archive, left as the cut save left it with its journal
        // beside it, and gives the card 1 it read, if it read one.
        std::function<QByteArray(const TempProgramFolder &folder, const QByteArray &journal)> take;
        // The archive after it, from the card as the next copy must find it.
        std::function<QByteArray(const QByteArray &card, const QByteArray &cut)> after;
        bool leavesJournal;
    };
    const Way ways[] = {
        {"an opening",
         [](const TempProgramFolder &, const QByteArray &) {
             RecordFile file("Prova.pro", Big);
             file.close();
             return QByteArray();
         },
         [](const QByteArray &card, const QByteArray &) { return BigCard('a') + card + BigCard('c'); }, false},
        {"a read",
         [](const TempProgramFolder &, const QByteArray &) {
             RecordFile file("Prova.pro", Big);
             file.seek(1);
             const QByteArray card = file.read();
             file.close();
             return card;
         },
         [](const QByteArray &card, const QByteArray &) { return BigCard('a') + card + BigCard('c'); }, false},
        {"a save of another card",
         [](const TempProgramFolder &, const QByteArray &) {
             RecordFile file("Prova.pro", Big);
             file.update(2, [](const QByteArray &) { return BigCard('z'); });
             file.close();
             return QByteArray();
         },
         [](const QByteArray &card, const QByteArray &) { return BigCard('a') + card + BigCard('z'); }, false},
        {"a save of the same card, from what it holds",
         [](const TempProgramFolder &, const QByteArray &) {
             RecordFile file("Prova.pro", Big);
             QByteArray stored;
             file.update(1, [&stored](const QByteArray &card) {
                 stored = card;
                 return BigCard('y');
             });
             file.close();
             return stored;
         },
         [](const QByteArray &, const QByteArray &) { return BigCard('a') + BigCard('y') + BigCard('c'); }, false},
        {"a block read in a copy that opened the archive before the save died",
         [](const TempProgramFolder &folder, const QByteArray &journal) {
             QFile::remove(folder.file(kJournal));
             RecordFile file("Prova.pro", Big);
             folder.write(kJournal, journal);
             const QByteArray cards = file.read(3);
             file.close();
             return cards.mid(Big, Big);
         },
         [](const QByteArray &, const QByteArray &cut) { return cut; }, true},
        {"a read in a copy that may only read the archive",
         [](const TempProgramFolder &folder, const QByteArray &) {
             const QString archive = folder.file("Prova.pro");
             QFile::setPermissions(archive, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
             QByteArray card;
             {
                 const OrdinaryUser user(folder.path());
                 if (user.active()) {
                     RecordFile file("Prova.pro", Big);
                     EXPECT_TRUE(file.isReadOnly());
                     file.seek(1);
                     card = file.read();
                     file.close();
                 }
             }
             QFile::setPermissions(archive, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther);
             return card;
         },
         [](const QByteArray &, const QByteArray &cut) { return cut; }, true},
    };
    for (const Cut &cut : kCuts) {
        SCOPED_TRACE(testing::Message() << "cut at " << cut.step << " " << cut.bytes);
        folder.write("Prova.pro", before);
        QFile::remove(folder.file(kJournal));
        SaveCut(folder.file("Prova.pro"), cut.step, cut.bytes);
        if (HasFatalFailure())
            return;
        const QByteArray cutArchive = folder.read("Prova.pro");
        ASSERT_TRUE(folder.exists(kJournal)) << "the save left no journal";
        const QByteArray journal = folder.read(kJournal);
        const QByteArray onDisk = cutArchive.mid(Big, Big);
        EXPECT_EQ(onDisk != BigCard('b') && onDisk != BigCard('N'), cut.tornOnDisk) << "the cut fell elsewhere";

        const QByteArray card = cut.cardIsNew ? BigCard('N') : BigCard('b');
        for (const Way &way : ways) {
            SCOPED_TRACE(way.what);
            folder.write("Prova.pro", cutArchive);
            folder.write(kJournal, journal);
            const QByteArray seen = way.take(folder, journal);
            if (!seen.isNull()) {
                EXPECT_TRUE(seen == card) << "the card read is not the one the save left whole";
            }
            EXPECT_TRUE(folder.read("Prova.pro") == way.after(card, cutArchive)) << "the archive after it";
            EXPECT_EQ(folder.exists(kJournal), way.leavesJournal);
        }
    }
}

// A journal that does not check was cut before the save touched the
// archive, and one written for an archive of another length belongs to an
// archive put back since: the next opening removes either and leaves the
// archive as it is. A whole journal is written again.
TEST_F(RecordFileTest, AJournalThatDoesNotCheckGoesAndLeavesTheArchiveAsItIs)
{
    const QByteArray three = recordOf('a') + recordOf('b') + recordOf('c');
    const QByteArray whole = RecordJournal::Encode({S, 3 * S, recordOf('N'), recordOf('b')});
    QByteArray changed = whole;
    changed[40] = 'M';
    struct Case {
        const char *what;
        QByteArray journal;
        QByteArray card;
    };
    const Case cases[] = {
        {"whole", whole, recordOf('N')},
        {"empty", {}, recordOf('b')},
        {"cut in its heading", whole.left(20), recordOf('b')},
        {"cut in the record", whole.left(S / 2), recordOf('b')},
        {"without its last byte", whole.chopped(1), recordOf('b')},
        {"with a byte of the record changed", changed, recordOf('b')},
        {"for an archive of another length", RecordJournal::Encode({S, 4 * S, recordOf('N'), recordOf('b')}),
         recordOf('b')},
        {"for a record beyond the archive", RecordJournal::Encode({3 * S, 3 * S, recordOf('N'), recordOf('b')}),
         recordOf('b')},
        {"without the record it replaces", RecordJournal::Encode({S, 3 * S, recordOf('N'), {}}), recordOf('b')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Prova.pro", three);
        folder.write(kJournal, c.journal);
        RecordFile file("Prova.pro", S);
        EXPECT_FALSE(folder.exists(kJournal));
        file.seek(1);
        EXPECT_EQ(file.read(), c.card);
        file.close();
        EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + c.card + recordOf('c'));
    }
}

// The clearing of cut saves' files, at the start of the program and at
// every settings save, leaves a journal that still has a card to mend;
// the archive's next opener mends it. A journal whose archive is gone has
// nothing to mend and is cleared as the other leftovers are.
TEST_F(RecordFileTest, TheClearingLeavesAJournalToTheArchivesNextOpener)
{
    folder.write("Prova.pro", recordOf('a') + recordOf('b'));
    folder.write(kJournal, RecordJournal::Encode({S, 2 * S, recordOf('N'), recordOf('b')}));
    folder.write(".Prova.pro.~#k3v9q2x1.tmp", "a cut whole-file save");
    folder.write(".Altro.pro.~#giornale.tmp", RecordJournal::Encode({0, S, recordOf('N'), recordOf('a')}));

    Leftovers::ClearOf(QFile::encodeName(folder.path()), "Prova.pro");
    Leftovers::Clear(folder.path());
    EXPECT_TRUE(folder.exists(kJournal));
    EXPECT_FALSE(folder.exists(".Prova.pro.~#k3v9q2x1.tmp"));
    EXPECT_FALSE(folder.exists(".Altro.pro.~#giornale.tmp"));
    EXPECT_FALSE(folder.exists("Altro.pro"));

    RecordFile file("Prova.pro", S);
    file.close();
    EXPECT_EQ(folder.read("Prova.pro"), recordOf('a') + recordOf('N'));
    EXPECT_FALSE(folder.exists(kJournal));
}
