#include "shared/ui/EnterOnButtons.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QThreadPool>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define TECNODESK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TECNODESK_LEAK_CHECK 1
#endif
#endif
#ifdef TECNODESK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The headless platform with one screen of 1024 x 768 at 96 dpi, the
// smallest the program is made for (the platform's own is 800 x 600): a
// window maximised in a test has the room it has on a shop's screen, and a
// mouse moved onto any of its controls finds it on the screen.
QByteArray SmallScreenPlatform()
{
    static QTemporaryFile configuration(QDir::tempPath() + QStringLiteral("/tecnodesk-screen-XXXXXX.json"));
    if (!configuration.open())
        return "offscreen";
    configuration.write(R"({"screens": [{"name": "1024x768", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuration.flush();
    return "offscreen:configfile=" + QFile::encodeName(configuration.fileName());
}

}  // namespace

// Every test program runs with a QApplication, headless, so windows, keys
// and fonts behave as in the program.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", SmallScreenPlatform());
    QApplication app(argc, argv);
    InstallEnterOnButtons(app);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef TECNODESK_LEAK_CHECK
    // Leaks are looked for now, with Qt's threads waiting for work, rather
    // than at the exit, where Qt ends its threads: LeakSanitizer stopping a
    // thread that is ending can fall over ("Tracer caught signal 11") and
    // fail a test that passed. What the application still holds is not a
    // leak either way; what a test lost is found the same.
    QThreadPool::globalInstance()->waitForDone();
    __lsan_do_leak_check();
#endif
    return result;
}
