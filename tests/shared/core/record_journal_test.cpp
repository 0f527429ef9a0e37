#include "shared/core/ArchiveError.h"
#include "shared/core/Leftovers.h"
#include "shared/core/RecordFile.h"
#include "support/FileSizeLimit.h"
#include "support/NeededTool.h"
#include "support/OrdinaryUser.h"
#include "support/TempProgramFolder.h"

#include "CutSave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The journal a card's save keeps beside its archive, met where it cannot
// be read or removed, through links, over an archive changed by other
// means, where none can be made, and where the save cannot be undone.

namespace {

const QByteArray kCards = BigCard('a') + BigCard('b') + BigCard('c');

// Where a page of the file ends inside card 1: a save cut there leaves the
// card new up to it and old after it.
constexpr qsizetype kFirstPage = 2288;

// The cut save's card as it lies in the archive, torn at the first page.
QByteArray TornCard() { return BigCard('N').left(kFirstPage) + BigCard('b').mid(kFirstPage); }

QByteArray Encoded(const QString &path) { return QFile::encodeName(path); }

// The archive's last write and last change, which any write moves on.
struct Times {
    timespec modified{};
    timespec changed{};
    friend bool operator==(const Times &a, const Times &b)
    {
        return a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec
               && a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
    }
};

Times TimesOf(const QString &path)
{
    struct stat status {};
    ::stat(Encoded(path).constData(), &status);
    return {status.st_mtim, status.st_ctim};
}

mode_t ModeOf(const QString &path)
{
    struct stat status {};
    return ::stat(Encoded(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString JournalBeside(const QString &archive)
{
    const QFileInfo file(archive);
    return file.dir().filePath("." + file.fileName() + ".~#giornale.tmp");
}

class RecordJournalTest : public ::testing::Test {
protected:
    // A folder of the program folder holding Prova.pro, its cards a, b, c:
    // its full path.
    QString archiveIn(const QString &name) const
    {
        EXPECT_TRUE(QDir(folder.path()).mkpath(name));
        const QString archive = folder.file(name + "/Prova.pro");
        folder.write(name + "/Prova.pro", kCards);
        return archive;
    }

    TempProgramFolder folder;
};

// Reads the three cards through a copy of the program that opens the
// archive anew.
QByteArray ReadCards(const QString &archive)
{
    RecordFile file(archive, Big);
    const QByteArray cards = file.read(3);
    file.close();
    return cards;
}

}  // namespace

// A journal left by a cut save that another account's copy may not remove,
// nor empty, nor even read never stops that copy: it opens the archive and
// reads every card (the cut card whole where it can read the journal, as
// the disk holds it where it cannot), and opening again writes nothing.
TEST_F(RecordJournalTest, AJournalACopyMayNotRemoveOrReadNeverStopsItFromOpeningAndReading)
{
    TECNODESK_STARTS_PROGRAMS();
    struct Case {
        const char *what;
        mode_t folderMode;   // of the folder holding the archive and its journal
        mode_t journalMode;  // of the journal, the superuser's
        mode_t archiveMode;
        bool readable;   // the journal, for the ordinary user
        bool emptied;    // the journal stays, emptied, as it may be written but not removed
    };
    const Case cases[] = {
        {"in a folder it may not write", 0555, 0644, 0666, true, false},
        {"in a folder it may not write, the journal writable", 0555, 0666, 0666, true, true},
        {"another account's in a folder with the sticky bit", 01777, 0644, 0666, true, false},
        {"one it may not read", 0777, 0600, 0666, false, false},
        {"one it may not read, beside an archive it may only read", 0777, 0600, 0444, false, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        const QString journal = JournalBeside(archive);
        SaveCut(archive, "record", kFirstPage);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFileInfo::exists(journal));
        const QByteArray journalBytes = ReadFile(journal);
        ASSERT_EQ(::chmod(Encoded(journal).constData(), c.journalMode), 0);
        ASSERT_EQ(::chmod(Encoded(archive).constData(), c.archiveMode), 0);
        ASSERT_EQ(::chmod(Encoded(QFileInfo(archive).path()).constData(), c.folderMode), 0);

        const QByteArray card = c.readable ? BigCard('N') : TornCard();
        {
            const OrdinaryUser user(folder.path());
            if (!user.active())
                GTEST_SKIP() << "cannot take the identity of an ordinary user";
            for (int opening = 0; opening < 2; ++opening) {
                SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
                const Times before = TimesOf(archive);
                try {
                    const QByteArray cards = ReadCards(archive);
                    EXPECT_TRUE(cards == BigCard('a') + card + BigCard('c')) << "the cards read";
                } catch (const ArchiveError &error) {
                    ADD_FAILURE() << error.what();
                }
                if (opening == 1 || !c.readable || c.archiveMode == 0444) {
                    EXPECT_TRUE(TimesOf(archive) == before) << "the archive was written again";
                }
            }
        }
        EXPECT_TRUE(ReadFile(archive) == BigCard('a') + card + BigCard('c')) << "the archive on the disk";
        ASSERT_TRUE(QFileInfo::exists(journal));
        EXPECT_EQ(QFileInfo(journal).size(), c.emptied ? 0 : journalBytes.size());
        ::chmod(Encoded(QFileInfo(archive).path()).constData(), 0777);
    }
}

// A journal is made with its archive's permission bits, whatever the umask
// of the copy that saves, so that whoever may write the archive may read
// and remove it.
TEST_F(RecordJournalTest, AJournalHasItsArchivesPermissionBits)
{
    const QString archive = archiveIn("dati");
    const QString journal = JournalBeside(archive);
    const mode_t umask = ::umask(077);
    for (const mode_t mode : {mode_t(0666), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(Encoded(archive).constData(), mode), 0);
        mode_t seen = 0;
        const RecordFile::SaveWatch previous =
            RecordFile::setSaveWatch([&](RecordFile::SaveStep step, qsizetype written) {
                if (step == RecordFile::SaveStep::Record && written == 0)
                    seen = ModeOf(journal);
            });
        RecordFile file(archive, Big);
        file.update(1, [](const QByteArray &) { return BigCard('N'); });
        file.close();
        RecordFile::setSaveWatch(previous);
        EXPECT_EQ(seen, mode);
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
    ::umask(umask);
}

// Two workstations each reach one archive through a link of their own: the
// journal of a save cut through one link lies beside the archive itself,
// so the other workstation finds the card whole, and its later save of the
// card stands when the first workstation opens the archive again.
TEST_F(RecordJournalTest, AJournalIsFoundThroughEveryLinkToItsArchive)
{
    TECNODESK_STARTS_PROGRAMS();
    const QString archive = archiveIn("dati");
    for (const char *workstation : {"uno", "due"}) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(workstation));
        ASSERT_TRUE(QFile::link(archive, folder.file(QString(workstation) + "/Prova.pro")));
    }
    const QString first = folder.file("uno/Prova.pro");
    const QString second = folder.file("due/Prova.pro");

    SaveCut(first, "record", kFirstPage);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(QFileInfo::exists(JournalBeside(archive)));
    EXPECT_FALSE(QFileInfo::exists(JournalBeside(first)));
    // The clearing of leftovers keeps it: its archive is beside it.
    Leftovers::Clear(QFileInfo(archive).path());
    Leftovers::Clear(QFileInfo(first).path());
    ASSERT_TRUE(QFileInfo::exists(JournalBeside(archive)));

    {
        RecordFile file(second, Big);
        file.seek(1);
        EXPECT_TRUE(file.read() == BigCard('N')) << "the second workstation read the card torn";
        file.update(1, [](const QByteArray &) { return BigCard('Z'); });
        file.close();
    }
    {
        RecordFile file(first, Big);
        file.seek(1);
        EXPECT_TRUE(file.read() == BigCard('Z')) << "the cut save came back over the later one";
        file.close();
    }
    EXPECT_TRUE(ReadFile(archive) == BigCard('a') + BigCard('Z') + BigCard('c'));
    EXPECT_FALSE(QFileInfo::exists(JournalBeside(archive)));
    EXPECT_FALSE(QFileInfo::exists(JournalBeside(first)));
}

// A journal mends only its own cut save: the card as the save replaced it,
// torn at a page, or mixed with the new one in pieces of 512 bytes of the
// file. A card that is anything else was written since by other means and
// stays as it is; one that is the new card whole is not written again.
// Either way the journal goes.
TEST_F(RecordJournalTest, AJournalMendsOnlyItsOwnCutSave)
{
    TECNODESK_STARTS_PROGRAMS();
    const QString archive = archiveIn("dati");
    const QString journal = JournalBeside(archive);
    SaveCut(archive, "record", kFirstPage);
    if (HasFatalFailure())
        return;
    const QByteArray journalBytes = ReadFile(journal);
    ASSERT_FALSE(journalBytes.isEmpty());

    // New and old by turns, from one multiple of 512 of the file to the next.
    QByteArray sectors;
    for (qint64 at = Big; at < 2 * Big;) {
        const qint64 end = std::min<qint64>((at / 512 + 1) * 512, 2 * Big);
        sectors += BigCard((at / 512) % 2 == 0 ? 'N' : 'b').left(end - at);
        at = end;
    }
    QByteArray priceChanged = BigCard('b');
    priceChanged.replace(100, 6, "129,90");
    QByteArray tornInsideASector = BigCard('b');
    tornInsideASector.replace(0, 100, BigCard('N').left(100));

    struct Case {
        const char *what;
        QByteArray onDisk;
        QByteArray after;
    };
    const Case cases[] = {
        {"the card the save replaced", BigCard('b'), BigCard('N')},
        {"torn at a page", TornCard(), BigCard('N')},
        {"mixed in pieces of 512 bytes", sectors, BigCard('N')},
        {"the new card", BigCard('N'), BigCard('N')},
        {"a backup put back", BigCard('k'), BigCard('k')},
        {"a save made since by a copy that did not see the journal", priceChanged, priceChanged},
        {"mixed inside a piece of 512 bytes", tornInsideASector, tornInsideASector},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("dati/Prova.pro", BigCard('a') + c.onDisk + BigCard('c'));
        folder.write("dati/" + QFileInfo(journal).fileName(), journalBytes);
        const Times before = TimesOf(archive);
        EXPECT_TRUE(ReadCards(archive) == BigCard('a') + c.after + BigCard('c')) << "the cards read";
        EXPECT_TRUE(ReadFile(archive) == BigCard('a') + c.after + BigCard('c')) << "the archive";
        if (c.after == c.onDisk) {
            EXPECT_TRUE(TimesOf(archive) == before) << "the archive was written";
        }
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
}

// Where no journal can be made, a card is still saved, in place, as it was
// before the program kept journals: a folder that takes no new file beside
// archives that may be written, and a journal in the way that the copy may
// neither remove nor read. Appends need no journal and work as ever.
TEST_F(RecordJournalTest, ACardIsSavedWhereNoJournalCanBeMade)
{
    TECNODESK_STARTS_PROGRAMS();
    struct Case {
        const char *what;
        mode_t folderMode;
        // Leaves, as the superuser, what stands in the journal's place.
        std::function<void(const QString &archive)> before;
    };
    const Case cases[] = {
        {"a folder that takes no new file", 0555, [](const QString &) {}},
        {"another account's journal in a folder with the sticky bit", 01777,
         [](const QString &archive) { SaveCut(archive, "synced", Big); }},
        {"a journal it may not read", 0777,
         [](const QString &archive) {
             SaveCut(archive, "record", kFirstPage);
             ::chmod(Encoded(JournalBeside(archive)).constData(), 0600);
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        ASSERT_EQ(::chmod(Encoded(archive).constData(), 0666), 0);
        c.before(archive);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(QFileInfo::exists(JournalBeside(archive)), c.folderMode != 0555);
        ASSERT_EQ(::chmod(Encoded(QFileInfo(archive).path()).constData(), c.folderMode), 0);
        {
            const OrdinaryUser user(folder.path());
            if (!user.active())
                GTEST_SKIP() << "cannot take the identity of an ordinary user";
            try {
                RecordFile file(archive, Big);
                EXPECT_TRUE(file.update(2, [](const QByteArray &) { return BigCard('Z'); }));
                EXPECT_EQ(file.append(BigCard('d')), 3);
                file.close();
                RecordFile again(archive, Big);
                again.seek(2);
                EXPECT_TRUE(again.read(2) == BigCard('Z') + BigCard('d')) << "the cards saved";
                again.close();
            } catch (const ArchiveError &error) {
                ADD_FAILURE() << error.what();
            }
        }
        EXPECT_TRUE(ReadFile(archive).left(Big) == BigCard('a'));
        EXPECT_TRUE(ReadFile(archive).mid(2 * Big) == BigCard('Z') + BigCard('d')) << "the archive";
        ::chmod(Encoded(QFileInfo(archive).path()).constData(), 0777);
    }
}

namespace {

// Makes the archive's own descriptor in this process refuse every write
// from now on, as a disk gone wrong does: it is put in place by one opened
// for reading only.
void RefuseWritesTo(const QString &archive)
{
    struct stat wanted {};
    ASSERT_EQ(::stat(Encoded(archive).constData(), &wanted), 0);
    const int readOnly = ::open(Encoded(archive).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(readOnly, 0);
    for (int fd = 0; fd < 1024; ++fd) {
        struct stat status {};
        if (fd != readOnly && ::fstat(fd, &status) == 0 && status.st_dev == wanted.st_dev
            && status.st_ino == wanted.st_ino && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR) {
            ASSERT_GE(::dup3(readOnly, fd, O_CLOEXEC), 0);
        }
    }
    ::close(readOnly);
}

}  // namespace

// A save whose write fails half-way and whose undoing fails too leaves its
// journal, and says so: the error carries the record the journal makes of
// the card, which the next opening of the archive finds whole. A save whose
// write fails and is undone leaves the card as it was, no journal, and no
// record to take for the stored card: under a file-size limit, as on a full
// disk, card 2's journal fits and the card itself is cut half-way.
TEST_F(RecordJournalTest, OnlyASaveWhoseUndoingFailsLeavesItsCardToTheJournal)
{
    struct Case {
        const char *what;
        qint64 record;
        rlim_t limit;  // of the file size; 0 for none
        bool refuseWrites;  // from the end of the first page of card 1 on
        std::optional<QByteArray> left;
        QByteArray afterFailure;  // the archive on the disk
    };
    const Case cases[] = {
        {"the write and its undoing fail", 1, 0, true, BigCard('N'), BigCard('a') + TornCard() + BigCard('c')},
        {"the write fails and is undone", 2, rlim_t(2 * Big + Big / 2), false, std::nullopt, kCards},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        const RecordFile::SaveWatch previous =
            RecordFile::setSaveWatch([&](RecordFile::SaveStep step, qsizetype written) {
                if (c.refuseWrites && step == RecordFile::SaveStep::Record && written == kFirstPage)
                    RefuseWritesTo(archive);
            });
        std::optional<std::optional<QByteArray>> left;
        try {
            RecordFile file(archive, Big);
            std::optional<FileSizeLimit> limit;
            if (c.limit != 0)
                limit.emplace(c.limit);
            file.update(c.record, [](const QByteArray &) { return BigCard('N'); });
            ADD_FAILURE() << "the save was told done";
        } catch (const ArchiveError &error) {
            left = error.recordLeft();
        }
        RecordFile::setSaveWatch(previous);
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(*left == c.left) << "the record the error carries";
        EXPECT_TRUE(ReadFile(archive) == c.afterFailure);
        EXPECT_EQ(QFileInfo::exists(JournalBeside(archive)), c.left.has_value());

        QByteArray cards = kCards;
        if (c.left)
            cards.replace(c.record * Big, Big, *c.left);
        EXPECT_TRUE(ReadCards(archive) == cards) << "the cards the next copy reads";
        EXPECT_TRUE(ReadFile(archive) == cards);
        EXPECT_FALSE(QFileInfo::exists(JournalBeside(archive)));
    }
}
