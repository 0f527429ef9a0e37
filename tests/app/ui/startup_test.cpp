#include "app/ui/Avvio.h"
#include "app/ui/CambiaPassword.h"
#include "app/ui/Password.h"
#include "app/ui/Startup.h"
#include "computers/ui/Computer.h"
#include "contracts/ui/Contratti.h"
#include "customers/ui/Anagrafica.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"
#include "statistics/ui/MenuStats.h"
#include "statistics/ui/Statistiche.h"
#include "statistics/ui/StatisticheRic.h"
#include "warehouse/ui/Magazzino.h"
#include "warehouse/ui/MenuRiepilogo.h"
#include "worksheets/ui/Lavoro.h"

#include "shared/core/Crypt.h"
#include "shared/core/PasswordFile.h"
#include "support/AnotherCopysLock.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"
#include "support/VisibleGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

void showOnly(const QString &name)
{
    for (GlobalWindow *window : Forms::globals())
        window->hide();
    Forms::global(name)->showWindow();
}

// Clicks a button, or a picture used as a button, as the user would.
void click(const QString &window, const QString &control)
{
    QWidget *widget = Forms::control(window, control);
    ASSERT_NE(widget, nullptr) << qPrintable(window + "." + control);
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton);
}

// Types the first-access password into the login window and presses OK.
void logIn()
{
    Forms::control<QLineEdit>(u"frmPassword", QStringLiteral("txtPassword"))
        ->setText(QStringLiteral("lampadinerosso"));
    click("frmPassword", "cmdOK");
}

QLabel *memoryOf(const QString &window)
{
    return Forms::control<QLabel>(window, QStringLiteral("lblMemory"));
}

// A program folder holding the first-access password file; message boxes
// are recorded, not shown.
class StartupTest : public ::testing::Test {
protected:
    StartupTest()
    {
        EXPECT_TRUE(PasswordFile::write(TCrypt::Encripta(QStringLiteral("LAMPADINEROSSO"))));
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    std::unique_ptr<Startup> startup = std::make_unique<Startup>();
};

TEST_F(StartupTest, CreatesTheFifteenGlobalWindowsInOrderAndShowsOnlyTheLogin)
{
    const QStringList order = {
        "frmPassword", "frmAvvio",       "frmCambiaPassword", "frmComputer",
        "frmMagazzino", "frmMenuRiepilogo", "frmAnagrafica",  "frmPreventivi",
        "frmFatture",  "frmRicevute",    "frmMenuStats",      "frmStatistiche",
        "frmStatisticheRic", "frmLavoro", "frmContratti",
    };
    QStringList created;
    for (GlobalWindow *window : Forms::globals()) {
        created << window->objectName();
        EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), "T" + window->objectName());
        EXPECT_TRUE(window->isWindow());
    }
    EXPECT_EQ(created, order);

    const std::vector<std::pair<const char *, GlobalWindow *>> typed = {
        {"frmPassword", frmPassword},       {"frmAvvio", frmAvvio},
        {"frmCambiaPassword", frmCambiaPassword}, {"frmComputer", frmComputer},
        {"frmMagazzino", frmMagazzino},     {"frmMenuRiepilogo", frmMenuRiepilogo},
        {"frmAnagrafica", frmAnagrafica},   {"frmPreventivi", frmPreventivi},
        {"frmFatture", frmFatture},         {"frmRicevute", frmRicevute},
        {"frmMenuStats", frmMenuStats},     {"frmStatistiche", frmStatistiche},
        {"frmStatisticheRic", frmStatisticheRic}, {"frmLavoro", frmLavoro},
        {"frmContratti", frmContratti},
    };
    for (const auto &[name, window] : typed)
        EXPECT_EQ(Forms::global(QString::fromLatin1(name)), window) << name;

    EXPECT_TRUE(VisibleGlobals().isEmpty());
    startup->showLoginWindow();
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmPassword"});
    EXPECT_EQ(frmPassword->windowTitle(), " Tecnodesk - Lampadinerosso");
}

TEST_F(StartupTest, TheEndDestroysEveryGlobalWindow)
{
    QPointer<GlobalWindow> login = frmPassword;
    startup.reset();

    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(frmPassword, nullptr);
    EXPECT_EQ(frmContratti, nullptr);
    EXPECT_TRUE(Forms::globals().isEmpty());
}

