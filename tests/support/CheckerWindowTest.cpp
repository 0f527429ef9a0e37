#include "CheckerWindowTest.h"

#include "support/ScriptedModalRunner.h"

#include <QPointer>

OpenedChecker PressCheckerButton(CheckerButton button, QWidget &editor, const QString &fieldText,
                                 const std::function<void(TCheckerWindow &)> &whileShown)
{
    ScriptedModalRunner modal;
    OpenedChecker opened;
    QPointer<QWidget> shown;
    modal.then([&](QWidget &window) {
        shown = &window;
        EXPECT_EQ(window.parent(), &editor) << "owned by the editor";
        auto *checker = qobject_cast<TCheckerWindow *>(&window);
        if (!checker) {
            ADD_FAILURE() << "the window shown is no checker";
            return;
        }
        opened.fieldText = checker->field()->text();
        if (whileShown)
            whileShown(*checker);
    });
    button(&editor, fieldText);
    opened.windowClasses = modal.shownClasses();
    EXPECT_TRUE(shown.isNull()) << "freed when it closes";
    return opened;
}

void ClickControlla(TCheckerWindow &checker)
{
    checker.btnControlla->click();
}
