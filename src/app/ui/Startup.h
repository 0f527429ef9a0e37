#pragma once

// The program's start: every global window created, hidden, in the fixed
// order whose first window, the login window, is the main window; and the
// end: the global windows destroyed, the last created first.
//
//     QApplication app(argc, argv);
//     Startup startup;
//     startup.showLoginWindow();
//     return app.exec();
//
// The program ends only from the login window or the start menu
// (Forms::endProgram), never because every window happens to be hidden.
class Startup {
public:
    Startup();
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Shows the main window, frmPassword.
    void showLoginWindow();

private:
    bool m_quitOnLastWindowClosed;
};
