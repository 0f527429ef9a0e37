#include "shared/core/ArchiveError.h"
#include "shared/core/Leftovers.h"
#include "shared/core/RecordFile.h"
#include "shared/core/WriteRights.h"
#include "support/Acls.h"
#include "support/BytesRead.h"
#include "support/FileSizeLimit.h"
#include "support/NeededTool.h"
#include "support/OrdinaryUser.h"
#include "support/TempProgramFolder.h"

#include "CutSave.h"
#include "ShopAccounts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The journal a card's save keeps beside its archive, met where it cannot
// be read or removed, through links, over an archive changed by other
// means, where none can be made, and where the save cannot be undone; left
// by accounts that may not write the archive, and shared by a shop's
// accounts through groups, bits and ACLs, with the archive's rights; and
// the judge of who may write a file, answering as the system.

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

    // The same, the folder with the bits and group given, the archive the
    // owner's and the shop's group's with the bits given; the program
    // folder open to every account. Only root can make it.
    QString shopArchiveIn(const QString &name, mode_t folderMode, mode_t archiveMode, gid_t folderGroup = 0) const
    {
        const QString archive = archiveIn(name);
        const QByteArray dir = Encoded(QFileInfo(archive).path());
        EXPECT_EQ(::chmod(Encoded(folder.path()).constData(), 0755), 0);
        EXPECT_EQ(::chown(dir.constData(), 0, folderGroup), 0);
        EXPECT_EQ(::chmod(dir.constData(), folderMode), 0);
        EXPECT_TRUE(GiveTo(archive, kOwner.uid, kShop, archiveMode));
        return archive;
    }

    TempProgramFolder folder;
};

// The tests that take the shop's accounts skip where they cannot.
#define TECNODESK_NEEDS_ROOT()                                                                     \
    do {                                                                                           \
        if (::geteuid() != 0)                                                                      \
            GTEST_SKIP() << "runs copies of the program as a shop's accounts, which only root may"; \
    } while (false)

// The tests of a shop's accounts: root runs them, with the accounts in the
// account database, so that the program and the system see the same groups.
class ShopJournalTest : public RecordJournalTest {
protected:
    void SetUp() override
    {
        TECNODESK_STARTS_PROGRAMS();
        TECNODESK_NEEDS_ROOT();
        known.emplace();
        ASSERT_TRUE(known->ready()) << "the shop's accounts could not be put in the account database";
    }

