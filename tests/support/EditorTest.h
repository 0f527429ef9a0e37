#pragma once

#include "shared/ui/RecordEditor.h"

#include "support/ScriptedMessages.h"
#include "support/TempProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

// A fixture for the tests of one record editor: the editor of class Editor,
// shown and active, over an empty program folder, with its message boxes
// answered by a script.
template <class Editor>
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        messages.clear();
    }

    QString text(const QString &name) const { return RecordEditor::textOf(editor.control(name)); }
    void set(const QString &name, const QString &value) { RecordEditor::setTextOf(editor.control(name), value); }
    QString position() const { return editor.positionLabel()->text(); }
    // The name of the control holding the focus in the window.
    QString focused() const
    {
        QWidget *w = editor.focusWidget();
        // A combo edit's own line edit stands for the combo.
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    // The text of the label whose buddy is the control; empty when none is.
    QString labelOf(const QString &name) const
    {
        const QWidget *field = editor.control(name);
        for (const QLabel *label : editor.template findChildren<QLabel *>()) {
            if (field && label->buddy() == field)
                return label->text();
        }
        return {};
    }

    // Moving the mouse onto each control, in order, leaves its text in the
    // hint line.
    template <std::size_t N>
    void expectHints(const std::pair<const char *, const char *> (&hints)[N])
    {
        for (const auto &[name, hint] : hints) {
            QWidget *target = editor.template findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_NE(target, nullptr) << name;
            QTest::mouseMove(target, target->rect().center());
            EXPECT_EQ(editor.hintLine()->text(), QString::fromUtf8(hint)) << name;
        }
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    Editor editor;
};
