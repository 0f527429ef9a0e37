#include "shared/ui/ArchiveGuard.h"

#include "shared/core/RecordFile.h"

#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Report = ArchiveFailureReport;

const QString Expected = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

TEST(ArchiveGuard, ReportOfEachHandler)
{
    const struct {
        const char *window;
        const char *handler;
        Report report;
    } cases[] = {
        {"TfrmComputer", "cmdSalvaClick", Report::Error},
        {"TfrmComputer", "cmdPrimoClick", Report::Error},
        {"TfrmComputer", "cmdDuplicaClick", Report::Error},
        {"TfrmComputer", "cmdNuovoClick", Report::Silent},
        {"TfrmAnagrafica", "cmdUltimoClick", Report::Error},
        {"TfrmAnagrafica", "cmdEliminaClick", Report::Error},
        {"TfrmMagazzino", "cmdSalvaClick", Report::Warning},
        {"TfrmMagazzino", "cmdAvantiClick", Report::Warning},
        {"TfrmMagazzino", "cmdEliminaClick", Report::Warning},
        {"TfrmContratti", "cmdIndietroClick", Report::Error},
        {"TfrmContratti", "cmdDuplicaClick", Report::Warning},
        {"TfrmContratti", "cmdSalvaClick", Report::Warning},
        {"TfrmContratti", "cmdCancellaClick", Report::Warning},
        {"TfrmComputer", "cmdEliminaClick", Report::Silent},
        {"TfrmLavoro", "cmdNuovoClick", Report::Error},
        {"TfrmLavoro", "cmdPrimoClick", Report::Error},
        {"TfrmLavoro", "cmdSalvaClick", Report::Warning},
        {"TfrmPreventivi", "cmdPrimoClick", Report::Warning},
        {"TfrmFatture", "cmdSalvaClick", Report::Warning},
        {"TfrmRicevute", "cmdIndietroClick", Report::Error},
        {"TfrmFatture", "cmdNuovoClick", Report::Error},
        {"TfrmTrovaComputer", "btnCercaClick", Report::Notice},
        {"TfrmTrovaLavoro", "btnCercaClick", Report::Notice},
        {"TfrmTrovaContratti", "btnCercaClick", Report::Notice},
        {"TfrmImportaMagazzino", "btnCercaClick", Report::Notice},
        {"TfrmImportaPreventivi", "btnCercaClick", Report::Notice},
        {"TfrmTrovaClienti", "lstRecordsDblClick", Report::Silent},
        {"TfrmImportaMagazzino", "btnImportaClick", Report::Silent},
        {"TfrmImportaMagazzino", "btnAggiornaClick", Report::Error},
        {"TfrmImportaMagazzino", "btnNonAggiornareClick", Report::Silent},
        {"TfrmDisponibili", "FormShow", Report::Silent},
        {"TfrmExpComputer", "FormShow", Report::Silent},
        {"TfrmComputer", "cmdsalvaclick", Report::Silent},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ArchiveGuard::reportFor(QLatin1StringView(c.window), QLatin1StringView(c.handler)), c.report)
            << c.window << "." << c.handler;
    }
}

