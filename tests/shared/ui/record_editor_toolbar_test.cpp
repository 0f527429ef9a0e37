// The picture toolbar the record editor builds from an editor's table, on
// every editor that has one: its groups on white boxes in their order, each
// command a flat picture without words, announced by its caption, its hint
// the tooltip and the hint line's text under the mouse; no picture is
// loaded before the window is first shown. The start panel's Guida and Esci
// are the toolbar's pictures.

#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/ShownPicture.h"
#include "support/TempProgramFolder.h"
#include "support/YearlyEditors.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Command {
    const char *name;
    const char *picture;
    const char *caption;  // its accessible name
};
using Group = std::vector<Command>;

struct Editor {
    const char *global;
    // The toolbar's groups, left to right, each on its own box.
    std::vector<Group> groups;
};

const Group kArrows = {{"cmdPrimo", "primo.svg", "Prima scheda"},
                       {"cmdIndietro", "indietro.svg", "Scheda precedente"},
                       {"cmdAvanti", "avanti.svg", "Scheda successiva"},
                       {"cmdUltimo", "ultimo.svg", "Ultima scheda"}};
const Group kLeave = {{"cmdGuida", "guida.svg", "Guida"}, {"cmdEsci", "esci.svg", "Esci"}};
const Group kPrint = {{"cmdStampa", "stampa.svg", "Stampa"}};
const Group kImport = {{"cmdImporta", "importa.svg", "Importa"}};

Group Files(const char *open)
{
    return {{"cmdNuovo", "nuovo.svg", "Nuovo"},
            {"cmdSalva", "salva.svg", "Salva"},
            {"cmdTrova", "trova.svg", "Trova"},
            {"cmdSospese", "sospese.svg", open}};
}

const Group kExportAndNumbering = {{"cmdEsporta", "esporta.svg", "Esporta"},
                                   {"cmdNumerazione", "numerazione.svg", "Numerazione"}};
const Group kNumberingAndExport = {{"cmdNumerazione", "numerazione.svg", "Numerazione"},
                                   {"cmdEsporta", "esporta.svg", "Esporta"}};
const Group kSummaries = {{"cmdRiepMensile", "riep_mensile.svg", "Riepilogo mensile"},
                          {"cmdRiepTrimestrale", "riep_trimestrale.svg", "Riepilogo trimestrale"},
                          {"cmdRiepAnnuale", "riep_annuale.svg", "Riepilogo annuale"}};

const Editor kEditors[] = {
    {"frmPreventivi", {Files("In sospeso"), kPrint, kArrows, kExportAndNumbering, kLeave}},
    {"frmFatture", {Files("Non saldate"), kImport, kPrint, kArrows, kNumberingAndExport, kSummaries, kLeave}},
    {"frmRicevute", {Files("Non saldate"), kImport, kPrint, kArrows, kNumberingAndExport, kSummaries, kLeave}},
    {"frmLavoro", {Files("Non saldate"), kPrint, kArrows, kExportAndNumbering, kLeave}},
};

class RecordEditorToolbarTest : public ::testing::Test {
protected:
    static RecordEditor &editorOf(const Editor &e)
    {
        return *static_cast<RecordEditor *>(Forms::global(QString::fromLatin1(e.global)));
    }

    FixedClock clock{QDate(2014, 12, 31)};
    TempProgramFolder folder;
    ScriptedMessages messages;
    YearlyEditorGlobals editors;
};

// The boxes as the bar holds them, left to right.
std::vector<QFrame *> Boxes(const RecordEditor &editor)
{
    std::vector<QFrame *> boxes;
    QLayout *bar = editor.findChild<QWidget *>("panComandi")->layout();
    for (int i = 0; i < bar->count(); ++i) {
        if (auto *box = qobject_cast<QFrame *>(bar->itemAt(i)->widget()))
            boxes.push_back(box);
    }
    return boxes;
}