// The start removes what a save cut short left in the program folder, not
// what another copy is still saving, nor a technician's own copy that only
// looks like it (the rules of it are the leftovers' own tests').
TEST_F(StartupTest, TheStartClearsWhatCutSavesLeft)
{
    startup.reset();
    folder.write(".Tecnodesk.ini.~#k3v9q2x1.tmp", "[Avvio]");
    folder.write(".Logo.bmp.~#00aa11bb.old", "BM");
    folder.write(".Computer.xls.~#abcdefgh.tmp", "<html>");
    folder.write(".Tecnodesk.ini.20261201.old", "[Avvio]");
    const AnotherCopysLock saving(folder.file(".Computer.xls.~#abcdefgh.tmp"));

    startup = std::make_unique<Startup>();
    EXPECT_FALSE(folder.exists(".Tecnodesk.ini.~#k3v9q2x1.tmp"));
    EXPECT_FALSE(folder.exists(".Logo.bmp.~#00aa11bb.old"));
    EXPECT_TRUE(folder.exists(".Computer.xls.~#abcdefgh.tmp"));
    EXPECT_TRUE(folder.exists(".Tecnodesk.ini.20261201.old"));
    EXPECT_TRUE(folder.exists("unins000.dll"));
}

// The hand-overs between the global windows: from the window shown, an
// event leaves exactly these windows visible, every other one hidden.
// Every entry of the start menu, and of the statistics menu, opens the
// working window of its class: one with the controls of its own work.
TEST_F(StartupTest, EveryMenuEntryOpensItsWorkingWindow)
{
    struct Entry {
        const char *menu;
        const char *picture;
        const char *window;
        const char *windowClass;
        const char *ownControl;
    };
    const Entry entries[] = {
        {"frmAvvio", "imgComputer", "frmComputer", "TfrmComputer", "cmdDisponibili"},
        {"frmAvvio", "imgClienti", "frmAnagrafica", "TfrmAnagrafica", "txtCodFisc"},
        {"frmAvvio", "imgMagazzino", "frmMagazzino", "TfrmMagazzino", "btnScorpora"},
        {"frmAvvio", "imgInventario", "frmMenuRiepilogo", "TfrmMenuRiepilogo", "btnVisualizza"},
        {"frmAvvio", "imgLavoro", "frmLavoro", "TfrmLavoro", "panRiparazione"},
        {"frmAvvio", "imgPreventivi", "frmPreventivi", "TfrmPreventivi", "txtQuant30"},
        {"frmAvvio", "imgFatture", "frmFatture", "TfrmFatture", "cmdImporta"},
        {"frmAvvio", "imgRicevute", "frmRicevute", "TfrmRicevute", "cmdRiepAnnuale"},
        {"frmAvvio", "imgContratti", "frmContratti", "TfrmContratti", "txtScadenza"},
        {"frmAvvio", "imgStatistiche", "frmMenuStats", "TfrmMenuStats", "btnStatsFatture"},
        {"frmMenuStats", "btnStatsFatture", "frmStatistiche", "TfrmStatistiche", "btnTorta"},
        {"frmMenuStats", "btnStatsRicevute", "frmStatisticheRic", "TfrmStatisticheRic", "btnTorta"},
    };
    startup->showLoginWindow();
    logIn();
    for (const Entry &entry : entries) {
        SCOPED_TRACE(entry.picture);
        showOnly(entry.menu);
        click(entry.menu, entry.picture);
        ASSERT_EQ(VisibleGlobals(), QStringList{entry.window});
        EXPECT_STREQ(Forms::global(QString::fromLatin1(entry.window))->metaObject()->className(), entry.windowClass);
        EXPECT_NE(Forms::control(QString::fromLatin1(entry.window), QString::fromLatin1(entry.ownControl)), nullptr);
    }
}

