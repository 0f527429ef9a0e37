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

protected:
    // Maximised, but sized only when first shown: a hidden window asked to
    // maximise lays itself out at once, and every global window is created
    // at start-up.
    void maximiseOnShowing();

    virtual void FormShow() {}
    virtual void FormClose();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