    std::optional<KnownAccounts> known;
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

// A journal is made with its archive's group (where the saving account
// may give it: root here) and permission bits, whatever the umask and the
// group of the copy that saves, so that whoever may write the archive may
// read, empty and remove it.
TEST_F(RecordJournalTest, AJournalHasItsArchivesGroupAndPermissionBits)
{
    const QString archive = archiveIn("dati");
    const QString journal = JournalBeside(archive);
    const mode_t umask = ::umask(077);
    const gid_t group = ::geteuid() == 0 ? kShop : ::getegid();
    ASSERT_EQ(::chown(Encoded(archive).constData(), uid_t(-1), group), 0);
    for (const mode_t mode : {mode_t(0666), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(Encoded(archive).constData(), mode), 0);
        struct stat seen {};
        const RecordFile::SaveWatch previous =
            RecordFile::setSaveWatch([&](RecordFile::SaveStep step, qsizetype written) {
                if (step == RecordFile::SaveStep::Record && written == 0)
                    ::stat(Encoded(journal).constData(), &seen);
            });
        RecordFile file(archive, Big);
        file.update(1, [](const QByteArray &) { return BigCard('N'); });
        file.close();
        RecordFile::setSaveWatch(previous);
        EXPECT_EQ(seen.st_mode & 07777, mode);
        EXPECT_EQ(seen.st_gid, group);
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
// file, also where cards were added after it since. A card that is anything else was written since by other means and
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
        QByteArray appended{};  // cards added since the save began
    };
    const Case cases[] = {
        {"the card the save replaced", BigCard('b'), BigCard('N')},
        {"torn at a page, a card added since", TornCard(), BigCard('N'), BigCard('d')},
        {"a backup put back, a card added since", BigCard('k'), BigCard('k'), BigCard('d')},
        {"torn at a page", TornCard(), BigCard('N')},
        {"mixed in pieces of 512 bytes", sectors, BigCard('N')},
        {"the new card", BigCard('N'), BigCard('N')},
        {"a backup put back", BigCard('k'), BigCard('k')},
        {"a save made since by a copy that did not see the journal", priceChanged, priceChanged},
        {"mixed inside a piece of 512 bytes", tornInsideASector, tornInsideASector},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("dati/Prova.pro", BigCard('a') + c.onDisk + BigCard('c') + c.appended);
        folder.write("dati/" + QFileInfo(journal).fileName(), journalBytes);
        const Times before = TimesOf(archive);
        EXPECT_TRUE(ReadCards(archive) == BigCard('a') + c.after + BigCard('c')) << "the cards read";
        EXPECT_TRUE(ReadFile(archive) == BigCard('a') + c.after + BigCard('c') + c.appended) << "the archive";
        if (c.after == c.onDisk) {
            EXPECT_TRUE(TimesOf(archive) == before) << "the archive was written";
        }
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
}

// Where no journal can be made, a card is still saved, in place, as it was
// before the program kept journals: a folder that takes no new file beside
// archives that may be written, and a journal in the way that the copy may
// neither remove nor write into. Appends need no journal and work as ever.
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
        {"another account's journal it may not write, in a folder with the sticky bit", 01777,
         [](const QString &archive) {
             SaveCut(archive, "synced", Big);
             ::chmod(Encoded(JournalBeside(archive)).constData(), 0644);
         }},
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

// Saves the card as 'N' repeated under the file-size limit (none for 0):
// nothing when the save was told done, or the record the failure's error
// carries.
std::optional<std::optional<QByteArray>> SaveUnderLimit(const QString &archive, qint64 record, rlim_t limit)
{
    try {
        RecordFile file(archive, Big);
        std::optional<FileSizeLimit> limited;
        if (limit != 0)
            limited.emplace(limit);
        file.update(record, [](const QByteArray &) { return BigCard('N'); });
        limited.reset();
        file.close();
        return std::nullopt;
    } catch (const ArchiveError &error) {
        return error.recordLeft();
    }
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
        const std::optional<std::optional<QByteArray>> left = SaveUnderLimit(archive, c.record, c.limit);
        RecordFile::setSaveWatch(previous);
        ASSERT_TRUE(left.has_value()) << "the save was told done";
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

// A journal is applied only where an account that may write the archive
// made it and no one else may have written it since: one left in the
// program's own format by an account that may only read the archive (in a
// folder with the sticky bit, or as a member of the group of an archive
// only its owner may write), or one that others could have changed, or one
// with another name for the same file, changes no card at the opening of
// the archive's owner or of a member of its group, and stays. One made by
// an account that may write the archive is still applied.
TEST_F(ShopJournalTest, OnlyAJournalMadeByAnAccountThatMayWriteTheArchiveIsApplied)
{
    struct Case {
        const char *what;
        mode_t folderMode;
        gid_t folderGroup;
        mode_t archiveMode;
        uid_t maker;  // the journal's owner and group, and its bits
        gid_t group;
        mode_t journalMode;
        bool secondLink;
        bool applied;
    };
    const Case cases[] = {
        {"an account in no group of the archive, in a folder with the sticky bit", 01777, 0, 0664, kOutsider.uid,
         kOutsider.group(), 0644, false, false},
        {"a member of the group, the archive its owner's to write", 0777, 0, 0644, kMember.uid, kShop, 0644, false,
         false},
        {"a member of the group, in a folder that gives its group to new files", 02777, kShop, 0664,
         kOutsider.uid, kShop, 0644, false, false},
        {"the archive's owner, the journal writable by all", 0777, 0, 0664, kOwner.uid, kShop, 0666, false, false},
        {"the archive's owner, the journal writable by another group", 0777, 0, 0664, kOwner.uid,
         kOutsider.group(), 0664, false, false},
        {"the archive's owner, the journal with a second name", 0777, 0, 0644, kOwner.uid, kShop, 0644, true,
         false},
        {"a member of the group, the archive writable by its group", 0777, 0, 0664, kMember.uid, kShop, 0664, false,
         true},
        {"the archive's owner", 0777, 0, 0644, kOwner.uid, kOwner.group(), 0644, false, true},
        {"root", 0777, 0, 0644, 0, 0, 0644, false, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive =
            shopArchiveIn(QStringLiteral("dati%1").arg(++n), c.folderMode, c.archiveMode, c.folderGroup);
        const QString journal = JournalBeside(archive);
        folder.write(QStringLiteral("dati%1/").arg(n) + QFileInfo(journal).fileName(),
                     RecordJournal::Encode({Big, 3 * Big, BigCard('N'), BigCard('b')}));
        ASSERT_TRUE(GiveTo(journal, c.maker, c.group, c.journalMode));
        if (c.secondLink) {
            ASSERT_EQ(::link(Encoded(journal).constData(), Encoded(folder.file("altro nome")).constData()), 0);
        }
        const QByteArray cards = c.applied ? Cards("aNc") : Cards("abc");
        EXPECT_TRUE(ReadAs(kMember, archive) == cards) << "the cards a member read";
        EXPECT_TRUE(ReadAs(kOwner, archive) == cards) << "the cards the owner read";
        EXPECT_TRUE(ReadFile(archive) == cards) << "the archive";
        EXPECT_EQ(QFileInfo::exists(journal), !c.applied);
        if (c.secondLink)
            QFile::remove(folder.file("altro nome"));
    }
}

namespace {

// The bytes a copy reads to open the archive and read card 1.
qint64 BytesToReadACard(const QString &archive)
{
    const qint64 before = BytesRead();
    RecordFile file(archive, Big);
    file.seek(1);
    EXPECT_TRUE(file.read() == BigCard('b'));
    file.close();
    return BytesRead() - before;
}

}  // namespace

// A file at the journal's name longer than any journal of the archive is
// not read, whoever made it: opening the archive and reading a card read
// no more than without it, and the file stays as it was.
TEST_F(RecordJournalTest, AFileLongerThanAJournalAtItsNameCostsNothingToRead)
{
    const QString archive = archiveIn("dati");
    ::chmod(Encoded(QFileInfo(archive).path()).constData(), 01777);
    const qint64 alone = BytesToReadACard(archive);
    const QString journal = JournalBeside(archive);
    for (const uid_t maker : {kOutsider.uid, uid_t(0)}) {
        SCOPED_TRACE(maker == 0 ? "root's" : "an outsider's");
        {
            QFile file(journal);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("TDJ2");
            ASSERT_TRUE(file.resize(qint64(1) << 26));
        }
        if (::geteuid() == 0) {
            ASSERT_TRUE(GiveTo(journal, maker, maker, 0444));
        }
        // The count is read from a file whose numbers grow a digit now and
        // then, so a few bytes come and go; a journal's read is thousands.
        EXPECT_LE(BytesToReadACard(archive), alone + 256);
        EXPECT_TRUE(ReadFile(archive) == kCards);
        EXPECT_EQ(QFileInfo(journal).size(), qint64(1) << 26);
        QFile::remove(journal);
    }
}

// The four ways a shop sharing its folder through a group met a cut save:
// another member's save of card 1 killed at the end of its first page, in
// a folder all may write with an archive the group may write, or in a
// folder with the sticky bit. Every member reads every card whole; a later
// save of the card (back to its old text) stands at every member's next
// opening; an append keeps the mend; and a second member's own cut save in
// the sticky folder is found whole too.
TEST_F(ShopJournalTest, AShopsAccountsSharingTheFolderThroughAGroupFindEveryCardWhole)
{
    // Each member, the archive's owner among them, opens the archive and
    // reads every card; or one member saves, appends or cuts a save.
    enum class Act { EveryoneReads, Save, Append, Cut };
    struct Step {
        Act act;
        const char *cards;  // read: the cards every member reads; else the card's letter
        qint64 record = 1;
    };
    struct Case {
        const char *what;
        mode_t folderMode;
        mode_t archiveMode;
        std::vector<Step> steps;
    };
    const std::vector<Step> laterSave = {{Act::EveryoneReads, "aNc"}, {Act::Save, "b"}, {Act::EveryoneReads, "abc"}};
    const Case cases[] = {
        {"a later save, in a folder all may write", 0777, 0660, laterSave},
        {"a later save, in a folder with the sticky bit", 01777, 0664, laterSave},
        {"an append, in a folder all may write", 0777, 0660, {{Act::Append, "d"}, {Act::EveryoneReads, "aNcd"}}},
        {"a second member's save cut, in a folder with the sticky bit", 01777, 0664,
         {{Act::EveryoneReads, "aNc"}, {Act::Cut, "Z", 2}, {Act::EveryoneReads, "aNZ"}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = shopArchiveIn(QStringLiteral("dati%1").arg(++n), c.folderMode, c.archiveMode);
        SaveCutAs(kOtherMember, archive, 1, 'N', "record", kFirstPage);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ReadFile(archive) == BigCard('a') + TornCard() + BigCard('c')) << "the cut fell elsewhere";
        for (const Step &step : c.steps) {
            SCOPED_TRACE(testing::Message() << "step " << int(step.act) << " " << step.cards);
            switch (step.act) {
            case Act::EveryoneReads:
                for (const Account *member : {&kMember, &kOwner, &kOtherMember}) {
                    EXPECT_TRUE(ReadAs(*member, archive) == Cards(step.cards)) << "the cards " << member->name << " read";
                }
                break;
            case Act::Save:
                EXPECT_TRUE(SaveAs(kMember, archive, step.record, step.cards[0])) << "the save failed";
                break;
            case Act::Append:
                EXPECT_TRUE(AppendAs(kMember, archive, step.cards[0])) << "the append failed";
                break;
            case Act::Cut:
                // At the end of the first page of the file inside the card.
                SaveCutAs(kMember, archive, step.record, step.cards[0], "record",
                          (step.record * Big / 4096 + 1) * 4096 - step.record * Big);
                if (HasFatalFailure())
                    return;
                break;
            }
        }
    }
}

namespace {

// While it lives, the gate given stands before the archive's and the
// journal's syncs and the journal's removals.
class DiskGated {
public:
    explicit DiskGated(RecordFile::DiskGate gate) : m_previous(RecordFile::setDiskGate(std::move(gate))) {}
    ~DiskGated() { RecordFile::setDiskGate(m_previous); }
    DiskGated(const DiskGated &) = delete;
    DiskGated &operator=(const DiskGated &) = delete;

private:
    RecordFile::DiskGate m_previous;
};

using Call = RecordFile::DiskCall;

}  // namespace

// A save killed after writing its card and before syncing the archive left
// the card whole in the system's memory only: the next copy to open the
// archive syncs it before the journal goes, as it does after mending a
// torn card. A journal whose card was written since by other means goes
// without a sync.
TEST_F(RecordJournalTest, AJournalGoesOnlyOnceTheArchiveIsSynced)
{
    TECNODESK_STARTS_PROGRAMS();
    struct Case {
        const char *what;
        const char *step;  // where the save is killed
        qsizetype bytes;
        QByteArray putBack;  // card 1 as written since by other means, if it was
        QByteArray card;     // card 1 the next copy finds
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"killed before the archive's sync", "sync", 0, {}, BigCard('N'),
         {Call::ArchiveSync, Call::JournalRemoval}},
        {"killed at the card's first page", "record", kFirstPage, {}, BigCard('N'),
         {Call::ArchiveSync, Call::JournalRemoval}},
        {"killed before the archive's sync, a backup put back since", "sync", 0, BigCard('k'), BigCard('k'),
         {Call::JournalRemoval}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        SaveCut(archive, c.step, c.bytes);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFileInfo::exists(JournalBeside(archive)));
        if (!c.putBack.isNull())
            folder.write(QStringLiteral("dati%1/Prova.pro").arg(n), BigCard('a') + c.putBack + BigCard('c'));
        std::vector<Call> calls;
        {
            const DiskGated gate([&calls](Call call) {
                calls.push_back(call);
                return 0;
            });
            RecordFile file(archive, Big);
            file.close();
        }
        EXPECT_TRUE(calls == c.calls) << "the calls, in order";
        EXPECT_TRUE(ReadFile(archive) == BigCard('a') + c.card + BigCard('c'));
        EXPECT_FALSE(QFileInfo::exists(JournalBeside(archive)));
    }
}

// In a folder that takes new files but removes none, a save's own journal
// is emptied through the descriptor the save holds, so it never outlives
// the save's word: a save that failed (under a file-size limit, as on a
// full disk) and was undone is not made at the next opening, and a save
// told done is not made again at the next opening over the card put back
// since (a backup, a copy of the program that keeps no journal).
TEST_F(RecordJournalTest, ASavesJournalThatCannotBeRemovedIsEmptiedBeforeTheSaveEnds)
{
    struct Case {
        const char *what;
        qint64 record;
        rlim_t limit;   // of the file size; 0 for none
        bool putBack;   // the cards a, b, c put back after the save
    };
    const Case cases[] = {
        {"a save that failed and was undone", 2, rlim_t(2 * Big + Big / 2), false},
        {"a save told done, its card put back since", 1, 0, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        const QString journal = JournalBeside(archive);
        const DiskGated gate([](Call call) { return call == Call::JournalRemoval ? EPERM : 0; });
        const std::optional<std::optional<QByteArray>> failed = SaveUnderLimit(archive, c.record, c.limit);
        EXPECT_EQ(!failed.has_value(), c.limit == 0) << "the save was told otherwise";
        if (failed) {
            EXPECT_FALSE(failed->has_value()) << "the failed save left its card to the journal";
        }
        ASSERT_TRUE(QFileInfo::exists(journal)) << "the journal was removed all the same";
        EXPECT_EQ(QFileInfo(journal).size(), 0) << "the journal outlived its save";
        if (c.putBack)
            folder.write(QStringLiteral("dati%1/Prova.pro").arg(n), kCards);
        EXPECT_TRUE(ReadCards(archive) == kCards) << "the cards the next copy reads";
        EXPECT_TRUE(ReadFile(archive) == kCards) << "the archive";
    }
}

// A journal made, or an emptied one written into, whose write or sync is
// refused fails the save: the card stays as it was, the journal is taken
// away (removed, or emptied where it cannot be removed), and the card is
// not saved in place as where no journal could be made.
TEST_F(RecordJournalTest, AJournalWhoseWriteOrSyncIsRefusedFailsTheSave)
{
    struct Case {
        const char *what;
        std::function<int(Call)> gate;
        bool emptiedJournalInTheWay;  // an empty journal of the archive that cannot be removed
        bool journalStays;            // emptied
    };
    const Case cases[] = {
        {"a journal made, its sync refused", [](Call call) { return call == Call::JournalSync ? EACCES : 0; },
         false, false},
        {"a journal made, its sync failing", [](Call call) { return call == Call::JournalSync ? EIO : 0; },
         false, false},
        {"an emptied journal written into, its sync refused",
         [](Call call) { return call == Call::JournalSync || call == Call::JournalRemoval ? EPERM : 0; }, true,
         true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = archiveIn(QStringLiteral("dati%1").arg(++n));
        const QString journal = JournalBeside(archive);
        if (c.emptiedJournalInTheWay)
            folder.write(QStringLiteral("dati%1/").arg(n) + QFileInfo(journal).fileName(), {});
        const DiskGated gate(c.gate);
        RecordFile file(archive, Big);
        EXPECT_THROW(file.update(1, [](const QByteArray &) { return BigCard('N'); }), ArchiveError);
        EXPECT_TRUE(ReadFile(archive) == kCards) << "the card was saved all the same";
        EXPECT_EQ(QFileInfo::exists(journal), c.journalStays);
        EXPECT_EQ(QFileInfo(journal).size(), 0);
    }
}

namespace {

// What the system lets the account do with the file: whether it may open
// it with `flags` (O_RDONLY, O_WRONLY) or, for a folder, make a file in it.
bool SystemLets(const Account &account, const QString &path, int flags)
{
    const QByteArray name = Encoded(path);
    return AsAccount(account, [&name, flags] {
        if (flags == O_DIRECTORY)
            return ::access(name.constData(), W_OK | X_OK) == 0;
        const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC);
        return fd >= 0 && ::close(fd) == 0;
    });
}

// What the program's judge says of the account's writing the file, or, for
// a folder (O_DIRECTORY), making a file in it.
bool JudgeLets(const Account &account, const QString &path, int flags)
{
    const std::optional<WriteRights::Rights> rights = WriteRights::OfPath(Encoded(path));
    EXPECT_TRUE(rights.has_value()) << "the rights of " << path.toStdString();
    const unsigned wanted = flags == O_DIRECTORY ? WriteRights::Write | WriteRights::Search : WriteRights::Write;
    return rights && WriteRights::Grants(*rights, WriteRights::AccountOf(account.uid), wanted);
}

// The account database's accounts and root, each as the system and the
// program's judge see it: the judge says of writing the archive and of
// making a file in its folder what the system says.
void ExpectTheJudgeAnswersAsTheSystem(const QString &archive)
{
    const QString folderPath = QFileInfo(archive).path();
    std::vector<const Account *> accounts(std::begin(kKnown), std::end(kKnown));
    accounts.push_back(&kRoot);
    for (const Account *account : accounts) {
        EXPECT_EQ(JudgeLets(*account, archive, O_WRONLY), SystemLets(*account, archive, O_WRONLY))
            << "writing the archive, for " << account->name;
        EXPECT_EQ(JudgeLets(*account, folderPath, O_DIRECTORY), SystemLets(*account, folderPath, O_DIRECTORY))
            << "making a file in the folder, for " << account->name;
    }
}

// The system lets every account the account database knows read and write
// the journal as it lets it read and write the archive.
void ExpectTheSameRights(const QString &journal, const QString &archive)
{
    for (const Account *account : kKnown) {
        for (const int flags : {O_RDONLY, O_WRONLY}) {
            EXPECT_EQ(SystemLets(*account, journal, flags), SystemLets(*account, archive, flags))
                << "the journal's rights, for " << account->name << (flags == O_RDONLY ? " reading" : " writing");
        }
    }
}

// What one of the shop's accounts leaves at the journal's name of card 1.
enum class Left {
    CutSave,    // its own save of the card as 'N', killed at the end of the card's first page
    Planted,    // a journal of the card as 'N' in the program's format, written there by hand
    RenamedIn,  // the same, made in a drop folder of the shop's group and renamed to the journal's name
};

// A folder of the program folder and the archive in it, the archive's
// owner's.
struct Place {
    // The folder: its owner, group and bits, its ACL and the ACL it gives
    // new files, where it has them.
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    const char *folderAcl;
    const char *folderDefault;
    // The archive: its group, bits and ACL.
    gid_t group;
    mode_t mode;
    const char *acl;
};

// A folder a shop shares, the archive in it, and what one account leaves
// at the journal's name.
struct Sharing {
    const char *what;
    Place place;
    const Account *leftBy;
    Left left;
    // Those who then open the archive first, each meeting the journal anew.
    std::vector<const Account *> readers;
    bool whole;  // whether they read the card as 'N' (else as the disk holds it)
    const Account *laterSaver;  // saves the card as 'Z', which every reader then reads
};

}  // namespace

class SharedFolderJournalTest : public ShopJournalTest {
protected:
    // Makes folder "datiN" and the archive in it as the place says, the
    // program folder open to all: the archive's path.
    void make(const Place &place, int n, QString &archive)
    {
        archive = archiveIn(QStringLiteral("dati%1").arg(n));
        const QString dir = QFileInfo(archive).path();
        ASSERT_EQ(::chmod(Encoded(folder.path()).constData(), 0755), 0);
        ASSERT_TRUE(GiveTo(dir, place.folderOwner, place.folderGroup, place.folderMode));
        ASSERT_TRUE(place.folderAcl == nullptr || Acls::Set(dir, place.folderAcl));
        ASSERT_TRUE(place.folderDefault == nullptr || Acls::Set(dir, place.folderDefault, ACL_TYPE_DEFAULT));
        ASSERT_TRUE(GiveTo(archive, kOwner.uid, place.group, place.mode));
        ASSERT_TRUE(place.acl == nullptr || Acls::Set(archive, place.acl));
    }

    // The judge answers as the system for each place, where every account
    // may search the folder, so that the system's answer of the file's is
    // the file's own.
    void judgeAsTheSystem(const std::vector<std::pair<const char *, Place>> &places)
    {
        int n = 0;
        for (const auto &[what, place] : places) {
            SCOPED_TRACE(what);
            QString archive;
            make(place, ++n, archive);
            if (HasFatalFailure())
                return;
            ExpectTheJudgeAnswersAsTheSystem(archive);
        }
    }

    // Each case in a folder of its own, until one fails fatally.
    void meetEach(const std::vector<Sharing> &cases)
    {
        int n = 0;
        for (const Sharing &c : cases) {
            meet(c, ++n);
            if (HasFatalFailure())
                return;
        }
    }

    // The shop meets what the account left at the journal's name: each
    // reader reads the card whole or as it stood, as the case says, a
    // journal not taken changes nothing and stays, and a later save stands.
    void meet(const Sharing &c, int n)
    {
        SCOPED_TRACE(c.what);
        QString archive;
        make(c.place, n, archive);
        if (HasFatalFailure())
            return;
        const QString journal = JournalBeside(archive);
        ExpectTheJudgeAnswersAsTheSystem(archive);

        const QByteArray planted = RecordJournal::Encode({Big, 3 * Big, BigCard('N'), BigCard('b')});
        const QString drop = folder.file(QStringLiteral("deposito%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(drop));
        ASSERT_TRUE(GiveTo(drop, 0, kShop, 02777));
        for (const Account *reader : c.readers) {
            SCOPED_TRACE(reader->name);
            folder.write(QStringLiteral("dati%1/Prova.pro").arg(n), kCards);
            QFile::remove(journal);
            if (c.left == Left::CutSave) {
                SaveCutAs(*c.leftBy, archive, 1, 'N', "record", kFirstPage);
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(ReadFile(archive) == BigCard('a') + TornCard() + BigCard('c')) << "the cut fell elsewhere";
                ExpectTheSameRights(journal, archive);
            } else {
                const QByteArray made = Encoded(c.left == Left::Planted ? journal : drop + "/giornale");
                const QByteArray name = Encoded(journal);
                ASSERT_TRUE(AsAccount(*c.leftBy, [&] {
                    const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    return fd >= 0 && ::write(fd, planted.constData(), planted.size()) == planted.size()
                           && ::fchmod(fd, 0664) == 0 && ::close(fd) == 0
                           && ::rename(made.constData(), name.constData()) == 0;
                })) << c.leftBy->name << " could not leave a journal";
            }
            const QByteArray card = c.whole ? BigCard('N') : c.left == Left::CutSave ? TornCard() : BigCard('b');
            EXPECT_TRUE(ReadAs(*reader, archive) == BigCard('a') + card + BigCard('c')) << "the cards read";
            if (c.left != Left::CutSave) {
                EXPECT_TRUE(ReadFile(journal) == planted) << "the journal left was not left as it was";
            }
        }
        EXPECT_TRUE(SaveAs(*c.laterSaver, archive, 1, 'Z')) << c.laterSaver->name << "'s later save failed";
        for (const Account *reader : c.readers) {
            EXPECT_TRUE(ReadAs(*reader, archive) == Cards("aZc")) << "the cards " << reader->name << " read later";
        }
        EXPECT_TRUE(ReadFile(archive) == Cards("aZc")) << "the archive";
    }
};

// A shop sharing a folder through its groups and the bits: a save cut by a
// member in a sticky folder of the shop's group, by root in an account's
// own folder, or by a member of the shop this workstation's account
// database does not know in a folder that gives the shop's group to new
// files (where only the archive's writers may make a file), is read whole
// by the others. The same stranger's journal in a folder all may write is
// no one's known to write the archive, and the card reads as the disk
// holds it. A journal an outsider makes in a drop folder of the shop's
// group, so that it has that group, and renames beside the archive,
// changes nothing. Each time a later save stands.
TEST_F(SharedFolderJournalTest, ACutSaveIsReadWholeWhereTheFolderIsSharedThroughGroupsAndBits)
{
    const uid_t owner = kOwner.uid;
    const gid_t own = kOwner.group();
    const std::vector<Sharing> cases = {
        {"a sticky folder of the shop's group", {0, kShop, 01770, nullptr, nullptr, kShop, 0660, nullptr},
         &kOtherMember, Left::CutSave, {&kMember, &kOwner}, true, &kMember},
        {"root's save in the archive's owner's own folder", {owner, own, 0700, nullptr, nullptr, own, 0600, nullptr},
         &kRoot, Left::CutSave, {&kOwner}, true, &kOwner},
        {"a saver the account database does not know, in a folder giving the shop's group to new files",
         {0, kShop, 02775, nullptr, nullptr, kShop, 0664, nullptr}, &kStranger, Left::CutSave, {&kMember, &kOwner},
         true, &kMember},
        {"a saver the account database does not know, in a sticky folder all may write",
         {0, 0, 01777, nullptr, nullptr, kShop, 0664, nullptr}, &kStranger, Left::CutSave, {&kMember, &kOwner},
         false, &kMember},
        {"an outsider's journal renamed in from a drop folder of the shop's group",
         {0, 0, 01777, nullptr, nullptr, kShop, 0664, nullptr}, &kOutsider, Left::RenamedIn, {&kOwner, &kMember},
         false, &kMember},
    };
    meetEach(cases);
}

// A shop sharing a folder through ACLs: a member's save cut in a folder
// the shop's group may write by an ACL (also given to new files), or an
// account's in a folder whose owner's ACL names it, is read whole by the
// others; a journal left by hand by a member of a group the ACL lets only
// read the archive changes nothing. Each time a later save stands.
TEST_F(SharedFolderJournalTest, ACutSaveIsReadWholeWhereTheFolderIsSharedThroughAcls)
{
    if (!Acls::KeptAt(folder.path()))
        GTEST_SKIP() << "the test folder's disk keeps no ACLs";
    const uid_t owner = kOwner.uid;
    const gid_t own = kOwner.group();
    const char *const toTheShop = "u::rwx,g::---,g:47000:rwx,m::rwx,o::---";
    const char *const toAnAccount = "u::rwx,u:47003:rwx,g::---,m::rwx,o::---";
    const std::vector<Sharing> cases = {
        {"an ACL to the shop's group",
         {owner, own, 0770, toTheShop, toTheShop, own, 0660, "u::rw-,g::---,g:47000:rw-,m::rw-,o::---"},
         &kOtherMember, Left::CutSave, {&kMember, &kOwner}, true, &kMember},
        {"an ACL to one account",
         {owner, own, 0700, toAnAccount, toAnAccount, own, 0600, "u::rw-,u:47003:rw-,g::---,m::rw-,o::---"},
         &kOtherMember, Left::CutSave, {&kOwner}, true, &kOwner},
        {"an ACL that lets the shop's group only read the archive",
         {owner, own, 0770, toTheShop, toTheShop, own, 0640, "u::rw-,g::---,g:47000:r--,m::r--,o::---"}, &kMember,
         Left::Planted, {&kOwner, &kOtherMember}, false, &kOwner},
    };
    meetEach(cases);
}

// Who may write a file, and make one in its folder, as the program's judge
// says it, is what the system says for every account the account database
// knows and for root, by the bits alone: a file of an account's own, of a
// group, writable by all but its group, by all; a folder of the shop's
// group, one that gives that group to new files, a sticky one open to all.
TEST_F(SharedFolderJournalTest, TheJudgeOfWhoMayWriteAFileAnswersAsTheSystemByTheBits)
{
    judgeAsTheSystem({
        {"its owner's alone", {0, kShop, 0771, nullptr, nullptr, kOwner.group(), 0600, nullptr}},
        {"its group's", {0, kShop, 02775, nullptr, nullptr, kShop, 0660, nullptr}},
        {"all but its group's", {0, kShop, 01777, nullptr, nullptr, kShop, 0646, nullptr}},
        {"all's", {0, kShop, 0757, nullptr, nullptr, kOwner.group(), 0666, nullptr}},
    });
}

// The same through ACLs: to a group, to an account, held back by the mask,
// naming a member of the file's group without writing, denying a group
// that all others may write; the folder's own naming a group or an
// account, or held back by its mask.
TEST_F(SharedFolderJournalTest, TheJudgeOfWhoMayWriteAFileAnswersAsTheSystemByAcls)
{
    if (!Acls::KeptAt(folder.path()))
        GTEST_SKIP() << "the test folder's disk keeps no ACLs";
    const gid_t own = kOwner.group();
    judgeAsTheSystem({
        {"an ACL to a group",
         {0, kShop, 0771, "u::rwx,g::---,g:47000:rwx,m::rwx,o::--x", nullptr, own, 0660,
          "u::rw-,g::r--,g:47000:rw-,m::rw-,o::r--"}},
        {"an ACL to an account",
         {0, kShop, 0701, "u::rwx,u:47004:rwx,g::--x,m::rwx,o::--x", nullptr, own, 0600,
          "u::rw-,u:47004:rw-,g::---,m::rw-,o::---"}},
        {"an ACL held back by its mask",
         {0, kShop, 0770, "u::rwx,u:47004:rwx,g::rwx,m::r-x,o::rwx", nullptr, kShop, 0660,
          "u::rw-,u:47004:rw-,g::rw-,m::r--,o::rw-"}},
        {"an ACL naming a member of the file's group without writing",
         {0, kShop, 0771, "u::rwx,u:47002:r-x,g::rwx,m::rwx,o::--x", nullptr, kShop, 0660,
          "u::rw-,u:47002:r--,g::rw-,m::rw-,o::---"}},
        {"an ACL denying a group that all others may write",
         {0, kShop, 0777, "u::rwx,g::rwx,g:47000:r-x,m::rwx,o::rwx", nullptr, own, 0666,
          "u::rw-,g::rw-,g:47000:r--,m::rw-,o::rw-"}},
    });
}

// A journal grants every account what its archive grants it, whoever
// saves and whatever the folder gives new files by its default ACL: saved
// by a member of a group the archive's ACL names, by an account it names,
// by a member through the archive's group and bits, by the archive's owner
// where the ACL's mask holds entries back, and by root.
TEST_F(SharedFolderJournalTest, AJournalGrantsEveryAccountWhatItsArchiveGrants)
{
    if (!Acls::KeptAt(folder.path()))
        GTEST_SKIP() << "the test folder's disk keeps no ACLs";
    struct Case {
        const char *what;
        Place place;  // the folder open to all, but for what it gives new files
        const Account *saver;
    };
    const char *const none = "u::rwx,g::---,o::---";
    const gid_t own = kOwner.group();
    const Case cases[] = {
        {"a member of a group the ACL names",
         {0, 0, 0777, nullptr, none, own, 0660, "u::rw-,g::---,g:47000:rw-,m::rw-,o::---"}, &kOtherMember},
        {"an account the ACL names",
         {0, 0, 0777, nullptr, "u::rwx,g::rwx,g:47004:rwx,m::rwx,o::rwx", own, 0640,
          "u::rw-,u:47003:rw-,u:47002:r--,g::r--,m::rw-,o::---"},
         &kOtherMember},
        {"an account the ACL names, in no group of the archive",
         {0, 0, 0777, nullptr, none, kShop, 0664, "u::rw-,u:47004:rw-,g::r--,m::rw-,o::r--"}, &kOutsider},
        {"a member through the archive's group and bits", {0, 0, 0777, nullptr, none, kShop, 0660, nullptr},
         &kMember},
        {"the archive's owner, the mask holding entries back",
         {0, 0, 0777, nullptr, none, kShop, 0664, "u::rw-,g::rw-,u:47004:rw-,m::r--,o::r--"}, &kOwner},
        {"root", {0, 0, 0777, nullptr, none, kShop, 0640, "u::rw-,u:47004:r--,g::r--,m::r--,o::---"}, &kRoot},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString archive;
        make(c.place, ++n, archive);
        if (HasFatalFailure())
            return;
        SaveCutAs(*c.saver, archive, 1, 'N', "record", kFirstPage);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFileInfo::exists(JournalBeside(archive)));
        ExpectTheSameRights(JournalBeside(archive), archive);
    }
}
