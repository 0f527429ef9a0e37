#include "app/ui/Startup.h"
#include "shared/ui/Italian.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallItalianTranslations(app);
    Startup startup;
    startup.showLoginWindow();
    return QApplication::exec();
}
