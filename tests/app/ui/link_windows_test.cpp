/*
 * Tests the two windows built on TLinkDialog: the about window TfrmSplash and the information
 * window TfrmInfo. A table of Window entries makes each one and gives its caption, link text,
 * desktop target and link picture, so every test runs over both. RecordingOpener collects what the
 * link hands to the desktop. The link is dark blue at rest and orange while pressed. Each window's
 * placement, and its lack of a title-bar close button, are checked separately.
 */
#include "app/ui/Info.h"
#include "app/ui/Splash.h"
#include "shared/ui/LinkLabel.h"

#include "support/RecordingOpener.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The about window uses this address both as its link text and as its target.
const QString WebAddress = u"https://www.tecnodesk.example"_s;
// The mail link as the information window hands it over: in double quotes,
// subject and body as they read, spaces and all.
const QString MailLink = u"\"mailto:info@tecnodesk.example?subject=Software Tecnodesk&body=Salve, "
                         u"desidererei avere le seguenti informazioni sul software in oggetto:\""_s;

struct Window {
    const char *what;
    // Builds the window with the given widget as its opener; the table-driven tests pass null.
    std::function<std::unique_ptr<TLinkDialog>(QWidget *)> make;
    QString caption;
    QString linkText;
    QString target;
    QString linkPicture;
};

const Window Windows[] = {
    {"about", [](QWidget *opener) { return std::make_unique<TfrmSplash>(opener); },
     u" Tecnodesk - Lampadinerosso"_s, WebAddress, WebAddress, u"imgWeb"_s},
    {"information", [](QWidget *opener) { return std::make_unique<TfrmInfo>(opener); },
     u" Informazioni su Tecnodesk"_s, u"info@tecnodesk.example"_s, MailLink, u"imgEmail"_s},
};

// Reads the WindowText colour of lnkWeb. The press test reads it here even when the picture is
// pressed, so pressing the picture must recolour the link as well.
QColor linkColour(const TLinkDialog &window)
{
    return window.lnkWeb->palette().color(QPalette::WindowText);
}

TEST(LinkWindows, TheLinkAndItsPictureOpenTheTargetThroughTheDesktop)
{
    for (const Window &w : Windows) {
        SCOPED_TRACE(w.what);
        RecordingOpener opener;
        const std::unique_ptr<TLinkDialog> window = w.make(nullptr);
        window->show();
        EXPECT_EQ(window->windowTitle(), w.caption);
        EXPECT_EQ(window->lnkWeb->text(), w.linkText);
        EXPECT_EQ(window->lnkWeb->font().underline(), true);
        EXPECT_EQ(linkColour(*window), QColor(0x00, 0x00, 0x8B));

        auto *picture = window->findChild<QLabel *>(w.linkPicture);
        // The picture found by name must be the same object as imgLink, which the press test uses.
        ASSERT_EQ(picture, window->imgLink);
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_FALSE(picture->toolTip().isEmpty());
        EXPECT_EQ(picture->accessibleName(), picture->toolTip());

        // A click on the link, a click on the picture and Return on the focused link each open the
        // target once, giving three equal entries.
        QTest::mouseClick(window->lnkWeb, Qt::LeftButton);
        QTest::mouseClick(picture, Qt::LeftButton);
        window->lnkWeb->setFocus();
        QTest::keyClick(window->lnkWeb, Qt::Key_Return);
        EXPECT_EQ(opener.targets(), QStringList(3, w.target));
        EXPECT_TRUE(window->isVisible()) << "the window stays open";
    }
}

TEST(LinkWindows, PressingTheLinkTurnsItOrangeAndReleasingItDarkBlueAgain)
{
    for (const Window &w : Windows) {
        SCOPED_TRACE(w.what);
        RecordingOpener opener;
        const std::unique_ptr<TLinkDialog> window = w.make(nullptr);
        window->show();
        for (QLabel *control : {static_cast<QLabel *>(window->lnkWeb), window->imgLink}) {
            QTest::mousePress(control, Qt::LeftButton);
            EXPECT_EQ(linkColour(*window), QColor(0xFF, 0xA5, 0x00));
            EXPECT_TRUE(opener.targets().isEmpty()) << "a press alone opens nothing";
            // Released away from the control: the press is given up.
            QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-5, -5));
            EXPECT_EQ(linkColour(*window), QColor(0x00, 0x00, 0x8B));
        }
        EXPECT_TRUE(opener.targets().isEmpty());
    }
}

TEST(LinkWindows, ChiudiClosesTheWindow)
{
    for (const Window &w : Windows) {
        SCOPED_TRACE(w.what);
        const std::unique_ptr<TLinkDialog> window = w.make(nullptr);
        window->show();
        EXPECT_EQ(window->btnChiudi->text(), "Chiudi");
        window->btnChiudi->click();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(LinkWindows, TheAboutWindowTakesItsSizeCentredOnItsOpener)
{
    QWidget opener;
    opener.setGeometry(100, 80, 1000, 800);
    opener.show();
    TfrmSplash about(&opener);
    about.show();
    // 680 x 518 whatever the opener's size, with the frame centre on the opener's frame centre.
    EXPECT_EQ(about.size(), QSize(680, 518));
    EXPECT_EQ(about.frameGeometry().center(), opener.frameGeometry().center());
    // With no close button in the title bar, Chiudi is the way to close the window.
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(LinkWindows, TheInformationWindowIsCentredOnTheScreen)
{
    QWidget opener;
    opener.setGeometry(0, 0, 300, 200);
    opener.show();
    TfrmInfo info(&opener);
    info.show();
    // Centred on the screen's available area, not on its small opener at the corner of the screen.
    EXPECT_EQ(info.frameGeometry().center(), info.screen()->availableGeometry().center());
    EXPECT_FALSE(info.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
