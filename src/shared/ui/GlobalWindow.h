#pragma once

#include <QWidget>

class QCloseEvent;
class QShowEvent;

// A window the program creates once at start-up and then shows and hides
// for the whole run: the login and password-change windows, the start menu,
// the record editors, the inventory and statistics menus and the two chart
// windows. Every dialog that hands a result to one of them writes into this
// one instance (see Forms).
//
// Its controls are built when they are first needed, not at start-up: when
// the window is first shown, or when a control is first looked up by name
// (Forms::control, Forms::handBack, an editor's own control lookups), or
// when it is closed. A window class puts its controls up in buildControls();
// everything the program reaches through these paths finds them in place,
// and start-up pays only for the window it shows, however many controls the
// hidden ones hold. A window that builds everything in its constructor
// simply leaves buildControls() empty.
//
// FormShow runs every time the program shows the window, so an editor can
// set its start state again there. It does not run when the user restores a
// minimised window or the window is merely repainted: those showings come
// from the window system (spontaneous show events), not from the program.
//
// FormClose runs when the window is closed, by its exit button (close()) or
// by the close button of its title bar. By default it hands over to the
// start menu: frmAvvio is shown and this window hidden. The login window and
// the start menu end the program instead; the password-change window and
// the statistics menu hand over elsewhere.
class GlobalWindow : public QWidget {
    Q_OBJECT

public:
    explicit GlobalWindow(QWidget *parent = nullptr);
    ~GlobalWindow() override;

    // Shows the window as the program does (running FormShow when it was
    // hidden) and brings it to the front.
    void showWindow();

    // Shows the global window `globalName` and hides this one.
    void handOverTo(QStringView globalName);

    // Builds the window's controls now, unless they are built already. Code
    // that finds a control of a global window by its objectName calls this
    // first; a building window's own lookups do not build it again.
    void ensureBuilt() const;
    bool isBuilt() const { return m_built; }

    // A window that opens maximised is maximised again right before each
    // showing, before the window system maps it, whatever state it was left
    // in when it was hidden. Its controls are built before it shows.
    void setVisible(bool visible) override;

protected:
    // Opens the window maximised on every showing. Setting the state only
    // when the window is shown keeps start-up from laying out and creating
    // the native window of every maximised window behind the login window,
    // and asking for it before each showing, rather than once at creation,
    // is what makes a window manager honour it every time.
    void maximiseOnShowing() { m_maximised = true; }

    // Puts up the window's controls, once (see above). Runs on the fully
    // constructed window, never from a constructor.
    virtual void buildControls() {}

    virtual void FormShow() {}
    virtual void FormClose();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_built = false;
    bool m_maximised = false;
};
