/*
 * Keeps the registry of global windows: a static list of name, window and a callback that clears
 * the window's typed global, in creation order. adopt adds an entry named after the window's class
 * and gives the window that name as its objectName. forgetGlobal removes the entry and then runs
 * its callback. global searches the list by name in order. handBack uses that search to write a
 * dialog's texts into its caller's controls.
 */
#include "shared/ui/Forms.h"

#include "shared/core/ListLines.h"
#include "shared/ui/RecordEditor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace {

struct GlobalEntry {
    QString name;
    GlobalWindow *window;
    std::function<void()> forget;  // empties the window's typed global
};

std::vector<GlobalEntry> &registry()
{
    static std::vector<GlobalEntry> entries;
    return entries;
}

} // namespace

void Forms::adopt(GlobalWindow *window, std::function<void()> forget)
{
    const QString name = globalNameOf(*window->metaObject());
    Q_ASSERT_X(name.startsWith(QLatin1String("frm")), "Forms::createGlobal",
               "a global window class is a Tfrm class with its own Q_OBJECT");
    Q_ASSERT_X(!global(name), "Forms::createGlobal", "two global windows of one name");
    window->setObjectName(name);
    registry().push_back({name, window, std::move(forget)});
}

void Forms::forgetGlobal(GlobalWindow *window)
{
    auto &entries = registry();
    auto found = std::find_if(entries.begin(), entries.end(),
                              [window](const GlobalEntry &entry) { return entry.window == window; });
    if (found == entries.end())
        return;
    // The callback is moved out before erase, which destroys the entry holding it. It runs only
    // once the entry is gone, so a global() made from it no longer finds the window.
    const std::function<void()> forget = std::move(found->forget);
    entries.erase(found);
    forget();
}

GlobalWindow *Forms::global(QStringView name)
{
    for (const GlobalEntry &entry : registry()) {
        if (entry.name == name)
            return entry.window;
    }
    return nullptr;
}

void Forms::handBack(const ListLines::HandBack &result)
{
    GlobalWindow *window = global(result.window);
    if (!window)
        return;
    // The controls are built before the look-ups, so findChild can find them. A write whose
    // control is not found is skipped.
    window->ensureBuilt();
    for (const ListLines::ControlWrite &write : result.writes) {
        if (auto *control = window->findChild<QWidget *>(write.control))
            RecordEditor::setTextOf(control, write.text);
    }
    if (auto *editor = qobject_cast<RecordEditor *>(window))
        editor->cardHandedBack(result);
}

QList<GlobalWindow *> Forms::globals()
{
    QList<GlobalWindow *> windows;
    for (const GlobalEntry &entry : registry())
        windows.append(entry.window);
    return windows;
}

void Forms::destroyGlobals()
{
    // Each window takes itself out of the registry as it is destroyed.
    while (!registry().empty())
        delete registry().back().window;
}

QString Forms::globalNameOf(const QMetaObject &windowClass)
{
    const QString className = QString::fromLatin1(windowClass.className());
    // A class name with no leading T is kept whole.
    return className.startsWith(u'T') ? className.mid(1) : className;
}

void Forms::endProgram()
{
    QCoreApplication::exit(0);
}

void Forms::centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    // Centring the frame geometry counts the title bar, and move() takes the frame's top-left
    // corner.
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}
