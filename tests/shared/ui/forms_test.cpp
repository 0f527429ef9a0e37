#include "shared/ui/Forms.h"
#include "shared/ui/GlobalWindow.h"
#include "shared/ui/ModalRunner.h"

#include "support/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Two global window classes of this test's own, counting their handlers.
class TfrmProvaScheda : public GlobalWindow {
    Q_OBJECT

public:
    TfrmProvaScheda()
    {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("txtCodice"));
    }
    int shows = 0;
    int closes = 0;

protected:
    void FormShow() override { ++shows; }
    void FormClose() override
    {
        ++closes;
        GlobalWindow::FormClose();
    }
};

class TfrmProvaMenu : public GlobalWindow {
    Q_OBJECT

public:
    int shows = 0;

protected:
    void FormShow() override { ++shows; }
};

TfrmProvaScheda *frmProvaScheda = nullptr;
TfrmProvaMenu *frmProvaMenu = nullptr;

// A fresh window with one field, as a finder or a help window would have.
class TfrmProvaDialogo : public QWidget {
    Q_OBJECT

public:
    explicit TfrmProvaDialogo(QWidget *parent) : QWidget(parent), txtCerca(new QLineEdit(this)) {}
    QLineEdit *txtCerca;
};

namespace {

class GlobalWindows : public ::testing::Test {
protected:
    void TearDown() override { Forms::destroyGlobals(); }
};

TEST_F(GlobalWindows, AreFoundByTheNameOfTheirClassUntilDestroyed)
{
    Forms::createGlobal(frmProvaScheda);
    Forms::createGlobal(frmProvaMenu);

    EXPECT_EQ(frmProvaScheda->objectName(), "frmProvaScheda");
    EXPECT_EQ(Forms::global(u"frmProvaScheda"), frmProvaScheda);
    EXPECT_EQ(Forms::global(u"frmProvaMenu"), frmProvaMenu);
    EXPECT_EQ(Forms::globals(), (QList<GlobalWindow *>{frmProvaScheda, frmProvaMenu}));
    EXPECT_FALSE(frmProvaScheda->isVisible());

    EXPECT_EQ(Forms::control<QLineEdit>(u"frmProvaScheda", QStringLiteral("txtCodice")),
              frmProvaScheda->findChild<QLineEdit *>(QStringLiteral("txtCodice")));
    EXPECT_NE(Forms::control(u"frmProvaScheda", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::control<QDialog>(u"frmProvaScheda", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::control(u"frmProvaMenu", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::control(u"frmNessuno", QStringLiteral("txtCodice")), nullptr);
    EXPECT_EQ(Forms::global(u"frmprovascheda"), nullptr);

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
        QObject::connect(window, &QObject::destroyed,
                         [&destroyed, name = window->objectName()] { destroyed << name; });
    }

    Forms::destroyGlobals();

    EXPECT_EQ(destroyed, (QStringList{"frmProvaMenu", "frmProvaScheda"}));
    EXPECT_EQ(frmProvaScheda, nullptr);
    EXPECT_EQ(frmProvaMenu, nullptr);
    EXPECT_TRUE(Forms::globals().isEmpty());
}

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
             w.showWindow();
         },
         1},
        {"minimised and restored",
         [](GlobalWindow &w) {
             w.showWindow();
             w.showMinimized();
             w.showNormal();
         },
         1},
        {"shown again by the window system",
         [](GlobalWindow &w) {
             w.showWindow();
             spontaneousShowEvent(w);
         },
         1},
        {"closed and shown again",
         [](GlobalWindow &w) {
             w.showWindow();
             w.close();
             w.showWindow();
         },
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.showings);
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

    frmProvaScheda->handOverTo(u"frmProvaMenu");

    EXPECT_TRUE(frmProvaMenu->isVisible());
    EXPECT_EQ(frmProvaMenu->shows, 1);
    EXPECT_FALSE(frmProvaScheda->isVisible());
}

TEST(FreshWindows, AreOwnedByTheOpenerPreparedShownModallyAndFreedAfterwards)
{
    ScriptedModalRunner modal;
    QWidget opener;
    QPointer<TfrmProvaDialogo> seen;
    modal.then([&](QWidget &window) {
        seen = qobject_cast<TfrmProvaDialogo *>(&window);
        ASSERT_TRUE(seen);
        EXPECT_EQ(window.parentWidget(), &opener);
        EXPECT_TRUE(window.isWindow());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(seen->txtCerca->text(), "anagrafica");
    });

    Forms::showFresh<TfrmProvaDialogo>(&opener, [](TfrmProvaDialogo &dialog) {
        dialog.txtCerca->setText(QStringLiteral("anagrafica"));
    });

    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmProvaDialogo"});
    EXPECT_EQ(modal.unused(), 0u);
    EXPECT_TRUE(seen.isNull());
    EXPECT_TRUE(opener.findChildren<TfrmProvaDialogo *>().isEmpty());
}

TEST(FreshWindows, TwoOpeningsShareNothing)
{
    ScriptedModalRunner modal;
    QWidget opener;
    QString seenBySecond = QStringLiteral("not shown");
    modal.then([](QWidget &window) {
        window.findChild<QLineEdit *>()->setText(QStringLiteral("typed in the first"));
    });
    modal.then([&](QWidget &window) { seenBySecond = window.findChild<QLineEdit *>()->text(); });

    Forms::showFresh<TfrmProvaDialogo>(&opener);
    Forms::showFresh<TfrmProvaDialogo>(&opener);

    EXPECT_EQ(modal.shownClasses().size(), 2);
    EXPECT_EQ(seenBySecond, "");
}

TEST(FreshWindows, ThatDeleteThemselvesOnClosingAreFreedOnce)
{
    ScriptedModalRunner modal;
    QWidget opener;
    modal.then([](QWidget &window) { window.close(); });

    Forms::showFresh<TfrmProvaDialogo>(&opener, [](TfrmProvaDialogo &dialog) {
        dialog.setAttribute(Qt::WA_DeleteOnClose);
    });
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
        QTimer::singleShot(0, window, [&] {
            modalWhileShown = window->isVisible() && window->isModal() && window->isWindow();
            window->showMinimized();
            QTimer::singleShot(0, window, [&] {
                visibleAfterMinimising = window->isVisible();
                window->close();
            });
        });

        ModalRunner::run(*window);

        EXPECT_TRUE(modalWhileShown);
        EXPECT_TRUE(visibleAfterMinimising);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace

#include "forms_test.moc"
