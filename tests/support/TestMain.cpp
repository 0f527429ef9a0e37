#include "shared/ui/EnterOnButtons.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication, headless, so windows, keys
// and fonts behave as in the program.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallEnterOnButtons(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
