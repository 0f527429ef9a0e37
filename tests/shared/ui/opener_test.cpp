#include "shared/ui/Opener.h"

#include "shared/core/ProgramFolder.h"

#include "support/RecordingOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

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

// Stands in for the desktop's handlers of every scheme the program uses, so
// the real opener runs to its end and nothing is launched.
class DesktopHandlers : public QObject {
    Q_OBJECT

public:
    static constexpr const char *Schemes[] = {"file", "mailto", "http", "https"};

    DesktopHandlers()
    {
        for (const char *scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1StringView(scheme), this, "handle");
    }
    ~DesktopHandlers() override
    {
        for (const char *scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1StringView(scheme));
    }

    QList<QUrl> urls;

public slots:
    void handle(const QUrl &url) { urls.append(url); }
};

// A customer's e-mail address or an attached file's name holding quotes,
// dollar signs or backquotes stays part of the one address handed over: no
// shell ever sees it.
TEST(Opener, TargetsNeverReachAShell)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));

    DesktopHandlers desktop;
    const QString address = QStringLiteral("a\"; touch pwned1; echo \"b@example.it");
    const QString file = QStringLiteral("/tmp/$(touch pwned2)`touch pwned3`.pdf");
    TMisc::Open(QLatin1Char('"') + QStringLiteral("mailto:") + address + QLatin1Char('"'));
    TMisc::Open(QLatin1Char('"') + file + QLatin1Char('"'));
    TMisc::Open(QStringLiteral("https://example.it/\"; touch pwned4; \""));

    ASSERT_EQ(desktop.urls.size(), 3);
    EXPECT_EQ(desktop.urls[0].scheme(), "mailto");
    EXPECT_EQ(desktop.urls[0].path(), address);
    EXPECT_EQ(desktop.urls[1].toLocalFile(), file);
    for (const QUrl &url : desktop.urls) {
        const QByteArray encoded = url.toEncoded();
        EXPECT_FALSE(encoded.contains('"') || encoded.contains(' ') || encoded.contains('`')) << encoded.data();
    }
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    for (const char *name : {"pwned1", "pwned2", "pwned3", "pwned4"})
        EXPECT_FALSE(QFile::exists(QDir::temp().filePath(QLatin1StringView(name)))) << name;
    QDir::setCurrent(previous);
}

}  // namespace

#include "opener_test.moc"
