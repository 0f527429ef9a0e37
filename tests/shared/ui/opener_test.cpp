#include "shared/ui/Opener.h"

#include "shared/core/ProgramFolder.h"

#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;

TEST(Opener, UrlOfEachKindOfTarget)
{
    const struct {
        const char *what;
        const char *target;
        const char *url;  // fully encoded
    } cases[] = {
        {"web address", "https://www.example.it", "https://www.example.it"},
        {"web address without scheme", "www.example.it", "http://www.example.it"},
        {"web search as the editors build it", "\"https://www.google.com/search?q=Asus%20Zenbook%2014\"",
         "https://www.google.com/search?q=Asus%20Zenbook%2014"},
        {"web search with plain spaces", "\"https://www.google.com/search?q=Asus Zenbook\"",
         "https://www.google.com/search?q=Asus%20Zenbook"},
        {"mail link", "\"mailto:mario.rossi@example.it\"", "mailto:mario.rossi@example.it"},
        {"empty mail link opens the mail program", "\"mailto:\"", "mailto:"},
        {"mail with subject and body",
         "\"mailto:info@example.it?subject=Software Tecnodesk&body=Salve, desidererei\"",
         "mailto:info@example.it?subject=Software%20Tecnodesk&body=Salve,%20desidererei"},
        {"file with spaces in its folder", "\"/opt/Tecnodesk 2/Guida.pdf\"", "file:///opt/Tecnodesk%202/Guida.pdf"},
        {"folder", "\"/home/negozio/allegati\"", "file:///home/negozio/allegati"},
        {"accented file name", "\"/tmp/Perché.xls\"", "file:///tmp/Perch%C3%A9.xls"},
        {"nothing", "\"\"", ""},
        {"blank", "  ", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QString::fromLatin1(Opener::urlFor(QString::fromUtf8(c.target)).toEncoded()),
                  QString::fromUtf8(c.url))
            << c.what;
    }
}

// A file named without its folder, as an attachment may be typed, is the
// program's own, wherever the program was started from.
TEST(Opener, RelativePathsAreTakenInTheProgramFolder)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(program.isValid() && elsewhere.isValid());
    ProgramFolder::setPathForTesting(program.path());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    EXPECT_EQ(Opener::urlFor(QStringLiteral("\"Allegati/fattura 7.pdf\"")).toLocalFile(),
              program.path() + QStringLiteral("/Allegati/fattura 7.pdf"));
    EXPECT_EQ(Opener::urlFor(QStringLiteral("./Guida.pdf")).toLocalFile(), program.path() + QStringLiteral("/Guida.pdf"));
    EXPECT_EQ(Opener::urlFor(QStringLiteral("/srv/negozio/listino.xls")).toLocalFile(),
              QStringLiteral("/srv/negozio/listino.xls"));

    QDir::setCurrent(previous);
    ProgramFolder::setPathForTesting({});
}

TEST(Opener, RecordingDoubleKeepsTheTargetAsGiven)
{
    RecordingOpener opener;
    TMisc::Open(QStringLiteral("\"mailto:a@b.it\""));
    EXPECT_EQ(opener.targets(), QStringList{QStringLiteral("\"mailto:a@b.it\"")});
}

