/*
 * Exercises the Forms registry and the two kinds of window it handles. Global windows are created
 * by Forms::createGlobal into a named pointer and can be looked up by that name. Tests count their
 * FormShow and FormClose handlers, check that buildControls runs lazily and that maximiseOnShowing
 * maximises them. Forms::destroyGlobals tears them down, and the GlobalWindows fixture calls it
 * after every test so that nothing registered leaks into the next one. Fresh windows go through
 * Forms::showFresh, with ScriptedModalRunner handing each shown window to the next script queued
 * by then(). The last test drives the real ModalRunner with timers.
 */
#include "shared/core/ListLines.h"
#include "shared/ui/Forms.h"
#include "shared/ui/GlobalWindow.h"
#include "shared/ui/ModalRunner.h"

#include "support/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Two global window classes of this test's own, counting their handlers.
class TfrmProvaScheda : public GlobalWindow {
    Q_OBJECT

public:
    // Builds its field at once in the constructor, unlike TfrmProvaDifferita, so control look-ups
    // find it without any build step.
    TfrmProvaScheda()
    {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("txtCodice"));
    }
    // Counters the tests read; they start at zero on each createGlobal because each case makes a
    // new object.
    int shows = 0;
    int closes = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override
    {
        ++closes;
        // Passes on to the base handler, so whatever GlobalWindow does on closing still happens
        // after counting.
        GlobalWindow::FormClose();
    }
};

// Has no fields, so looking up "txtCodice" in it yields nullptr.
class TfrmProvaMenu : public GlobalWindow {
    Q_OBJECT

public:
    int shows = 0;

protected:
    void FormShow() override { ++shows; }
};

// A global window that puts its one field up when it is first needed and
// opens maximised: it counts its buildings and notes what its show handler
// found.
class TfrmProvaDifferita : public GlobalWindow {
    Q_OBJECT

public:
    // Asked for in the constructor, so every showing of this window is maximised, the first one
    // included.
    TfrmProvaDifferita() { maximiseOnShowing(); }
    int builds = 0;
    bool fieldWhenShown = false;
    bool maximisedWhenShown = false;
    int growOnShowingTo = 0;  // a minimum height the show handler gives the field

protected:
    void buildControls() override
    {
        // The build counter must end at 1 however many look-ups, showings or hand-backs come
        // first.
        ++builds;
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("txtCodice"));
        (new QVBoxLayout(this))->addWidget(field);
        // Its own look-ups while it builds do not build it again.
        EXPECT_EQ(Forms::control(objectName(), QStringLiteral("txtCodice")), field);
    }
    // Records what holds when the handler runs: the field already exists and the window is already
    // maximised, which proves building and maximising come before the handler.
    void FormShow() override
    {
        auto *field = findChild<QLineEdit *>(QStringLiteral("txtCodice"));
        fieldWhenShown = field != nullptr;
        maximisedWhenShown = windowState().testFlag(Qt::WindowMaximized);
        // Zero by default leaves the field alone; only the layout test sets a height.
        if (field && growOnShowingTo > 0)
            field->setMinimumHeight(growOnShowingTo);
    }
};

// The tests expect createGlobal to name each window after its pointer, as "frmProvaScheda", and
// the pointer to become null when its window is deleted.
TfrmProvaScheda *frmProvaScheda = nullptr;
TfrmProvaMenu *frmProvaMenu = nullptr;
TfrmProvaDifferita *frmProvaDifferita = nullptr;

// A fresh window with one field, as a finder or a help window would have.
class TfrmProvaDialogo : public QWidget {
    Q_OBJECT

public:
    // The field is a child of the dialog, so it goes with it when the dialog is freed.
    explicit TfrmProvaDialogo(QWidget *parent) : QWidget(parent), txtCerca(new QLineEdit(this)) {}
    QLineEdit *txtCerca;
};

