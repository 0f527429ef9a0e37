/*
 * Checks shared by the record editors' window tests. They cover the card's layout at 1280 x 800,
 * closing a global editor back to the start menu, scripting the attachment dialog, and the column
 * of picture commands with the arrows under it. The helpers drive the editor by clicks and mouse
 * moves, and answer modal windows through a ScriptedModalRunner whose callback runs while the
 * window is shown. ColumnOf builds the list of pictures that ExpectCommandColumnOfPictures checks,
 * and that function applies ExpectPictureTakingNoFocus to each picture and arrow.
 */
#include "EditorWindowChecks.h"

#include "shared/ui/AllegaCartella.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/QStringPrinter.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

void ExpectCardFitsA1280By800Screen(RecordEditor &editor, const QStringList &fields, int usualChars,
                                    const QString &screenshot)
{
    // Shown maximised, then restored to the size of that screen.
    editor.show();
    // The state is cleared before the resize, so the window takes the 1280 x 800 size rather than
    // staying maximised.
    editor.setWindowState(Qt::WindowNoState);
    editor.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // Lets pending layout events run, so the sizes measured below are the laid-out ones.
    QApplication::processEvents();

    const auto *card = editor.findChild<QScrollArea *>("panScheda");
    ASSERT_NE(card, nullptr);
    // A maximum of 0 on both bars means the whole card fits without scrolling.
    EXPECT_EQ(card->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(card->horizontalScrollBar()->maximum(), 0);
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        // Only labels with a buddy, the field captions, must be as wide as their size hint. Other
        // labels are not measured.
        if (label->buddy()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    // A button shows its caption whole; a picture beside a field, as tall as
    // the field, its picture.
    for (const QAbstractButton *button : card->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() && !button->icon().isNull()) {
            EXPECT_GE(button->width(), button->iconSize().width()) << button->objectName().toStdString();
            EXPECT_GE(button->height(), button->iconSize().height()) << button->objectName().toStdString();
        } else {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        }
    }
    // The width of `usualChars` letters x in the editor's font. For example, 10 gives the width of
    // "xxxxxxxxxx". Every field named must be at least that wide.
    const int usual = editor.fontMetrics().horizontalAdvance(QString(usualChars, u'x'));
    for (const QString &name : fields)
        EXPECT_GE(editor.control(name)->width(), usual) << name.toStdString();
    for (const char *name : {"cmdNuovo", "cmdEsci", "cmdPrimo", "cmdUltimo", "lblPosizione", "panInfo"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        // Mapped into the editor's coordinates, so each widget must lie wholly inside the window's
        // rectangle.
        const QRect shown(w->mapTo(&editor, QPoint(0, 0)), w->size());
        EXPECT_TRUE(editor.rect().contains(shown)) << name;
    }

    // A screenshot is saved only when the variable names a folder. Otherwise nothing is written.
    if (const QString dir = qEnvironmentVariable("TECNODESK_SCREENSHOTS"); !dir.isEmpty())
        editor.grab().save(dir + u'/' + screenshot + QStringLiteral(".png"));
}

void ExpectGlobalEditorClosesToTheStartMenu(RecordEditor &editor, const QString &globalName)
{
    EXPECT_EQ(Forms::global(globalName), &editor);
    EXPECT_EQ(Forms::control<QLabel>(globalName, QStringLiteral("lblPosizione")), editor.positionLabel());

    editor.showWindow();
    EXPECT_TRUE(editor.isVisible());
    editor.command(QStringLiteral("cmdEsci"))->click();
    EXPECT_FALSE(editor.isVisible());
    // Asserted so the dereference on the next line never meets a null start menu.
    ASSERT_NE(Forms::global(Forms::startMenu), nullptr);
    EXPECT_TRUE(Forms::global(Forms::startMenu)->isVisible());
}

QStringList AddSecondAttachment(RecordEditor &editor, const QString &command, const QString &path,
                                const QString &description)
{
    ScriptedModalRunner modal;
    QStringList offered;
    // Records what the dialog offers before anything is typed: the memory label, the first file
    // and description, and the second file. It then fills the second slot and applies.
    modal.then([&](QWidget &window) {
        auto &dialog = static_cast<TfrmAllegaCartella &>(window);
        offered << dialog.lblMemory->text() << dialog.txtFile[0]->text() << dialog.txtDesc[0]->text()
                << dialog.txtFile[1]->text();
        dialog.txtFile[1]->setText(path);
        dialog.txtDesc[1]->setText(description);
        dialog.btnApplica->click();
    });
    editor.command(command)->click();
    // Exactly one modal window must have shown, and it must be the attachment dialog.
    EXPECT_EQ(modal.shownClasses(), QStringList{QStringLiteral("TfrmAllegaCartella")});
    return offered;
}

std::vector<CommandPicture> ColumnOf(std::span<const char *const> names, std::span<const CommandPicture> shared,
                                     std::span<const CommandPicture> own)
{
    // Looks in `own` before `shared`, so an editor's own picture takes the place of a shared one
    // with the same name.
    const auto find = [&](std::string_view name) -> std::optional<CommandPicture> {
        for (const std::span<const CommandPicture> pictures : {own, shared}) {
            for (const CommandPicture &p : pictures) {
                if (p.name == name)
                    return p;
            }
        }
        return std::nullopt;
    };
    std::vector<CommandPicture> column;
    for (const char *name : names) {
        const std::optional<CommandPicture> picture = find(name);
        // A name with no picture fails the test and is left out, so the column comes back shorter.
        EXPECT_TRUE(picture.has_value()) << "no picture for " << name;
        if (picture)
            column.push_back(*picture);
    }
    return column;
}

// A picture of the editor: shown, without words, announced by its name,
// never taking the focus.
void ExpectPictureTakingNoFocus(RecordEditor &editor, const CommandPicture &p)
{
    // Every failure below carries the picture's name.
    SCOPED_TRACE(p.name);
    QAbstractButton *shown = editor.findChild<QAbstractButton *>(p.name);
    // The assert leaves only this function. Its callers look the button up again.
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->text().isEmpty());
    EXPECT_TRUE(ShowsPicture(*shown, QString::fromLatin1(p.picture)));
    EXPECT_EQ(shown->accessibleName(), QString::fromUtf8(p.accessibleName));
    EXPECT_EQ(shown->focusPolicy(), Qt::NoFocus);
}

void ExpectCommandColumnOfPictures(RecordEditor &editor, std::span<const CommandPicture> column)
{
    const CommandPicture arrows[] = {
        {"cmdPrimo", "primo.svg", "Prima scheda"},
        {"cmdIndietro", "indietro.svg", "Scheda precedente"},
        {"cmdAvanti", "avanti.svg", "Scheda successiva"},
        {"cmdUltimo", "ultimo.svg", "Ultima scheda"},
    };
    const auto box = [&](const QWidget *w) { return QRect(w->mapTo(&editor, QPoint(0, 0)), w->size()); };
    // A command or an arrow tells in its tooltip the hint it writes into
    // the hint line.
    const auto expectPicture = [&](const CommandPicture &p) {
        ExpectPictureTakingNoFocus(editor, p);
        QAbstractButton *shown = editor.findChild<QAbstractButton *>(p.name);
        // A missing button has already failed in ExpectPictureTakingNoFocus and is skipped here.
        if (!shown)
            return;
        QTest::mouseMove(shown, shown->rect().center());
        EXPECT_FALSE(editor.hintLine()->text().isEmpty()) << p.name;
        EXPECT_EQ(shown->toolTip(), editor.hintLine()->text()) << p.name;
    };

    const QWidget *commands = editor.findChild<QWidget *>("panComandi");
    ASSERT_NE(commands, nullptr);
    ASSERT_FALSE(column.empty());
    const QWidget *first = editor.findChild<QWidget *>(column.front().name);
    ASSERT_NE(first, nullptr);
    // Starting at -1 lets the first picture have any top. Each later one must start below the
    // bottom of the one before and share the first one's horizontal centre.
    int top = -1;
    for (const CommandPicture &p : column) {
        expectPicture(p);
        const QWidget *shown = editor.findChild<QWidget *>(p.name);
        if (!shown)
            continue;
        EXPECT_TRUE(commands->isAncestorOf(shown)) << p.name;
        EXPECT_GT(box(shown).top(), top) << p.name;
        EXPECT_EQ(box(shown).center().x(), box(first).center().x()) << p.name;
        top = box(shown).bottom();
    }
    const QRect position = box(editor.positionLabel());
    int left = -1;
    for (std::size_t i = 0; i < std::size(arrows); ++i) {
        const CommandPicture &p = arrows[i];
        expectPicture(p);
        const QWidget *shown = editor.findChild<QWidget *>(p.name);
        if (!shown)
            continue;
        // Every arrow lies below the last command and right of the arrow before it.
        EXPECT_GT(box(shown).top(), top) << p.name << " under the column";
        EXPECT_GT(box(shown).left(), left) << p.name;
        left = box(shown).right();
        // The first two arrows stand left of the position label and the last two right of it.
        if (i < 2) {
            EXPECT_LT(box(shown).right(), position.left()) << p.name;
        } else {
            EXPECT_GT(box(shown).left(), position.right()) << p.name;
        }
    }
}
