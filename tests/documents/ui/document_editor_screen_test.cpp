// The quote, invoice and receipt editors on a screen of 1024 x 768: the
// window needs no more than the 1016 x 713 a maximised window gets there,
// the number, date and amounts show whole, no control touches another (nor
// on the work sheet, whose header is theirs). (Their toolbar is tested with
// the record editor's.)

#include "documents/ui/DocumentEditor.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Pictures.h"

#include "support/ControlGaps.h"
#include "support/FixedClock.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"
#include "support/YearlyEditors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The client area of a maximised window on a 1024 x 768 screen.
const QSize kDesignClient(1016, 713);

struct Editor {
    const char *global;
};

const Editor kEditors[] = {{"frmPreventivi"}, {"frmFatture"}, {"frmRicevute"}};

class DocumentEditorScreenTest : public ::testing::Test {
protected:
    // The editor shown as the start menu shows it, its year opened, at the
    // size of a maximised window on 1024 x 768.
    static TDocumentEditor &open(const Editor &e)
    {
        return static_cast<TDocumentEditor &>(ShowWithYearOpen(e.global, "2014", kDesignClient));
    }

    FixedClock clock{QDate(2014, 12, 31)};
    TempProgramFolder folder;
    ScriptedMessages messages;
    YearlyEditorGlobals editors;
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

// The issuer's, the customer's and the document's blocks, the rows, the
// totals and the notes line of each document editor, and the work sheet's
// panels, at the size of a maximised window on 1024 x 768: every label,
// field and button stands at least 3 pixels from its neighbours, across and
// down, so none touches or covers another.
TEST_F(DocumentEditorScreenTest, EveryControlOfTheWorkAreaStandsApartFromItsNeighbours)
{
    for (const char *global : {"frmPreventivi", "frmFatture", "frmRicevute", "frmLavoro"}) {
        SCOPED_TRACE(global);
        RecordEditor &editor = ShowWithYearOpen(global, "2014", kDesignClient);
        // The card under the toolbar, and a document's notes line under it.
        std::vector<const char *> areas = {"panScheda"};
        if (qobject_cast<TDocumentEditor *>(&editor))
            areas.push_back("panNote");
        for (const char *name : areas) {
            QWidget *area = editor.findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_NE(area, nullptr) << name;
            EXPECT_TRUE(area->isVisible()) << name;
            for (const CrowdedPair &pair : CrowdedControls(*area))
                ADD_FAILURE() << name << ": " << Describe(pair);
        }
        editor.hide();
    }
}

// The summaries and the numbering are the letters the help names.
TEST_F(DocumentEditorScreenTest, TheSummaryAndNumberingPicturesAreTheirLetters)
{
    const struct {
        const char *picture;
        const char *letter;
    } letters[] = {{"riep_mensile.svg", "M"}, {"riep_trimestrale.svg", "T"}, {"riep_annuale.svg", "A"},
                   {"numerazione.svg", "N"}};
    for (const auto &[picture, letter] : letters) {
        QFile file(Pictures::path(QString::fromLatin1(picture)));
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
