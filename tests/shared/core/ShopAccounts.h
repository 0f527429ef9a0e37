#pragma once

#include "CutSave.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QByteArrayList>

#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The accounts of a shop that shares the program's folder through a group,
// as Debian makes them: each account has a group of its own (of its own
// number), and the shop's members are in the group "shop" too. Only root
// may take them (tests skip elsewhere). They are in the account database
// only while a KnownAccounts lives; the stranger never is: a member of the
// shop on its own workstation, which this workstation does not know.
constexpr gid_t kShop = 47000;
constexpr const char *kShopName = "tdprova-shop";

struct Account {
    const char *name;
    const char *login;  // its name in the account database; none for the stranger
    uid_t uid;
    bool inShop;
    gid_t group() const { return gid_t(uid); }
};

constexpr Account kOwner{"the archive's owner", "tdprova-owner", 47001, true};
constexpr Account kMember{"a member of the shop", "tdprova-member", 47002, true};
constexpr Account kOtherMember{"another member of the shop", "tdprova-other", 47003, true};
constexpr Account kOutsider{"an account in no group of the archive", "tdprova-outsider", 47004, false};
constexpr Account kStranger{"a member of the shop this workstation does not know", nullptr, 47009, true};
constexpr Account kRoot{"root", "root", 0, false};

// The accounts the account database knows while a KnownAccounts lives.
constexpr const Account *kKnown[] = {&kOwner, &kMember, &kOtherMember, &kOutsider};

// While it lives, the shop's accounts and groups are in the account
// database (/etc/passwd, /etc/group), as useradd would put them, so that
// the program and the system see the same groups; it takes them out again
// as it ends. The files are replaced whole (a rename), never left half
// written, and the test programs that run at once take turns through a
// lock held for the object's life. A test killed half-way leaves the
// entries behind: the next one takes them out first, as every entry of
// the shop's accounts is named "tdprova-".
class KnownAccounts {
public:
    KnownAccounts()
    {
        m_lock = ::open("/run/lock/tecnodesk-test-accounts", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0)
            return;
        m_ready = Rewrite(true);
    }
    ~KnownAccounts()
    {
        if (m_lock < 0)
            return;
        EXPECT_TRUE(Rewrite(false)) << "the shop's accounts stay in the account database";
        ::close(m_lock);
    }
    KnownAccounts(const KnownAccounts &) = delete;
    KnownAccounts &operator=(const KnownAccounts &) = delete;

    // False when the entries could not be made; the test then fails.
    bool ready() const { return m_ready; }

private:
    static constexpr char kMark[] = "tdprova-";

    // Takes the shop's entries out of both files, and puts them in again
    // where `add`: false where a file could not be rewritten, or where
    // another entry has one of the shop's numbers.
    static bool Rewrite(bool add)
    {
        QByteArray users;
        QByteArray groups;
        if (add) {
            groups += QByteArray(kShopName) + ":x:" + QByteArray::number(kShop) + ":";
            QByteArrayList members;
            for (const Account *account : kKnown) {
                const QByteArray number = QByteArray::number(account->uid);
                users += QByteArray(account->login) + ":x:" + number + ":" + number
                         + ":Tecnodesk:/nonexistent:/usr/sbin/nologin\n";
                if (account->inShop)
                    members += account->login;
            }
            groups += members.join(',') + "\n";
            for (const Account *account : kKnown)
                groups += QByteArray(account->login) + ":x:" + QByteArray::number(account->group()) + ":\n";
        }
        if (::lckpwdf() != 0)
            return false;
        const bool done = RewriteFile("/etc/passwd", users) && RewriteFile("/etc/group", groups);
        ::ulckpwdf();
        return done;
    }

    // The file without the lines of the shop's entries, then with `added`,
    // put in its place by a rename with its owner and bits.
    static bool RewriteFile(const char *path, const QByteArray &added)
    {
        QFile file(QString::fromLatin1(path));
        struct stat status {};
        if (::stat(path, &status) != 0 || !file.open(QIODevice::ReadOnly))
            return false;
        QByteArray kept;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith(kMark))
                continue;
            const QByteArrayList fields = line.split(':');
            const uint number = fields.size() > 2 ? fields[2].toUInt() : 0;
            if (number >= kShop && number < kShop + 100)
                return false;  // a real entry has the number: the test cannot take it
            kept += line + '\n';
        }
        const QByteArray next = QByteArray(path) + ".tdprova";
        const int fd = ::open(next.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray bytes = kept + added;
        const bool written = ::write(fd, bytes.constData(), bytes.size()) == bytes.size()
                             && ::fchown(fd, status.st_uid, status.st_gid) == 0
                             && ::fchmod(fd, status.st_mode & 07777) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (written && ::rename(next.constData(), path) == 0)
            return true;
        ::unlink(next.constData());
        return false;
    }

    int m_lock = -1;
    bool m_ready = false;
};