TEST_F(RecordEditorToolbarTest, EachEditorsToolbarIsItsTableAsPicturesOnWhiteBoxes)
{
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.global);
        RecordEditor &editor = editorOf(e);

        // Put up by a look-up before the window is shown: no picture yet.
        for (const Group &group : e.groups) {
            for (const Command &command : group)
                EXPECT_TRUE(editor.command(command.name)->icon().isNull()) << command.name;
        }

        // On a maximised window of a 1024 x 768 screen.
        ShowWithYearOpen(e.global, "2014", QSize(1016, 713));

        const std::vector<QFrame *> boxes = Boxes(editor);
        ASSERT_EQ(boxes.size(), e.groups.size());
        int left = -1;
        for (std::size_t g = 0; g < boxes.size(); ++g) {
            QFrame *box = boxes[g];
            const QImage look = box->grab().toImage();
            EXPECT_EQ(look.pixelColor(3, look.height() / 2), QColor(Qt::white)) << box->objectName().toStdString();
            for (const Command &command : e.groups[g]) {
                QPushButton *button = editor.command(command.name);
                ASSERT_NE(button, nullptr) << command.name;
                EXPECT_TRUE(box->isAncestorOf(button)) << command.name;
                EXPECT_TRUE(button->isVisible()) << command.name;
                const int x = button->mapTo(&editor, QPoint(0, 0)).x();
                EXPECT_GT(x, left) << command.name;
                left = x;

                EXPECT_TRUE(button->text().isEmpty()) << command.name;
                EXPECT_TRUE(button->isFlat()) << command.name;
                EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << command.name << " takes the focus";
                EXPECT_EQ(button->accessibleName(), QString::fromUtf8(command.caption)) << command.name;
                EXPECT_TRUE(ShowsPicture(*button, QString::fromLatin1(command.picture))) << command.name;

                const QPointF centre = button->rect().center();
                QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(button, &move);
                EXPECT_FALSE(button->toolTip().isEmpty()) << command.name;
                EXPECT_EQ(editor.hintLine()->text(), button->toolTip()) << command.name;
            }
        }
        // The position label stands between the arrows, on their box.
        const QLabel *position = editor.positionLabel();
        EXPECT_TRUE(editor.findChild<QFrame *>("shpNavigazione")->isAncestorOf(position));
        EXPECT_LT(editor.command("cmdIndietro")->mapTo(&editor, QPoint(0, 0)).x(),
                  position->mapTo(&editor, QPoint(0, 0)).x());
        EXPECT_LT(position->mapTo(&editor, QPoint(0, 0)).x(),
                  editor.command("cmdAvanti")->mapTo(&editor, QPoint(0, 0)).x());
        editor.hide();
    }
}

// Each yearly editor opens on its start panel, whose Guida and Esci are the
// toolbar's pictures of the same commands, without words and taken by a
// click, not by Tab; no picture is loaded before the window is first shown,
// and none on the panel is a desktop theme's icon.
TEST_F(RecordEditorToolbarTest, TheStartPanelsGuidaAndEsciAreTheToolbarsPictures)
{
    const Command pictures[] = {{"imgGuida", "guida.svg", "Guida"}, {"imgEsci", "esci.svg", "Esci"}};
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.global);
        RecordEditor &editor = editorOf(e);
        for (const Command &picture : pictures)
            EXPECT_TRUE(editor.command(picture.name)->icon().isNull()) << picture.name;

        editor.show();
        QApplication::processEvents();
        ASSERT_TRUE(editor.findChild<QWidget *>("panAvvio")->isVisible());
        for (const Command &picture : pictures) {
            QPushButton *button = editor.command(picture.name);
            EXPECT_TRUE(button->isVisible()) << picture.name;
            EXPECT_TRUE(button->text().isEmpty()) << picture.name;
            EXPECT_TRUE(button->isFlat()) << picture.name;
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << picture.name;
            EXPECT_EQ(button->accessibleName(), QString::fromUtf8(picture.caption)) << picture.name;
            EXPECT_TRUE(ShowsPicture(*button, QString::fromLatin1(picture.picture))) << picture.name;
        }
        EXPECT_EQ(ForeignPicturesIn(editor), QStringList());

        // A click on Esci leaves the editor.
        QTest::mouseClick(editor.command("imgEsci"), Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
    }
}

// No two commands of a toolbar look alike.
TEST_F(RecordEditorToolbarTest, NoTwoCommandsShowOnePicture)
{
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.global);
        RecordEditor &editor = editorOf(e);
        editor.show();
        QApplication::processEvents();
        std::vector<const Command *> seen;
        for (const Group &group : e.groups) {
            for (const Command &command : group) {
                for (const Command *other : seen) {
                    EXPECT_FALSE(ShowsPicture(*editor.command(command.name), QString::fromLatin1(other->picture)))
                        << command.name << " looks like " << other->name;
                }
                seen.push_back(&command);
            }
        }
        editor.hide();
    }
}

}  // namespace
