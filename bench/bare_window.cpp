// The floors of the start-up benchmark: a Qt program that shows one empty
// window and nothing else, or, given the argument "text", one window with a
// line of text, which adds what any window with words pays once: loading
// the fonts.
#include "ExitOnFirstShowing.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Tecnodesk"));
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Tecnodesk")));
    ExitOnFirstShowing exitOnShowing(window);
    window.show();
    return QApplication::exec();
}
