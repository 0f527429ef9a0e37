#include "shared/ui/FixedWindow.h"

#include "app/ui/CambiaPassword.h"
#include "app/ui/Info.h"
#include "app/ui/Password.h"
#include "app/ui/Splash.h"
#include "computers/ui/ExpComputer.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/Carta.h"
#include "shared/ui/CodFisc.h"
#include "shared/ui/DatiComputer.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Iban.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/PartitaIva.h"

#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QtTest/QSpontaneKeyEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

constexpr Qt::WindowFlags TitleBarButtons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// Asks `window` to close as the window system does, from its close button
// or Alt+F4; true when the window agreed.
bool WindowSystemCloses(QWidget &window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&window, &event);
    return event.isAccepted();
}

// A fixed window as it is shown: a title bar with none of its buttons, of
// its own type, and deaf to the window system's requests to close it.
void ExpectFixed(QWidget &window, Qt::WindowType type)
{
    SCOPED_TRACE(window.metaObject()->className());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, type);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & TitleBarButtons, Qt::WindowFlags());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(WindowSystemCloses(window));
    EXPECT_TRUE(window.isVisible());
}

template <class W>
std::function<void(QWidget *)> Fresh()
{
    return [](QWidget *opener) { Forms::showFresh<W>(opener); };
}

// The fresh windows that are fixed: the about, information and help
// windows, the caller-key dialogs, the checkers and the export window. Each
// is checked while shown modally, and closes by its own command as before.
TEST(FixedWindow, EveryFixedDialogHasATitleBarWithoutButtons)
{
    TempProgramFolder folder;
    const std::pair<const char *, std::function<void(QWidget *)>> windows[] = {
        {"TfrmSplash", Fresh<TfrmSplash>()},
        {"TfrmInfo", Fresh<TfrmInfo>()},
        {"TfrmGuida", Fresh<TfrmGuida>()},
        {"TfrmAllegaCartella", Fresh<TfrmAllegaCartella>()},
        {"TfrmDatiComputer", Fresh<TfrmDatiComputer>()},
        {"TfrmNumerazione", Fresh<TfrmNumerazione>()},
        {"TfrmLogo", Fresh<TfrmLogo>()},
        {"TfrmCodFisc", Fresh<TfrmCodFisc>()},
        {"TfrmPartitaIva", Fresh<TfrmPartitaIva>()},
        {"TfrmIban", Fresh<TfrmIban>()},
        {"TfrmCarta", Fresh<TfrmCarta>()},
        {"TfrmExpComputer", Fresh<TfrmExpComputer>()},
    };
    QWidget opener;
    for (const auto &[className, open] : windows) {
        ScriptedModalRunner modal;
        bool closedByItsCommand = false;
        modal.then([&](QWidget &window) {
            ExpectFixed(window, Qt::Dialog);
            // Its own command: "Chiudi", "Annulla" or the exit picture.
            for (const char *command : {"btnChiudi", "btnAnnulla", "cmdEsci"}) {
                if (auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(command))) {
                    button->click();
                    break;
                }
            }
            closedByItsCommand = !window.isVisible();
        });
        open(&opener);
        EXPECT_EQ(modal.shownClasses(), QStringList{QString::fromLatin1(className)});
        EXPECT_TRUE(closedByItsCommand) << className;
    }
}

// The login and the password change are global windows: "Esci" is the one
// way out of the login, "Chiudi" the way back from the change.
TEST(FixedWindow, TheLoginAndThePasswordChangeHaveATitleBarWithoutButtons)
{
    TempProgramFolder folder;
    Forms::createGlobal(frmPassword);
    Forms::createGlobal(frmCambiaPassword);
    frmPassword->showWindow();
    ExpectFixed(*frmPassword, Qt::Window);
    frmPassword->btnCambiaPassword->click();
    ExpectFixed(*frmCambiaPassword, Qt::Window);
    frmCambiaPassword->cmdEsci->click();
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    Forms::destroyGlobals();
}

}  // namespace
