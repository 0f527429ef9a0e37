// The floor of the start-up benchmark: a bare Qt program that shows one
// window holding a label, which pays what any window with words pays once:
// loading the fonts.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("bareWindow"));
    window.setWindowTitle(QStringLiteral(" Tecnodesk"));
    (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Tecnodesk")));
    window.show();
    return QApplication::exec();
}
