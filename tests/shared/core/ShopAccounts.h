#pragma once

#include "CutSave.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// The accounts of a shop that shares the program's folder through a group,
// as Debian makes them: each account has a group of its own (of its own
// number), and the shop's members are in the group "shop" too. The numbers
// are made up and need no entry in the account database; only root may
// take them (tests skip elsewhere).
constexpr gid_t kShop = 47000;

struct Account {
    const char *name;
    uid_t uid;
    bool inShop;
    gid_t group() const { return gid_t(uid); }
};

constexpr Account kOwner{"the archive's owner", 47001, true};
constexpr Account kMember{"a member of the shop", 47002, true};
constexpr Account kOtherMember{"another member of the shop", 47003, true};
constexpr Account kOutsider{"an account in no group of the archive", 47004, false};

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

// Runs record_file_rewriter with the arguments as the account: its groups,
// then its group, then its user are taken in the new process before the
// program starts, with the umask most accounts have.
inline CopyRun RunAs(const Account &account, const QStringList &arguments)
{
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const uid_t uid = account.uid;
    const gid_t own = account.group();
    const bool inShop = account.inShop;
    copy.setChildProcessModifier([uid, own, inShop] {
        const gid_t groups[2] = {own, kShop};
        if (::setgroups(inShop ? 2 : 1, groups) != 0 || ::setresgid(own, own, own) != 0
            || ::setresuid(uid, uid, uid) != 0)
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