TEST_F(StartupTest, HandsOverBetweenTheGlobalWindows)
{
    struct Case {
        QString from;
        QString event;
        std::function<void()> act;
        QStringList shown;
    };
    const auto clickOn = [](const QString &window, const QString &button) {
        return [=] { click(window, button); };
    };
    const auto closeByTitleBar = [](const QString &window) {
        return [=] { Forms::global(window)->windowHandle()->close(); };
    };
    std::vector<Case> cases = {
        {"frmPassword", "OK with the right password", logIn, {"frmAvvio"}},
        {"frmPassword", "Cambia Password", clickOn("frmPassword", "btnCambiaPassword"),
         {"frmCambiaPassword"}},
        {"frmCambiaPassword", "Chiudi", clickOn("frmCambiaPassword", "cmdEsci"), {"frmPassword"}},
        {"frmAvvio", "Clienti", clickOn("frmAvvio", "imgClienti"), {"frmAnagrafica"}},
        {"frmAvvio", "Computer", clickOn("frmAvvio", "imgComputer"), {"frmComputer"}},
        {"frmAvvio", "Contratti", clickOn("frmAvvio", "imgContratti"), {"frmContratti"}},
        {"frmAvvio", "Magazzino", clickOn("frmAvvio", "imgMagazzino"), {"frmMagazzino"}},
        {"frmAvvio", "Inventario", clickOn("frmAvvio", "imgInventario"), {"frmMenuRiepilogo"}},
        {"frmAvvio", "Lavoro", clickOn("frmAvvio", "imgLavoro"), {"frmLavoro"}},
        {"frmAvvio", "Preventivi", clickOn("frmAvvio", "imgPreventivi"), {"frmPreventivi"}},
        {"frmAvvio", "Ricevute", clickOn("frmAvvio", "imgRicevute"), {"frmRicevute"}},
        {"frmAvvio", "Fatture", clickOn("frmAvvio", "imgFatture"), {"frmFatture"}},
        {"frmAvvio", "Statistiche", clickOn("frmAvvio", "imgStatistiche"), {"frmMenuStats"}},
        {"frmMenuStats", "fatture", clickOn("frmMenuStats", "btnStatsFatture"), {"frmStatistiche"}},
        {"frmMenuStats", "ricevute", clickOn("frmMenuStats", "btnStatsRicevute"), {"frmStatisticheRic"}},
        {"frmComputer", "title-bar close", closeByTitleBar("frmComputer"), {"frmAvvio"}},
    };
    for (const char *window : {"frmComputer", "frmAnagrafica", "frmMagazzino", "frmLavoro",
                               "frmPreventivi", "frmFatture", "frmRicevute", "frmContratti"}) {
        cases.push_back({window, "Esci", clickOn(window, "cmdEsci"), {"frmAvvio"}});
    }
    // The inventory menu's and the charts' exits are pictures.
    for (const char *window : {"frmMenuRiepilogo", "frmStatistiche", "frmStatisticheRic"})
        cases.push_back({window, "Esci", clickOn(window, "imgEsci"), {"frmAvvio"}});

    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.from + " / " + c.event));
        showOnly(c.from);
        c.act();
        EXPECT_EQ(VisibleGlobals(), c.shown);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The start menu and the application windows open maximised on their first
// showing and on every showing after, also when the user restored one to a
// smaller size before closing it; the login and the password change keep
// their own small size. Before its first showing no window has been laid
// out or handed to the window system.
TEST_F(StartupTest, TheApplicationWindowsOpenMaximisedEveryTime)
{
    const QStringList small = {"frmPassword", "frmCambiaPassword"};
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (GlobalWindow *window : Forms::globals()) {
        if (!small.contains(window->objectName())) {
            EXPECT_EQ(window->windowHandle(), nullptr) << qPrintable(window->objectName());
        }
    }
    for (GlobalWindow *window : Forms::globals()) {
        const QString name = window->objectName();
        const bool maximised = !small.contains(name);
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(qPrintable(name + " showing " + QString::number(showing)));
            showOnly(name);
            QCoreApplication::processEvents();  // the window system's new size
            EXPECT_EQ(window->windowState().testFlag(Qt::WindowMaximized), maximised);
            if (maximised)
                EXPECT_EQ(window->frameGeometry().size(), screen);
            else
                EXPECT_LT(window->width(), screen.width());

            window->showNormal();
            window->resize(320, 240);
            window->close();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(StartupTest, ClosingThePasswordChangeEmptiesAndFocusesTheLoginPassword)
{
    auto *password = Forms::control<QLineEdit>(u"frmPassword", QStringLiteral("txtPassword"));
    password->setText(QStringLiteral("segreta"));
    memoryOf("frmPassword")->setText(QStringLiteral("LAMPADINEROSSO"));
    frmPassword->showWindow();
    password->clearFocus();
    click("frmPassword", "btnCambiaPassword");

    click("frmCambiaPassword", "cmdEsci");

    EXPECT_EQ(password->text(), "");
    EXPECT_EQ(memoryOf("frmPassword")->text(), "");
    EXPECT_EQ(frmPassword->focusWidget(), password);
}

TEST_F(StartupTest, TheStatisticsMenuLeadsWhereItsKeySays)
{
    struct Case {
        QString key;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"avvio", "frmAvvio"},
        {"ricevute", "frmStatisticheRic"},
        {"fatture", "frmStatistiche"},
        {"  fatture \t", "frmStatistiche"},
        // A key that matches nothing must not leave the program with no window.
        {"Fatture", "frmAvvio"},
        {"", "frmAvvio"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.key));
        showOnly("frmMenuStats");
        memoryOf("frmMenuStats")->setText(c.key);
        frmMenuStats->close();
        EXPECT_EQ(VisibleGlobals(), QStringList{c.shown});
    }
}

