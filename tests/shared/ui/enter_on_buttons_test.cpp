#include "shared/ui/EnterOnButtons.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

struct Pressed {
    int first = 0;
    int second = 0;
};

// Return and Enter on a focused button press it once, in a plain window and
// in a dialog, where the dialog's own default button stays unpressed; in a
// plain window, with a modifier or on a disabled button nothing is pressed.
TEST(EnterOnButtons, TheFocusedButtonIsPressedOnce)
{
    for (const bool dialog : {false, true}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(dialog ? "dialog" : "window");
            std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
            auto *layout = new QHBoxLayout(window.get());
            auto *field = new QLineEdit;
            auto *first = new QPushButton(QStringLiteral("Primo"));
            auto *second = new QPushButton(QStringLiteral("Secondo"));
            second->setDefault(dialog);
            for (QWidget *w : {static_cast<QWidget *>(field), static_cast<QWidget *>(first),
                               static_cast<QWidget *>(second)})
                layout->addWidget(w);
            Pressed pressed;
            QObject::connect(first, &QPushButton::clicked, [&] { ++pressed.first; });
            QObject::connect(second, &QPushButton::clicked, [&] { ++pressed.second; });
            window->show();
            QApplication::setActiveWindow(window.get());
            first->setFocus();

            QTest::keyClick(first, key);
            EXPECT_EQ(pressed.first, 1);
            EXPECT_EQ(pressed.second, 0);

            if (dialog)
                continue;  // the rest is the dialog's own business
            QTest::keyClick(first, key, Qt::ControlModifier);
            first->setEnabled(false);
            QTest::keyClick(first, key);
            EXPECT_EQ(pressed.first, 1);
            EXPECT_EQ(pressed.second, 0);
        }
    }
}

}  // namespace
