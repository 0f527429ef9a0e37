/*
 * Drives the start menu frmAvvio built by Startup. The tests cover its ten application entries,
 * the small pictures that open modal windows, the site picture, and its layout on a small screen.
 * RecordingOpener collects the targets handed to the desktop instead of opening them.
 * ScriptedModalRunner records the class of each modal window shown and runs any queued callback on
 * it. VisibleGlobals lists the global windows on screen, so each test checks which window replaced
 * the menu and that the menu comes back.
 */
#include "app/core/Maker.h"
#include "app/ui/Avvio.h"
#include "app/ui/Startup.h"
#include "shared/core/HelpTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Guida.h"

#include "support/RecordingOpener.h"
#include "support/ScriptedModalRunner.h"
#include "support/VisibleGlobals.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

// Looks up a named button of the global start menu, or null when no such button exists.
QPushButton *menuControl(const QString &name)
{
    return Forms::control<QPushButton>(u"frmAvvio", name);
}

// True when the icon draws something: a picture missing from the program's
// resources gives an empty or fully transparent image.
bool drawsSomething(const QIcon &icon, QSize size)
{
    // Renders the icon at the button's icon size. A null image, or one where every pixel has alpha
    // zero, counts as drawing nothing.
    const QImage image = icon.pixmap(size).toImage();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

class AvvioTest : public ::testing::Test {
protected:
    // The menu reads its pictures on its first showing, so every test shows it before looking at
    // icons.
    AvvioTest() { frmAvvio->showWindow(); }

    // Declared first, so Startup is built before the opener and the modal runner; the menu it
    // creates is then shown in the constructor body.
    std::unique_ptr<Startup> startup = std::make_unique<Startup>();
    RecordingOpener opener;
    ScriptedModalRunner modal;
};

// One menu entry. Its picture and its button both open window; text is the button's caption and
// the picture's tooltip and accessible name.
struct Application {
    QString picture;
    QString button;
    QString text;
    QString window;
};

// Inventario and Statistiche lead to the menus frmMenuRiepilogo and frmMenuStats rather than
// straight to an archive window.
const Application Applications[] = {
    {u"imgClienti"_s, u"btnClienti"_s, u"Anagrafica Clienti"_s, u"frmAnagrafica"_s},
    {u"imgComputer"_s, u"btnComputer"_s, u"Listino Computer"_s, u"frmComputer"_s},
    {u"imgContratti"_s, u"btnContratti"_s, u"Contratti di Assistenza"_s, u"frmContratti"_s},
    {u"imgMagazzino"_s, u"btnMagazzino"_s, u"Magazzino Articoli"_s, u"frmMagazzino"_s},
    {u"imgInventario"_s, u"btnInventario"_s, u"Inventario Merce"_s, u"frmMenuRiepilogo"_s},
    {u"imgLavoro"_s, u"btnLavoro"_s, u"Schede di Lavoro"_s, u"frmLavoro"_s},
    {u"imgPreventivi"_s, u"btnPreventivi"_s, u"Preventivi"_s, u"frmPreventivi"_s},
    {u"imgRicevute"_s, u"btnRicevute"_s, u"Ricevute"_s, u"frmRicevute"_s},
    {u"imgFatture"_s, u"btnFatture"_s, u"Fatture"_s, u"frmFatture"_s},
    {u"imgStatistiche"_s, u"btnStatistiche"_s, u"Statistiche Incassi"_s, u"frmMenuStats"_s},
};

TEST_F(AvvioTest, EachApplicationShowsItsWindowHidesTheMenuAndComesBackToIt)
{
    EXPECT_EQ(frmAvvio->windowTitle(), " Tecnodesk");
    EXPECT_TRUE(frmAvvio->windowState() & Qt::WindowMaximized);
    for (const Application &application : Applications) {
        for (const QString &control : {application.picture, application.button}) {
            SCOPED_TRACE(control.toStdString());
            ASSERT_NE(menuControl(control), nullptr);
            menuControl(control)->click();
            // Opening an entry hides the menu, so the target window is the only global one
            // visible.
            EXPECT_EQ(VisibleGlobals(), QStringList{application.window});

            Forms::global(application.window)->close();
            // Closing the target window brings the menu back as the only visible window.
            EXPECT_EQ(VisibleGlobals(), QStringList{u"frmAvvio"_s});
        }
    }
    // None of the ten entries opens a modal window or hands anything to the desktop.
    EXPECT_TRUE(modal.shownClasses().isEmpty());
    EXPECT_TRUE(opener.targets().isEmpty());
}

TEST_F(AvvioTest, TheStatisticsEntryAlwaysLeavesTheKeyOfTheStartMenu)
{
    auto *memory = Forms::control<QLabel>(u"frmMenuStats", u"lblMemory"_s);
    ASSERT_NE(memory, nullptr);
    for (const QString &control : {u"imgStatistiche"_s, u"btnStatistiche"_s}) {
        SCOPED_TRACE(control.toStdString());
        // A different value is set before each click, to prove that each entry writes "avvio"
        // every time rather than only once.
        memory->setText(u"fatture"_s);
        menuControl(control)->click();
        EXPECT_EQ(memory->text(), "avvio");
        // So that closing the statistics menu leads back here.
        Forms::global(u"frmMenuStats")->close();
        EXPECT_EQ(VisibleGlobals(), QStringList{u"frmAvvio"_s});
    }
}

TEST_F(AvvioTest, EveryPictureSaysWhatItDoesAndIsDrawn)
{
    struct Picture {
        QString name;
        QString does;
    };
    // A vector, because the ten application pictures are appended after the five fixed ones.
    std::vector<Picture> pictures = {
        {u"imgLogo"_s, u"Presentazione di Tecnodesk"_s},
        {u"imgInfo"_s, u"Informazioni su Tecnodesk"_s},
        {u"imgGuida"_s, u"Guida all'utilizzo del software"_s},
        {u"imgSito"_s, u"Visita il sito web di Tecnodesk"_s},
        {u"imgEsci"_s, u"Esci"_s},
    };
    for (const Application &application : Applications)
        pictures.push_back({application.picture, application.text});

    for (const Picture &picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        QPushButton *control = menuControl(picture.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName(), picture.does);
        EXPECT_EQ(control->toolTip(), picture.does);
        // Pictures are icon-only buttons; their meaning is carried by the tooltip and the
        // accessible name.
        EXPECT_TRUE(control->text().isEmpty());
        EXPECT_TRUE(drawsSomething(control->icon(), control->iconSize()));
    }
    for (const Application &application : Applications)
        EXPECT_EQ(menuControl(application.button)->text(), application.text);
}

// The menu is created at start-up, behind the login window; its pictures
// are read only when it is first shown.
TEST(AvvioPictures, ThePicturesComeWithTheFirstShowing)
{
    // Only built, not shown, so the icon has not been read yet and is null.
    Startup startup;
    QPushButton *picture = menuControl(u"imgComputer"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->icon().isNull());

    frmAvvio->showWindow();
    EXPECT_TRUE(drawsSomething(picture->icon(), picture->iconSize()));
    EXPECT_TRUE(frmAvvio->windowState() & Qt::WindowMaximized);
}

TEST_F(AvvioTest, TheSmallPicturesOpenTheirWindowsOverTheMenu)
{
    struct Case {
        QString picture;
        QString window;
    };
    const Case cases[] = {
        {u"imgInfo"_s, u"TfrmInfo"_s},
        {u"imgLogo"_s, u"TfrmSplash"_s},
        {u"imgGuida"_s, u"TfrmGuida"_s},
    };
    QString helpTitle;
    QString helpText;
    for (const Case &c : cases) {
        // The callback runs on each modal window as it is shown. It checks that the menu owns the
        // window and that the window is modal, and it keeps the help window's title and text for
        // checking after the loop.
        modal.then([&](QWidget &window) {
            EXPECT_EQ(window.parentWidget(), frmAvvio) << "owned by the start menu";
            EXPECT_TRUE(window.isModal());
            if (auto *help = qobject_cast<TfrmGuida *>(&window)) {
                helpTitle = help->lblTitolo->text();
                helpText = help->txtGuida->toPlainText();
            }
        });
        menuControl(c.picture)->click();
    }
    const QStringList opened = {u"TfrmInfo"_s, u"TfrmSplash"_s, u"TfrmGuida"_s};
    EXPECT_EQ(modal.shownClasses(), opened);
    EXPECT_EQ(helpTitle, "Uno sguardo a Tecnodesk.");
    EXPECT_TRUE(helpText.startsWith(u"Tecnodesk è un software facile e intuitivo"_s));
    EXPECT_EQ(VisibleGlobals(), QStringList{u"frmAvvio"_s});
    // No QDialog child is left under the menu, so every modal window was freed once closed.
    EXPECT_TRUE(frmAvvio->findChildren<QDialog *>().isEmpty()) << "each window is freed after its showing";
}

TEST_F(AvvioTest, TheWebPictureOpensTheMakersSiteThroughTheDesktop)
{
    menuControl(u"imgSito"_s)->click();
    // The site goes through the desktop opener, and the menu stays the only visible window.
    EXPECT_EQ(opener.targets(), QStringList{u"https://www.tecnodesk.example"_s});
    EXPECT_EQ(VisibleGlobals(), QStringList{u"frmAvvio"_s});
}

}  // namespace

namespace {

// The menu is the first thing on screen after the login, often on an old
// shop computer: on a 1024 x 768 screen every entry's button shows its whole
// text and no two buttons overlap.
TEST_F(AvvioTest, EveryEntryIsReadableOnASmallScreen)
{
    // The window is taken out of the maximised state so that the resize applies. The layout is
    // activated so that child geometries are set before they are measured.
    frmAvvio->setWindowState(Qt::WindowNoState);
    frmAvvio->resize(1024, 768);
    frmAvvio->layout()->activate();

    EXPECT_LE(frmAvvio->minimumSizeHint().width(), 1024);
    EXPECT_LE(frmAvvio->minimumSizeHint().height(), 768);
    std::vector<QRect> taken;
    for (const Application &application : Applications) {
        SCOPED_TRACE(application.button.toStdString());
        QPushButton *button = menuControl(application.button);
        // A button at least as wide as its size hint shows its whole caption without cutting it.
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_TRUE(frmAvvio->rect().contains(button->geometry()));
        // Each button is checked against all earlier ones, so any pair that overlaps fails.
        for (const QRect &other : taken)
            EXPECT_FALSE(other.intersects(button->geometry()));
        taken.push_back(button->geometry());
    }
}

}  // namespace