namespace {

class GlobalWindows : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so every test starts with no global windows.
    void TearDown() override { Forms::destroyGlobals(); }
};

TEST_F(GlobalWindows, AreFoundByTheNameOfTheirClassUntilDestroyed)
{
    Forms::createGlobal(frmProvaScheda);
    Forms::createGlobal(frmProvaMenu);

    EXPECT_EQ(frmProvaScheda->objectName(), "frmProvaScheda");
    // Look-up is by exact name: the all-lowercase spelling below finds nothing.
    EXPECT_EQ(Forms::global(u"frmProvaScheda"), frmProvaScheda);
    EXPECT_EQ(Forms::global(u"frmProvaMenu"), frmProvaMenu);
    EXPECT_EQ(Forms::globals(), (QList<GlobalWindow *>{frmProvaScheda, frmProvaMenu}));
    EXPECT_FALSE(frmProvaScheda->isVisible());

    EXPECT_EQ(Forms::control<QLineEdit>(u"frmProvaScheda", QStringLiteral("txtCodice")),
              frmProvaScheda->findChild<QLineEdit *>(QStringLiteral("txtCodice")));
    EXPECT_NE(Forms::control(u"frmProvaScheda", QStringLiteral("txtCodice")), nullptr);
    // A control of the wrong type yields nullptr, as a missing window or a missing control does.
    EXPECT_EQ(Forms::control<QDialog>(u"frmProvaScheda", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::control(u"frmProvaMenu", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::control(u"frmNessuno", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::global(u"frmprovascheda"), nullptr);

    // Deleting a global window directly, without destroyGlobals, clears its pointer and removes it
    // from the registry.
    delete frmProvaScheda;
    EXPECT_EQ(frmProvaScheda, nullptr);
    EXPECT_EQ(Forms::global(u"frmProvaScheda"), nullptr);
    EXPECT_EQ(Forms::control(u"frmProvaScheda", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::globals(), (QList<GlobalWindow *>{frmProvaMenu}));
}

TEST_F(GlobalWindows, AreDestroyedAtTheEndLastCreatedFirst)
{
    Forms::createGlobal(frmProvaScheda);
    Forms::createGlobal(frmProvaMenu);
    QStringList destroyed;
    for (GlobalWindow *window : Forms::globals()) {
        // The name is copied when connecting, so the lambda needs nothing from the object while it
        // is being destroyed.
        QObject::connect(window, &QObject::destroyed,
                         [&destroyed, name = window->objectName()] { destroyed << name; });
    }

    Forms::destroyGlobals();

    // frmProvaMenu was created second, so it is destroyed first.
    EXPECT_EQ(destroyed, (QStringList{"frmProvaMenu", "frmProvaScheda"}));
    EXPECT_EQ(frmProvaScheda, nullptr);
    EXPECT_EQ(frmProvaMenu, nullptr);
    EXPECT_TRUE(Forms::globals().isEmpty());
}

// Marks the event as spontaneous, like the show events the window system sends when it maps or
// restores a window.
void spontaneousShowEvent(QWidget &window)
{
    QShowEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Straight to the window: sendEvent() would mark it as the program's own.
    static_cast<QObject &>(window).event(&event);
}

TEST_F(GlobalWindows, RunTheirShowHandlerOnEveryShowingByTheProgramOnly)
{
    struct Case {
        const char *showings;
        std::function<void(GlobalWindow &)> act;
        int expectedShows;
    };
    const std::vector<Case> cases = {
        {"shown", [](GlobalWindow &w) { w.showWindow(); }, 1},
        {"shown, hidden, shown again",
         [](GlobalWindow &w) {
             w.showWindow();
             w.hide();
             w.showWindow();
         },
         2},
        {"shown twice without hiding",
         [](GlobalWindow &w) {
             w.showWindow();
             // A second showWindow on a window already visible does not run the handler again.
             w.showWindow();
         },
         1},
        {"minimised and restored",
         [](GlobalWindow &w) {
             w.showWindow();
             w.showMinimized();
             // Restoring from minimised is not a new showing: the count stays at 1.
             w.showNormal();
         },
         1},
        {"shown again by the window system",
         [](GlobalWindow &w) {
             w.showWindow();
             // A spontaneous show comes from the window system, not the program, and is not
             // counted.
             spontaneousShowEvent(w);
         },
         1},
        {"closed and shown again",
         [](GlobalWindow &w) {
             w.showWindow();
             w.close();
             // Closing ends a showing, so the next showWindow counts again.
             w.showWindow();
         },
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.showings);
        // Created and destroyed per case, so each case starts from a window that has never been
        // shown.
        Forms::createGlobal(frmProvaScheda);
        c.act(*frmProvaScheda);
        EXPECT_EQ(frmProvaScheda->shows, c.expectedShows);
        Forms::destroyGlobals();
    }
}

TEST_F(GlobalWindows, RunTheirCloseHandlerWhenClosedByTheExitButtonOrTheTitleBar)
{
    struct Case {
        const char *closing;
        std::function<void(GlobalWindow &)> act;
        int expectedCloses;
    };
    const std::vector<Case> cases = {
        {"exit button", [](GlobalWindow &w) { w.close(); }, 1},
        {"title-bar close button", [](GlobalWindow &w) { w.windowHandle()->close(); }, 1},
        {"hidden by a hand-over", [](GlobalWindow &w) { w.hide(); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.closing);
        Forms::createGlobal(frmProvaScheda);
        // Shown first, so windowHandle() is not null for the title-bar case.
        frmProvaScheda->showWindow();
        c.act(*frmProvaScheda);
        EXPECT_EQ(frmProvaScheda->closes, c.expectedCloses);
        EXPECT_FALSE(frmProvaScheda->isVisible());
        Forms::destroyGlobals();
    }
}

TEST_F(GlobalWindows, HandOverShowsTheNextWindowAndHidesItself)
{
    Forms::createGlobal(frmProvaScheda);
    Forms::createGlobal(frmProvaMenu);
    frmProvaScheda->showWindow();

    // The next window is named as a string; it is shown through showWindow, so its handler runs
    // once.
    frmProvaScheda->handOverTo(u"frmProvaMenu");

    EXPECT_TRUE(frmProvaMenu->isVisible());
    EXPECT_EQ(frmProvaMenu->shows, 1);
    EXPECT_FALSE(frmProvaScheda->isVisible());
}

// Start-up creates every global window behind the login window: creating
// one builds nothing, lays nothing out and opens no window of the window
// system. Its controls go up once, at the first of: its showing, a dialog
// looking one up or writing into it, its closing.
TEST_F(GlobalWindows, BuildTheirControlsOnceWhenFirstNeeded)
{
    struct Case {
        const char *firstNeed;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"shown", [] { frmProvaDifferita->showWindow(); }},
        {"shown by show()", [] { frmProvaDifferita->show(); }},
        {"a control looked up", [] { Forms::control<QLineEdit>(u"frmProvaDifferita", QStringLiteral("txtCodice")); }},
        {"a dialog's result handed back",
         [] {
             Forms::handBack({QStringLiteral("frmProvaDifferita"), {{QStringLiteral("txtCodice"), QStringLiteral("A1")}}});
         }},
        {"closed before it was ever shown", [] { frmProvaDifferita->close(); }},
        {"shown, closed and shown again",
         [] {
             frmProvaDifferita->showWindow();
             frmProvaDifferita->close();
             frmProvaDifferita->showWindow();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstNeed);
        Forms::createGlobal(frmProvaDifferita);
        // Right after creation: not built, no child objects, no native window.
        EXPECT_FALSE(frmProvaDifferita->isBuilt());
        EXPECT_TRUE(frmProvaDifferita->children().isEmpty());
        EXPECT_EQ(frmProvaDifferita->windowHandle(), nullptr);

        c.act();
        // The look-up after the action must find the field the action built, not build a second
        // one.
        auto *field = Forms::control<QLineEdit>(u"frmProvaDifferita", QStringLiteral("txtCodice"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(frmProvaDifferita->builds, 1);
        EXPECT_EQ(frmProvaDifferita->findChildren<QLineEdit *>().size(), 1);
        // Only cases that leave the window visible have run its show handler.
        if (frmProvaDifferita->isVisible()) {
            EXPECT_TRUE(frmProvaDifferita->fieldWhenShown);
        }
        Forms::destroyGlobals();
    }

    // A hand-back writes into the field it built for it.
    Forms::createGlobal(frmProvaDifferita);
    // On a window never built, the hand-back builds it first and then writes into the field.
    Forms::handBack({QStringLiteral("frmProvaDifferita"), {{QStringLiteral("txtCodice"), QStringLiteral("A1")}}});
    EXPECT_EQ(Forms::control<QLineEdit>(u"frmProvaDifferita", QStringLiteral("txtCodice"))->text(), "A1");
}

// A window that opens maximised is maximised before the window system sees
// it, on every showing, also after the user restored it to a smaller size
// and closed it.
TEST_F(GlobalWindows, ThatOpenMaximisedAreMaximisedOnEveryShowing)
{
    // The available geometry leaves out taskbars and docks, which is the size a maximised frame
    // takes.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Forms::createGlobal(frmProvaDifferita);
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        frmProvaDifferita->showWindow();
        // Lets the window system apply its new size before the frame is measured.
        QCoreApplication::processEvents();  // the window system's new size
        EXPECT_TRUE(frmProvaDifferita->maximisedWhenShown);
        EXPECT_TRUE(frmProvaDifferita->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_TRUE(frmProvaDifferita->windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(frmProvaDifferita->frameGeometry().size(), screen.size());

        // Restored and shrunk before closing, so the next showing must maximise it again rather
        // than keep an old state.
        frmProvaDifferita->showNormal();
        frmProvaDifferita->resize(300, 200);
        EXPECT_FALSE(frmProvaDifferita->windowState().testFlag(Qt::WindowMaximized));
        frmProvaDifferita->close();
    }

    // Without maximiseOnShowing() a window keeps the size it is given.
    Forms::createGlobal(frmProvaScheda);
    // Given a size before its first showing, and expected to keep it.
    frmProvaScheda->resize(300, 200);
    frmProvaScheda->showWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(frmProvaScheda->windowState(), Qt::WindowNoState);
    EXPECT_EQ(frmProvaScheda->size(), QSize(300, 200));
}

// What the show handler changes in a maximised window is laid out before the
// window system maps the window, not in a later round of the event loop: a
// layout that grew after the map would resize the window while the window
// manager maximises it, and the window manager would leave it unmaximised.
TEST_F(GlobalWindows, ThatOpenMaximisedAreLaidOutBeforeTheWindowSystemShowsThem)
{
    Forms::createGlobal(frmProvaDifferita);
    // Makes the show handler grow the layout to at least 500 pixels high.
    frmProvaDifferita->growOnShowingTo = 500;

    frmProvaDifferita->showWindow();

    // No event has been processed since the showing began.
    EXPECT_GE(frmProvaDifferita->minimumHeight(), 500);
    // Both hold with no events processed, so the layout was applied during showWindow itself.
    EXPECT_GE(frmProvaDifferita->height(), 500);
}

TEST(FreshWindows, AreOwnedByTheOpenerPreparedShownModallyAndFreedAfterwards)
{
    ScriptedModalRunner modal;
    QWidget opener;
    QPointer<TfrmProvaDialogo> seen;
    modal.then([&](QWidget &window) {
        // The script gets the window as a QWidget; the cast checks that it is the requested class.
        seen = qobject_cast<TfrmProvaDialogo *>(&window);
        ASSERT_TRUE(seen);
        EXPECT_EQ(window.parentWidget(), &opener);
        EXPECT_TRUE(window.isWindow());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        // The text set by the preparing lambda is already there, so preparation runs before the
        // window is shown.
        EXPECT_EQ(seen->txtCerca->text(), "anagrafica");
    });

    Forms::showFresh<TfrmProvaDialogo>(&opener, [](TfrmProvaDialogo &dialog) {
        dialog.txtCerca->setText(QStringLiteral("anagrafica"));
    });

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmProvaDialogo"});
    // Every queued script was used: one opening, one script.
    EXPECT_EQ(modal.unused(), 0u);
    // The window was freed once showFresh returned, and the opener holds no leftover child.
    EXPECT_TRUE(seen.isNull());
    EXPECT_TRUE(opener.findChildren<TfrmProvaDialogo *>().isEmpty());
}

TEST(FreshWindows, TwoOpeningsShareNothing)
{
    ScriptedModalRunner modal;
    QWidget opener;
    QString seenBySecond = QStringLiteral("not shown");
    modal.then([](QWidget &window) {
        // The scripts are used in order: the first types, the second reads what its window holds.
        window.findChild<QLineEdit *>()->setText(QStringLiteral("typed in the first"));
    });
    modal.then([&](QWidget &window) { seenBySecond = window.findChild<QLineEdit *>()->text(); });

    Forms::showFresh<TfrmProvaDialogo>(&opener);
    Forms::showFresh<TfrmProvaDialogo>(&opener);

    EXPECT_EQ(modal.shownClasses().size(), 2);
    // An empty field in the second window shows that it is a new object, not the first one reused.
    EXPECT_EQ(seenBySecond, "");
}

TEST(FreshWindows, ThatDeleteThemselvesOnClosingAreFreedOnce)
{
    ScriptedModalRunner modal;
    QWidget opener;
    modal.then([](QWidget &window) { window.close(); });

    Forms::showFresh<TfrmProvaDialogo>(&opener, [](TfrmProvaDialogo &dialog) {
        // Closing now posts the dialog's own deletion, on top of whatever showFresh does
        // afterwards.
        dialog.setAttribute(Qt::WA_DeleteOnClose);
    });
    // Runs the posted deletion before the opener's children are counted, so a window freed twice
    // or not at all shows up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(opener.findChildren<TfrmProvaDialogo *>().isEmpty());
}

// The real runner: it must return once the window is closed, and only then.
TEST(ModalRunner, WaitsUntilTheWindowIsClosed)
{
    struct Case {
        const char *window;
        std::function<QWidget *(QWidget *opener)> make;
    };
    const std::vector<Case> cases = {
        {"a dialog", [](QWidget *opener) { return new QDialog(opener); }},
        {"a plain window", [](QWidget *opener) { return new TfrmProvaDialogo(opener); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget opener;
        QWidget *window = c.make(&opener);
        bool modalWhileShown = false;
        bool visibleAfterMinimising = false;
        // Parented to the window and fired at the first round of the loop that ModalRunner::run
        // starts, while the window is shown modally.
        QTimer::singleShot(0, window, [&] {
            modalWhileShown = window->isVisible() && window->isModal() && window->isWindow();
            // Minimising must not end the run; the window stays visible while minimised.
            window->showMinimized();
            // Queued from inside the first callback, so it fires in a later round, after
            // minimising has been handled.
            QTimer::singleShot(0, window, [&] {
                visibleAfterMinimising = window->isVisible();
                window->close();
            });
        });

        // Blocks until the second callback closes the window; returning earlier would leave the
        // flags unset.
        ModalRunner::run(*window);

        EXPECT_TRUE(modalWhileShown);
        EXPECT_TRUE(visibleAfterMinimising);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace

#include "forms_test.moc"
