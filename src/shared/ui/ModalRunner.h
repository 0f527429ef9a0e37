#pragma once

class QWidget;

// Shows a window modally and returns when it has been closed: the one way
// the program shows its fresh windows (finders, pickers, lists, exports,
// print windows, checkers, help). A QDialog runs its own exec(); any other
// window is made a modal top-level window of its owner and waited for in a
// local event loop. What the window hands back it writes into its caller's
// controls, so nothing is returned.
//
// Tests replace the nested loop with tests/support/ScriptedModalRunner,
// which runs a test step on the shown window instead of waiting for a user.
class ModalBackend {
public:
    virtual ~ModalBackend() = default;
    // Shows the window, already made modal, and returns once it is closed.
    virtual void run(QWidget &window) = 0;
};

class ModalRunner {
public:
    static void run(QWidget &window);

    // Replaces the nested event loop; nullptr brings it back. Returns the
    // backend that was in use (nullptr for the real one).
    static ModalBackend *setBackend(ModalBackend *backend);
};
