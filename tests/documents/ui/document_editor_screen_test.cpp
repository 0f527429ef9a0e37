// The quote, invoice and receipt editors on a screen of 1024 x 768: the
// window needs no more than the 1016 x 713 a maximised window gets there,
// the number, date and amounts show whole, and the toolbar is pictures on
// white boxes, each with its hint as tooltip and on the hint line.

#include "app/ui/Avvio.h"
#include "documents/ui/DocumentEditor.h"
#include "documents/ui/Preventivi.h"
#include "invoices/ui/Fatture.h"
#include "receipts/ui/Ricevute.h"
#include "shared/ui/Forms.h"

#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The client area of a maximised window on a 1024 x 768 screen.
const QSize kDesignClient(1016, 713);

struct Command {
    const char *name;
    const char *picture;
};

struct Editor {
    const char *global;
    // The toolbar's groups, left to right, each on its own box.
    std::vector<std::vector<Command>> groups;
};

const std::vector<Command> kFiles = {
    {"cmdNuovo", "nuovo"}, {"cmdSalva", "salva"}, {"cmdTrova", "trova"}, {"cmdSospese", "sospese"}};
const std::vector<Command> kNavigation = {
    {"cmdPrimo", "primo"}, {"cmdIndietro", "indietro"}, {"cmdAvanti", "avanti"}, {"cmdUltimo", "ultimo"}};
const std::vector<Command> kLeave = {{"cmdGuida", "guida"}, {"cmdEsci", "esci"}};
const std::vector<Command> kSummaries = {
    {"cmdRiepMensile", "riep_mensile"}, {"cmdRiepTrimestrale", "riep_trimestrale"}, {"cmdRiepAnnuale", "riep_annuale"}};

const Editor kEditors[] = {
    {"frmPreventivi",
     {kFiles, {{"cmdStampa", "stampa"}}, kNavigation, {{"cmdEsporta", "esporta"}, {"cmdNumerazione", "numerazione"}},
      kLeave}},
    {"frmFatture",
     {kFiles, {{"cmdImporta", "importa"}}, {{"cmdStampa", "stampa"}}, kNavigation,
      {{"cmdNumerazione", "numerazione"}, {"cmdEsporta", "esporta"}}, kSummaries, kLeave}},
    {"frmRicevute",
     {kFiles, {{"cmdImporta", "importa"}}, {{"cmdStampa", "stampa"}}, kNavigation,
      {{"cmdNumerazione", "numerazione"}, {"cmdEsporta", "esporta"}}, kSummaries, kLeave}},
};

class DocumentEditorScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::createGlobal(frmAvvio);
        Forms::createGlobal(frmPreventivi);
        Forms::createGlobal(frmFatture);
        Forms::createGlobal(frmRicevute);
    }
    void TearDown() override { Forms::destroyGlobals(); }

    // The editor shown as the start menu shows it, its year opened, at the
    // size of a maximised window on 1024 x 768.
    static TDocumentEditor &open(const Editor &e)
    {
        auto &editor = *static_cast<TDocumentEditor *>(Forms::global(QString::fromLatin1(e.global)));
        editor.show();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        RecordEditor::setTextOf(editor.control("txtAnno"), "2014");
        editor.btnApriClick();
        editor.resize(kDesignClient);
        QApplication::processEvents();
        return editor;
    }

    FixedClock clock{QDate(2014, 12, 31)};
    TempProgramFolder folder;
    ScriptedMessages messages;
};

// The width a line edit has for its text, inside its frame and margins.
int TextRoom(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps a further 2 pixels on each side of the text.
    return contents.width() - margins.left() - margins.right() - 4;
}

