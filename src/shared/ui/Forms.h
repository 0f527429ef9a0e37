#pragma once

#include "shared/ui/GlobalWindow.h"
#include "shared/ui/ModalRunner.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>
#include <type_traits>
#include <utility>

namespace ListLines {
struct HandBack;
}

// The program's windows, in two groups.
//
// Global windows (GlobalWindow) are created once, in a fixed order, when the
// program starts (app/ui/Startup), and live until it ends. Each is held in a
// global named after its class without the leading T (`frmMagazzino` for
// `TfrmMagazzino`, declared in the class's header) and is also found by that
// name, which is its objectName: a dialog that hands a result back finds its
// caller with Forms::global("frmMagazzino") and the caller's controls by
// their objectName, through control() or handBack(), which build a window's
// controls on their first look-up (GlobalWindow::ensureBuilt).
//
// Every other window is fresh: created for one use, owned by the window that
// opens it, shown modally and freed as soon as the showing returns, so two
// openings never share anything typed into the first.
//
//     Forms::showFresh<TfrmGuida>(this, [](TfrmGuida &help) {
//         help.lblTitolo->setText(title);
//     });
class Forms {
public:
    // The start menu, where closed windows return.
    static constexpr QStringView startMenu = u"frmAvvio";

    // Creates the global window of class W, hidden, stores it in `global`
    // and adds it after the global windows created before it. Forms owns it;
    // `global` goes back to nullptr when the window is destroyed.
    template <class W>
    static W *createGlobal(W *&global);

    // The global window `name` ("frmMagazzino"); nullptr when it does not
    // exist (an unknown name, or before start-up or after the end).
    static GlobalWindow *global(QStringView name);

    // The control `controlName` of the global window `globalName`, built if
    // the window has not been shown yet; nullptr when either is missing or
    // the control is not a T.
    template <class T = QWidget>
    static T *control(QStringView globalName, const QString &controlName);

    // Writes a dialog's result into its caller's global window: each text
    // into the control of that objectName, a text field, label, memo or
    // check box alike (RecordEditor::setTextOf). A window or control that is
    // missing is passed over. A record editor is then told of the hand-back
    // (RecordEditor::cardHandedBack), so that one that loads a card leaves
    // it knowing the record it shows.
    static void handBack(const ListLines::HandBack &result);

    // The global windows in the order they were created.
    static QList<GlobalWindow *> globals();

    // Destroys every global window, the last created first.
    static void destroyGlobals();

    // The global name of a window class: its class name without the leading
    // T ("TfrmAvvio" gives "frmAvvio").
    static QString globalNameOf(const QMetaObject &windowClass);

    // Ends the program: the event loop returns with exit code 0.
    static void endProgram();

    // Places a window in the middle of the screen it is on (the primary
    // screen before it has one), as the login, the password change and the
    // small windows of the start menu appear.
    static void centreOnScreen(QWidget &window);

    // Opens a fresh window of class W owned by `opener`: creates it, lets
    // `prepare` write into it what it needs (a caller key, values, a title),
    // shows it modally and frees it when the showing returns.
    template <class W, class Prepare>
    static void showFresh(QWidget *opener, Prepare &&prepare);
    template <class W>
    static void showFresh(QWidget *opener)
    {
        showFresh<W>(opener, [](W &) {});
    }

private:
    friend class GlobalWindow;
    static void adopt(GlobalWindow *window, std::function<void()> forget);
    static void forgetGlobal(GlobalWindow *window);
};

template <class W>
W *Forms::createGlobal(W *&global)
{
    static_assert(std::is_base_of_v<GlobalWindow, W>, "a global window is a GlobalWindow");
    Q_ASSERT_X(!global, "Forms::createGlobal", "a global window is created once");
    auto *window = new W();
    global = window;
    adopt(window, [&global] { global = nullptr; });
    return window;
}

template <class T>
T *Forms::control(QStringView globalName, const QString &controlName)
{
    GlobalWindow *window = global(globalName);
    if (!window)
        return nullptr;
    window->ensureBuilt();
    return window->findChild<T *>(controlName);
}

template <class W, class Prepare>
void Forms::showFresh(QWidget *opener, Prepare &&prepare)
{
    static_assert(std::is_base_of_v<QWidget, W>, "a fresh window is a QWidget");
    // A window may delete itself on closing; the guard sees that.
    QPointer<W> window = new W(opener);
    std::forward<Prepare>(prepare)(*window);
    ModalRunner::run(*window);
    delete window.data();
}
