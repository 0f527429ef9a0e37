#include "EditorWindowChecks.h"

#include "shared/ui/AllegaCartella.h"
#include "shared/ui/Forms.h"
#include "shared/ui/RecordEditor.h"

#include "support/ScriptedModalRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

void ExpectCardFitsA1280By800Screen(RecordEditor &editor, const QStringList &fields, int usualChars,
                                    const QString &screenshot)
{
    // Shown maximised, then restored to the size of that screen.
    editor.show();
    editor.setWindowState(Qt::WindowNoState);
    editor.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QApplication::processEvents();

    const auto *card = editor.findChild<QScrollArea *>("panScheda");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(card->horizontalScrollBar()->maximum(), 0);
    for (const QLabel *label : card->findChildren<QLabel *>()) {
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
    const int usual = editor.fontMetrics().horizontalAdvance(QString(usualChars, u'x'));
    for (const QString &name : fields)
        EXPECT_GE(editor.control(name)->width(), usual) << name.toStdString();
    for (const char *name : {"cmdNuovo", "cmdEsci", "cmdPrimo", "cmdUltimo", "lblPosizione", "panInfo"}) {
        const QWidget *w = editor.findChild<QWidget *>(name);
        ASSERT_NE(w, nullptr) << name;
        const QRect shown(w->mapTo(&editor, QPoint(0, 0)), w->size());
        EXPECT_TRUE(editor.rect().contains(shown)) << name;
    }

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
    ASSERT_NE(Forms::global(Forms::startMenu), nullptr);
    EXPECT_TRUE(Forms::global(Forms::startMenu)->isVisible());
}

QStringList AddSecondAttachment(RecordEditor &editor, const QString &command, const QString &path,
                                const QString &description)
{
    ScriptedModalRunner modal;
    QStringList offered;
    modal.then([&](QWidget &window) {
        auto &dialog = static_cast<TfrmAllegaCartella &>(window);
        offered << dialog.lblMemory->text() << dialog.txtFile[0]->text() << dialog.txtDesc[0]->text()
                << dialog.txtFile[1]->text();
        dialog.txtFile[1]->setText(path);
        dialog.txtDesc[1]->setText(description);
        dialog.btnApplica->click();
    });
    editor.command(command)->click();
    EXPECT_EQ(modal.shownClasses(), QStringList{QStringLiteral("TfrmAllegaCartella")});
    return offered;
}
