#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// A window the program creates for one use (a finder, a list, an export, a
// print window, a dialog): its class name, and how to open it, fresh and
// modal, owned by `opener`.
struct FreshWindow {
    const char *className;
    std::function<void(QWidget *opener)> open;
};

// Every window the program creates for one use.
std::vector<FreshWindow> FreshWindows();
