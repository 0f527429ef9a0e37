#include "app/ui/Startup.h"
#include "shared/ui/Forms.h"

#include "support/FreshWindows.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

// Every picture a window shows is one of the program's own: no button or
// label of any window shows an icon of the desktop's theme, whose look
// changes from one desktop to the next and matches none of the program's.

namespace {

using namespace Qt::StringLiterals;

class WindowPicturesTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
};

// Every global window as it is first shown, and the work panel of those
// that open on a year.
TEST_F(WindowPicturesTest, EveryGlobalWindowShowsOnlyTheProgramsOwnPictures)
{
    for (GlobalWindow *window : Forms::globals()) {
        const std::string name = window->objectName().toStdString();
        window->showWindow();
        EXPECT_EQ(ForeignPicturesIn(*window), QStringList()) << name;
        if (auto *open = window->findChild<QAbstractButton *>(u"btnApri"_s); open && open->isVisible()) {
            window->findChild<QLineEdit *>(u"txtAnno"_s)->setText(u"2026"_s);
            open->click();
            EXPECT_EQ(ForeignPicturesIn(*window), QStringList()) << name << " with a year open";
        }
        window->hide();
    }
}

// Every window created for one use, as it is shown.
TEST_F(WindowPicturesTest, EveryFreshWindowShowsOnlyTheProgramsOwnPictures)
{
    QWidget opener;
    for (const FreshWindow &fresh : FreshWindows()) {
        SCOPED_TRACE(fresh.className);
        ScriptedModalRunner modal;
        modal.then([](QWidget &window) { EXPECT_EQ(ForeignPicturesIn(window), QStringList()); });
        fresh.open(&opener);
        EXPECT_EQ(modal.shownClasses(), QStringList{QString::fromLatin1(fresh.className)});
    }
}

}  // namespace