TEST_F(StartupTest, TheStatisticsEntryWritesTheKeyOfTheStartMenu)
{
    memoryOf("frmMenuStats")->setText(QStringLiteral("fatture"));
    showOnly("frmAvvio");

    click("frmAvvio", "imgStatistiche");
    EXPECT_EQ(memoryOf("frmMenuStats")->text(), "avvio");

    click("frmMenuStats", "imgEsci");
    EXPECT_EQ(VisibleGlobals(), QStringList{"frmAvvio"});
}

// Runs the program's event loop, does `act` once it runs, and returns the
// loop's exit code: `stillRunning` when nothing ended the program.
constexpr int stillRunning = 77;

void goRound(int rounds)
{
    if (rounds == 0) {
        QCoreApplication::exit(stillRunning);
        return;
    }
    QTimer::singleShot(0, qApp, [rounds] {
        QCoreApplication::sendPostedEvents();
        goRound(rounds - 1);
    });
}

int runProgram(Startup &startup, const std::function<void()> &act)
{
    startup.showLoginWindow();
    // After the act, the loop goes round a fixed number of times, so every
    // event the act left behind (a close handed over by the window system)
    // is delivered, then the program is declared still running. Counting
    // rounds rather than waiting a time keeps a loaded machine from making
    // the watchdog overtake an ending the act asked for.
    QTimer::singleShot(0, qApp, [&act] {
        act();
        goRound(50);
    });
    return QApplication::exec();
}

TEST_F(StartupTest, EndsWithExitCodeZeroOnlyFromTheLoginOrTheStartMenu)
{
    struct Case {
        const char *event;
        std::function<void()> act;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"Esci on the login window", [] { click("frmPassword", "cmdEsci"); }, 0},
        {"Esci on the start menu",
         [] {
             logIn();
             click("frmAvvio", "imgEsci");
         },
         0},
        {"start menu closed",
         [] {
             logIn();
             frmAvvio->close();
         },
         0},
        {"start menu closed by its title bar",
         [] {
             logIn();
             frmAvvio->windowHandle()->close();
         },
         0},
        {"editor closed",
         [] {
             logIn();
             click("frmAvvio", "imgMagazzino");
             click("frmMagazzino", "cmdEsci");
         },
         stillRunning},
        {"password change closed",
         [] {
             click("frmPassword", "btnCambiaPassword");
             click("frmCambiaPassword", "cmdEsci");
         },
         stillRunning},
        {"statistics menu and chart closed",
         [] {
             logIn();
             click("frmAvvio", "imgStatistiche");
             click("frmMenuStats", "btnStatsRicevute");
             click("frmStatisticheRic", "imgEsci");
         },
         stillRunning},
        {"every window hidden",
         [] {
             for (GlobalWindow *window : Forms::globals())
                 window->hide();
         },
         stillRunning},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        startup.reset();
        startup = std::make_unique<Startup>();
        EXPECT_EQ(runProgram(*startup, c.act), c.exitCode);
    }
}

} // namespace