// The groups the account's processes have: those the account database
// gives it, as a login does, where it knows it; otherwise its own group,
// and the shop's for a member (as its own workstation gives them).
inline std::vector<gid_t> GroupsOf(const Account &account)
{
    if (account.login != nullptr) {
        if (const passwd *entry = ::getpwnam(account.login)) {
            int count = 64;
            std::vector<gid_t> groups(count);
            if (::getgrouplist(account.login, entry->pw_gid, groups.data(), &count) >= 0) {
                groups.resize(count);
                return groups;
            }
        }
    }
    std::vector<gid_t> groups{account.group()};
    if (account.inShop)
        groups.push_back(kShop);
    return groups;
}

// Takes the account's identity in a child process just made: its groups
// (given, as GroupsOf found them before the fork), then its group, then its
// user. Only calls a forked child of a threaded program may make. False
// where the system refused one.
inline bool BecomeInChild(uid_t uid, gid_t group, const std::vector<gid_t> &groups)
{
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(group, group, group) == 0
           && ::setresuid(uid, uid, uid) == 0;
}

// Runs `act` in a child process as the account: whether it gave true.
template <typename Act>
bool AsAccount(const Account &account, Act act)
{
    const std::vector<gid_t> groups = GroupsOf(account);
    const ChildEnd end = RunInChild([&]() -> std::vector<qint64> {
        return {BecomeInChild(account.uid, account.uid == 0 ? 0 : account.group(), groups) && act()};
    });
    return end.returned && end.told == std::vector<qint64>{1};
}

// Gives the file to the account (or to uid and group as given) with the
// bits given.
inline bool GiveTo(const QString &path, uid_t uid, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, group) == 0 && ::chmod(name.constData(), mode) == 0;
}

// What a copy of the program (record_file_rewriter) run as an account did.
struct CopyRun {
    bool finished = false;
    bool killed = false;  // it died, as the cut save kills itself
    int exitCode = -1;
    QByteArray output;
};

// Runs record_file_rewriter with the arguments as the account
// (BecomeInChild) before the program starts, with the umask most accounts
// have.
inline CopyRun RunAs(const Account &account, const QStringList &arguments)
{
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const uid_t uid = account.uid;
    const gid_t own = account.uid == 0 ? 0 : account.group();
    const std::vector<gid_t> groups = GroupsOf(account);
    copy.setChildProcessModifier([uid, own, groups] {
        if (!BecomeInChild(uid, own, groups))
            ::_exit(126);
        ::umask(022);
    });
    copy.start(RECORD_FILE_REWRITER, arguments);
    CopyRun run;
    run.finished = copy.waitForFinished(60'000);
    run.killed = copy.exitStatus() == QProcess::CrashExit;
    run.exitCode = copy.exitCode();
    run.output = copy.readAllStandardOutput();
    return run;
}

// Every card of the archive as the account's copy reads it, opening the
// archive anew.
inline QByteArray ReadAs(const Account &account, const QString &archive)
{
    const CopyRun run = RunAs(account, {archive, QString::number(Big), "read"});
    EXPECT_TRUE(run.finished && !run.killed && run.exitCode == 0) << account.name << " could not read the archive";
    return run.output;
}

// The account's copy saves the card as the letter repeated: whether it was
// told done.
inline bool SaveAs(const Account &account, const QString &archive, qint64 record, char fill)
{
    const CopyRun run = RunAs(account, {archive, QString::number(Big), "save", QString::number(record), QString(fill)});
    return run.finished && !run.killed && run.exitCode == 0;
}

// The account's copy adds a card of the letter: whether it was told done.
inline bool AppendAs(const Account &account, const QString &archive, char fill)
{
    const CopyRun run = RunAs(account, {archive, QString::number(Big), "append", QString(fill)});
    return run.finished && !run.killed && run.exitCode == 0;
}

// The account's copy saves the card as the letter repeated and is killed
// where the save reaches the step with `bytes` of it written (SaveCut).
inline void SaveCutAs(const Account &account, const QString &archive, qint64 record, char fill, const char *step,
                      qsizetype bytes)
{
    const CopyRun run = RunAs(account, {archive, QString::number(Big), "cut", QString::number(record), QString(fill),
                                        step, QString::number(bytes)});
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(run.killed) << account.name << "'s save ended before the cut";
}

// The cards, each a letter repeated, as one archive's bytes ("aNc").
inline QByteArray Cards(const char *letters)
{
    QByteArray cards;
    for (const char *letter = letters; *letter != '\0'; ++letter)
        cards += BigCard(*letter);
    return cards;
}
