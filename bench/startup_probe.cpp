// The program's start-up as the start-up benchmark times it: the same steps
// as the program's main(), every global window created, up to the moment
// the login window is on screen.
#include "ExitOnFirstShowing.h"

#include "app/ui/Password.h"
#include "app/ui/Startup.h"
#include "shared/ui/Italian.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallItalianTranslations(app);
    Startup startup;
    ExitOnFirstShowing exitOnShowing(*frmPassword);
    startup.showLoginWindow();
    return QApplication::exec();
}