// A desktop whose opener, xdg-open, is a small program of the test's: it
// writes each argument it receives on a line of its own and ends with the
// status given. PATH holds only its folder while the desktop lives, so no
// real program is ever started.
class FakeDesktop {
public:
    // exitCode < 0: there is no xdg-open at all.
    explicit FakeDesktop(int exitCode) : m_path(qgetenv("PATH"))
    {
        if (exitCode >= 0) {
            QFile script(m_folder.filePath(u"xdg-open"_s));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                         + QFile::encodeName(arguments()) + "'; done\nexit " + QByteArray::number(exitCode) + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~FakeDesktop() { qputenv("PATH", m_path); }
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    // Waits until every opening has ended and been looked at.
    static bool settle()
    {
        return QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QProcess *>().isEmpty(); },
                               10000);
    }
    // The arguments xdg-open received, one per line, in order.
    QString arguments() const { return m_folder.filePath(u"arguments"_s); }
    QStringList received() const
    {
        QFile file(arguments());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

// A customer's e-mail address or an attached file's name holding quotes,
// dollar signs or backquotes stays part of the one argument handed over: no
// shell ever sees it. A desktop that opens the target says nothing.
TEST(Opener, TargetsReachTheDesktopAsOneArgumentAndNeverAShell)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    ScriptedMessages messages;
    {
        const FakeDesktop desktop(0);
        const QString address = u"a\"; touch pwned1; echo \"b@example.it"_s;
        const QString file = u"/tmp/$(touch pwned2)`touch pwned3`.pdf"_s;
        TMisc::Open(u"\"mailto:"_s + address + u'"');
        TMisc::Open(u'"' + file + u'"');
        TMisc::Open(u"https://example.it/\"; touch pwned4; \""_s);
        ASSERT_TRUE(FakeDesktop::settle());

        QStringList received = desktop.received();
        ASSERT_EQ(received.size(), 3);
        received.sort();  // the three run side by side
        EXPECT_EQ(received[0], file);
        EXPECT_EQ(received[1], u"https://example.it/%22;%20touch%20pwned4;%20%22"_s);
        EXPECT_EQ(QUrl(received[2]).scheme(), "mailto");
        EXPECT_EQ(QUrl(received[2]).path(), address);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    for (const char *name : {"pwned1", "pwned2", "pwned3", "pwned4"})
        EXPECT_FALSE(QFile::exists(QDir::temp().filePath(QLatin1StringView(name)))) << name;
    QDir::setCurrent(previous);
}

// With no xdg-open, or none of the desktop's programs for the target, the
// user is warned once, in words that name what could not be opened, or in
// the caller's own.
TEST(Opener, ATargetTheDesktopCannotOpenIsTold)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"Contratto_Assistenza_Tecnica.rtf"_s);
    const QString search = u"\"https://www.google.com/search?q=Lumina%20\""_s;
    const QString searchFailure =
        u"Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
        u"Accertarsi che la propria connessione a Internet funzioni correttamente."_s;
    const struct {
        const char *what;
        int exitCode;  // of xdg-open; -1: none
        QString target;
        QString failure;  // the caller's
        QString said;
    } cases[] = {
        {"a file, no xdg-open", -1, u'"' + file + u'"', {},
         u"Attenzione: il sistema non permette di aprire il file \""_s + file
             + u"\".\n\r\n\rAccertarsi che il file esista e che nel computer sia installato un programma in grado "
               u"di aprirlo."_s},
        {"a folder, no program for it", 3, u'"' + folder.path() + u'"', {},
         u"Attenzione: il sistema non permette di aprire la cartella \""_s + folder.path()
             + u"\".\n\r\n\rAccertarsi che la cartella esista e che nel computer sia installato un programma per "
               u"visualizzarne il contenuto."_s},
        {"a mail, the opening failed", 4, Opener::mailLink(u"mario.rossi@example.it"_s), {},
         u"Attenzione: il sistema non permette di scrivere un messaggio di posta elettronica all'indirizzo "
         u"\"mario.rossi@example.it\".\n\r\n\rAccertarsi che nel computer sia installato un programma di posta "
         u"elettronica."_s},
        {"a mail without address", 3, Opener::mailLink({}), {},
         u"Attenzione: il sistema non permette di aprire il programma di posta elettronica.\n\r\n\rAccertarsi che "
         u"nel computer sia installato un programma di posta elettronica."_s},
        {"a web address", 3, u"https://www.example.it"_s, {},
         u"Attenzione: il sistema non permette di collegarsi all'indirizzo \"https://www.example.it\".\n\r\n\r"
         u"Accertarsi che la propria connessione a Internet funzioni correttamente."_s},
        {"the web search, no xdg-open", -1, search, searchFailure, searchFailure},
        {"the web search, no browser", 3, search, searchFailure, searchFailure},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        const FakeDesktop desktop(c.exitCode);
        TMisc::Open(c.target, c.failure);
        ASSERT_TRUE(FakeDesktop::settle());
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{c.said});
        if (c.failure.isEmpty()) {
            EXPECT_EQ(Opener::failureFor(c.target), c.said);
        }
        EXPECT_EQ(desktop.received().size(), c.exitCode < 0 ? 0 : 1);
    }
}

}  // namespace