// The number, the date, a price, a row amount and the totals, each at the
// length it reaches in use, fit their fields in the fields' own fonts; every
// control a user clicks or types in lies inside the window.
TEST_F(DocumentEditorScreenTest, EachEditorFitsAScreenOf1024By768WithItsFiguresWhole)
{
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.global);
        TDocumentEditor &editor = open(e);
        const QSize needed = editor.minimumSizeHint();
        EXPECT_LE(needed.width(), kDesignClient.width());
        EXPECT_LE(needed.height(), kDesignClient.height());
        EXPECT_EQ(editor.size(), kDesignClient);

        const struct {
            const char *field;
            const char *content;
        } figures[] = {
            {"txtNumFatt", "9999/2014"},       {"txtData", "31/12/2014"},        {"txtPrezzo01", "9999999,99"},
            {"txtPercSconto01", "99,99"},      {"txtQuant05", "9999,9"},         {"txtImporto01", "9999999,99"},
            {"txtTotImponibile", "9999999,99"}, {"txtTotImposta", "9999999,99"}, {"txtTotIva", "9999999,99"},
            {"txtTotEsente", "9999999,99"},    {"txtTotFattura", "9999999,99"},  {"txtPercIva", "22,00"},
        };
        for (const auto &[name, content] : figures) {
            QWidget *field = editor.control(name);
            ASSERT_NE(field, nullptr) << name;
            RecordEditor::setTextOf(field, content);
            const int wanted = field->fontMetrics().horizontalAdvance(QString::fromLatin1(content));
            if (auto *edit = qobject_cast<QLineEdit *>(field)) {
                EXPECT_GE(TextRoom(*edit), wanted) << name;
            } else {
                auto *label = qobject_cast<QLabel *>(field);
                ASSERT_NE(label, nullptr) << name;
                EXPECT_GE(label->contentsRect().width(), wanted) << name;
                // Laid out as it is, indent included: the label does not
                // grow and push the row's fields aside.
                EXPECT_LE(label->sizeHint().width(), label->width()) << name;
            }
        }

        const QRect window = editor.rect();
        for (QWidget *w : editor.findChildren<QWidget *>()) {
            const bool used = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                || qobject_cast<QComboBox *>(w);
            if (!used || !w->isVisibleTo(&editor) || w->window() != &editor)
                continue;
            const QRect place(w->mapTo(&editor, QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.contains(place)) << w->objectName().toStdString() << " at "
                                                << place.x() << "," << place.y() << " " << place.width() << "x"
                                                << place.height();
        }
    }
}

// The commands are pictures without words, in their groups and order,
// each group on a white box; a command's hint is its tooltip and comes up
// on the hint line under the mouse; the summaries and the numbering are
// the letters the help names.
TEST_F(DocumentEditorScreenTest, TheToolbarIsPicturesOnWhiteBoxes)
{
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.global);
        TDocumentEditor &editor = open(e);

        // The boxes as the bar holds them, left to right.
        QLayout *bar = editor.findChild<QWidget *>("panComandi")->layout();
        std::vector<QFrame *> boxes;
        for (int i = 0; i < bar->count(); ++i) {
            if (auto *box = qobject_cast<QFrame *>(bar->itemAt(i)->widget()))
                boxes.push_back(box);
        }
        ASSERT_EQ(boxes.size(), e.groups.size());

        int left = -1;
        for (std::size_t g = 0; g < boxes.size(); ++g) {
            QFrame *box = boxes[g];
            const QImage look = box->grab().toImage();
            EXPECT_EQ(look.pixelColor(3, look.height() / 2), QColor(Qt::white)) << box->objectName().toStdString();
            for (const Command &command : e.groups[g]) {
                auto *button = editor.findChild<QPushButton *>(command.name);
                ASSERT_NE(button, nullptr) << command.name;
                EXPECT_TRUE(box->isAncestorOf(button)) << command.name;
                const int x = button->mapTo(&editor, QPoint(0, 0)).x();
                EXPECT_GT(x, left) << command.name;
                left = x;

                EXPECT_TRUE(button->text().isEmpty()) << command.name;
                EXPECT_FALSE(button->accessibleName().isEmpty()) << command.name;
                const QSize size = button->iconSize();
                const QImage shown = button->icon().pixmap(size).toImage();
                const QImage drawn = QIcon(DocumentEditorPicture(command.picture)).pixmap(size).toImage();
                EXPECT_FALSE(shown.isNull()) << command.name;
                EXPECT_EQ(shown, drawn) << command.name;

                const QPointF centre = button->rect().center();
                QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(button, &move);
                EXPECT_FALSE(editor.hintLine()->text().isEmpty()) << command.name;
                EXPECT_EQ(button->toolTip(), editor.hintLine()->text()) << command.name;
            }
        }
        EXPECT_EQ(editor.findChild<QFrame *>("shpImporta") != nullptr, e.groups.size() == 7);
    }

    const struct {
        const char *picture;
        const char *letter;
    } letters[] = {{"riep_mensile", "M"}, {"riep_trimestrale", "T"}, {"riep_annuale", "A"}, {"numerazione", "N"}};
    for (const auto &[picture, letter] : letters) {
        QFile file(DocumentEditorPicture(picture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << picture;
        EXPECT_TRUE(file.readAll().contains(QByteArray(">") + letter + "</text>")) << picture;
    }
}

// Every row page carries its title picture beside its arrows.
TEST_F(DocumentEditorScreenTest, EachRowPageHasItsTitlePicture)
{
    TDocumentEditor &editor = open(kEditors[0]);
    for (const char page : {'A', 'B', 'C', 'D', 'E', 'F'}) {
        auto *title = editor.findChild<QLabel *>(QStringLiteral("imgTitolo_") + QChar(page));
        ASSERT_NE(title, nullptr) << page;
        EXPECT_FALSE(title->pixmap().isNull()) << page;
    }
}

}  // namespace