TEST(ArchiveGuard, FailureEndsTheBlockAndShowsTheMessageInTheHandlersBox)
{
    const struct {
        const char *window;
        const char *handler;
        QList<MessageKind> shown;
    } cases[] = {
        {"TfrmComputer", "cmdSalvaClick", {MessageKind::Error}},
        {"TfrmMagazzino", "cmdSalvaClick", {MessageKind::Warning}},
        {"TfrmTrovaClienti", "btnCercaClick", {MessageKind::Notice}},
        {"TfrmAnagrafica", "cmdEliminaClick", {MessageKind::Error}},
        {"TfrmContratti", "cmdCancellaClick", {MessageKind::Warning}},
        {"TfrmAnagrafica", "lstRecordsDblClick", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        ScriptedMessages messages;
        bool reachedTheEnd = false;
        const bool done = ArchiveGuard::run(QLatin1StringView(c.window), QLatin1StringView(c.handler), [&] {
            throw ArchiveError(QStringLiteral("write failed"));
            reachedTheEnd = true;
        });
        EXPECT_FALSE(done);
        EXPECT_FALSE(reachedTheEnd);
        EXPECT_EQ(messages.kinds(), c.shown);
        for (const QString &text : messages.texts())
            EXPECT_EQ(text, Expected);
    }
}

TEST(ArchiveGuard, BlockThatSucceedsShowsOnlyItsOwnMessage)
{
    ScriptedMessages messages;
    EXPECT_TRUE(ArchiveGuard::run(QStringLiteral("TfrmComputer"), QStringLiteral("cmdSalvaClick"), [] {
        Messages::information(QStringLiteral("La scheda corrente è stata inserita in archivio."));
    }));
    EXPECT_EQ(messages.kinds(), QList<MessageKind>{MessageKind::Information});
}

TEST(ArchiveGuard, DamagedPositionLabelFailsLikeTheArchive)
{
    ScriptedMessages messages;
    std::int64_t card = 0;
    EXPECT_FALSE(ArchiveGuard::run(QStringLiteral("TfrmComputer"), QStringLiteral("cmdAvantiClick"),
                                   [&] { card = ArchiveGuard::wholeNumber(QStringLiteral("1a")); }));
    EXPECT_EQ(card, 0);
    EXPECT_EQ(messages.texts(), QStringList{Expected});
}

TEST(ArchiveGuard, NumbersInText)
{
    const struct {
        const char *text;
        std::optional<std::int64_t> value;
    } whole[] = {
        {"12", 12},  {" 7 ", 7},  {"-3", -3}, {"+4", 4}, {"0", 0}, {"9223372036854775807", INT64_MAX},
        {"", {}},    {" ", {}},   {"1a", {}}, {"1 2", {}}, {"1,0", {}}, {"-", {}},
        {"9223372036854775808", {}},
    };
    for (const auto &c : whole) {
        if (c.value)
            EXPECT_EQ(ArchiveGuard::wholeNumber(QLatin1StringView(c.text)), *c.value) << c.text;
        else
            EXPECT_THROW(ArchiveGuard::wholeNumber(QLatin1StringView(c.text)), NotANumber) << c.text;
    }
    EXPECT_EQ(ArchiveGuard::number(QStringLiteral("12,5")), 12.5);
    EXPECT_THROW(ArchiveGuard::number(QStringLiteral("12.5")), NotANumber);
    EXPECT_THROW(ArchiveGuard::number(QStringLiteral("abc")), ArchiveError) << "caught by the guard";
}

// A folder in place of the archive: the file cannot be opened, even by root.
TEST(ArchiveGuard, UnreachableArchiveFile)
{
    TempProgramFolder folder;
    folder.blockWithFolder(QStringLiteral("Computer.pro"));
    ScriptedMessages messages;
    bool opened = false;
    EXPECT_FALSE(ArchiveGuard::run(QStringLiteral("TfrmComputer"), QStringLiteral("cmdSalvaClick"), [&] {
        RecordFile archive(QStringLiteral("Computer.pro"), 3954);
        opened = true;
    }));
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.kinds(), QList<MessageKind>{MessageKind::Error});
    EXPECT_EQ(messages.texts(), QStringList{Expected});
}


// The number of this process's open files that are `path`.
int openHandlesOf(const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir handles(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : handles.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (QFileInfo(handles.filePath(fd)).symLinkTarget() == wanted)
            ++count;
    }
    return count;
}

// A failure after the archive was opened, as a card read past the end of
// the file: the box is shown with the archive already closed.
TEST(ArchiveGuard, FailureInsideTheBlockLeavesTheArchiveClosed)
{
    TempProgramFolder folder;
    folder.write(QStringLiteral("Computer.pro"), QByteArray(3954, 'a'));
    const QString path = folder.file(QStringLiteral("Computer.pro"));
    ScriptedMessages messages;
    int openWhileOpen = 0;
    int openWhenTheBoxShows = -1;
    messages.onShow([&](const ScriptedMessages::Shown &) { openWhenTheBoxShows = openHandlesOf(path); });
    EXPECT_FALSE(ArchiveGuard::run(QStringLiteral("TfrmComputer"), QStringLiteral("cmdAvantiClick"), [&] {
        RecordFile archive(QStringLiteral("Computer.pro"), 3954);
        openWhileOpen = openHandlesOf(path);
        archive.seek(1);
        archive.read();
    }));
    EXPECT_EQ(openWhileOpen, 1);
    EXPECT_EQ(openWhenTheBoxShows, 0);
    EXPECT_EQ(openHandlesOf(path), 0);
    EXPECT_EQ(messages.kinds(), QList<MessageKind>{MessageKind::Error});
}

}  // namespace
