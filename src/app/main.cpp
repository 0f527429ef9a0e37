#include "app/ui/Startup.h"
#include "shared/ui/EnterOnButtons.h"
#include "shared/ui/Italian.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A file that may not grow any further (a file-size limit) makes the write
    // fail with an error the program reports, instead of ending the program
    // halfway through a card.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    InstallItalianTranslations(app);
    InstallEnterOnButtons(app);
    Startup startup;
    startup.showLoginWindow();
    return QApplication::exec();
}
