/*
 * Checks the help window that ShowHelp opens over an opener window. The first two tests script the
 * modal showing through ScriptedModalRunner: the step given to then() runs while the window is
 * open, before ShowHelp returns, so the window's state can only be checked inside that step. The
 * GuidaLink fixture instead builds the window directly against a program folder whose name holds a
 * space. With that window it checks that the PDF link and picture pass the quoted guide path to
 * the RecordingOpener.
 */
#include "shared/ui/Guida.h"

#include "shared/core/ProgramFolder.h"
#include "shared/ui/LinkLabel.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The opener's title and text reach the window; the user reads the text but
// cannot change it, and the window is gone once it has been closed.
TEST(Guida, ShowsTheOpenersTitleAndTextReadOnly)
{
    QWidget opener;
    ScriptedModalRunner modal;
    QPointer<TfrmGuida> shown;
    // This step runs while the window is shown. QPointer lets the test see the window's deletion
    // after ShowHelp returns.
    modal.then([&](QWidget &window) {
        TfrmGuida &help = ShownAs<TfrmGuida>(window);
        shown = &help;
        EXPECT_EQ(help.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        EXPECT_EQ(help.size(), QSize(676, 598));
        EXPECT_EQ(help.parent(), &opener);
        // The pictures are compiled into a static library, which must
        // register them itself.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/guida/prodotto.svg")));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/guida/pdf.svg")));
        EXPECT_EQ(help.lblTitolo->text(), HelpTitle(HelpTopic::Magazzino));

        const QString text = help.txtGuida->toPlainText();
        const QStringList paragraphs = HelpParagraphs(HelpTopic::Magazzino);
        // The paragraphs are joined by one blank line: two paragraphs "A" and "B" read "A\n\nB".
        EXPECT_EQ(text, paragraphs.join(QStringLiteral("\n\n")));
        EXPECT_FALSE(text.contains(u'\r'));

        EXPECT_TRUE(help.txtGuida->isReadOnly());
        // Typing, Delete and Backspace go to the focused field, and the text must stay exactly as
        // shown.
        help.txtGuida->setFocus();
        QTest::keyClicks(help.txtGuida, QStringLiteral("testo aggiunto"));
        QTest::keyClick(help.txtGuida, Qt::Key_Delete);
        QTest::keyClick(help.txtGuida, Qt::Key_Backspace);
        EXPECT_EQ(help.txtGuida->toPlainText(), text);
    });

    ShowHelp(&opener, HelpTopic::Magazzino);

    EXPECT_EQ(modal.shownClasses(), QStringList{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(modal.unused(), 0u);
    // A QPointer turns null once its object is deleted, so a non-null value here means the window
    // was kept alive.
    EXPECT_TRUE(shown.isNull()) << "the help window outlives its showing";
    EXPECT_TRUE(opener.findChildren<TfrmGuida *>().isEmpty());
}

TEST(Guida, ShowsAnyTitleAndTextGivenAndClosesOnChiudi)
{
    QWidget opener;
    ScriptedModalRunner modal;
    modal.then([&](QWidget &window) {
        TfrmGuida &help = ShownAs<TfrmGuida>(window);
        EXPECT_EQ(help.lblTitolo->text(), QStringLiteral("Titolo di prova."));
        EXPECT_EQ(help.txtGuida->toPlainText(), QStringLiteral("Primo.\n\nSecondo."));
        EXPECT_EQ(help.btnChiudi->text(), QStringLiteral("Chiudi"));
        QTest::mouseClick(help.btnChiudi, Qt::LeftButton);
        EXPECT_FALSE(help.isVisible());
    });

    // The text is given with Windows line ends. The shown text, "Primo.\n\nSecondo.", proves that
    // each "\r\n" becomes "\n".
    ShowHelp(&opener, QStringLiteral("Titolo di prova."), QStringLiteral("Primo.\r\n\r\nSecondo."));

    EXPECT_EQ(modal.unused(), 0u);
}

class GuidaLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The guide must open also from a folder whose path holds spaces.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Programmi Tecnodesk")));
        // The fixture's TfrmGuida member already exists here, since members are built before SetUp
        // runs.
        ProgramFolder::setPathForTesting(folder.file(QStringLiteral("Programmi Tecnodesk")));
        help.setHelp(HelpTitle(HelpTopic::Generale), HelpText(HelpTopic::Generale));
        help.show();
    }

    QString quotedGuide() const
    {
        // The guide's path is wrapped in double quotes so that the space in "Programmi Tecnodesk"
        // does not split it.
        return u'"' + folder.file(QStringLiteral("Programmi Tecnodesk/Guida.pdf")) + u'"';
    }

    QColor linkColour() const { return help.lnkWeb->palette().color(QPalette::WindowText); }

    TempProgramFolder folder;
    RecordingOpener opener;
    TfrmGuida help;
};

TEST_F(GuidaLink, LinkAndPictureHandTheQuotedGuidePathToTheOpener)
{
    EXPECT_EQ(help.lnkWeb->text(), QStringLiteral("Visualizza guida in formato PDF"));

    QTest::mouseClick(help.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(help.imgPDF, Qt::LeftButton);
    help.lnkWeb->setFocus();
    QTest::keyClick(help.lnkWeb, Qt::Key_Return);

    // The link click, the picture click and Return on the link each record the same quoted path
    // once, which gives three entries.
    EXPECT_EQ(opener.targets(), QStringList(3, quotedGuide()));
}

TEST_F(GuidaLink, PressingTurnsTheLinkOrangeAndReleasingElsewhereOpensNothing)
{
    const QColor darkBlue(0x00, 0x00, 0x8B);
    const QColor orange(0xFF, 0xA5, 0x00);
    EXPECT_EQ(linkColour(), darkBlue);

    for (QWidget *control : {static_cast<QWidget *>(help.lnkWeb), static_cast<QWidget *>(help.imgPDF)}) {
        QTest::mousePress(control, Qt::LeftButton);
        EXPECT_EQ(linkColour(), orange);
        // The user changes their mind and lets go away from the control.
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(linkColour(), darkBlue);
    }
    EXPECT_TRUE(opener.targets().isEmpty());
}

}  // namespace
