#pragma once

#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/CheckerButtons.h"
#include "shared/ui/RecordEditor.h"

#include "support/RecordingOpener.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include <gtest/gtest.h>

// The hints of the commands and arrows every card editor shows in the same
// words.
inline constexpr std::pair<const char *, const char *> kCardCommandHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
};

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
    // Everything the card shows, in record order, and its number.
    QStringList card() const
    {
        QStringList shown;
        for (const QString &name : editor.config().controls)
            shown << text(name);
        return shown << position();
    }
    // Types into a field as a person does, from an empty field.
    void type(const QString &name, const QString &keys)
    {
        set(name, QString());
        editor.control(name)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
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

    // A button beside a field that opens a checker: what the field holds,
    // the checker window expected and the text it is given.
    struct CheckerCase {
        const char *button, *field, *typed, *checker, *given;
    };

    // A click on each button opens its checker with the text given; the
    // field keeps what it holds (nothing is handed back) and no box shows.
    void expectCheckers(std::span<const CheckerCase> cases)
    {
        for (const CheckerCase &c : cases) {
            SCOPED_TRACE(std::string(c.button) + " with \"" + c.typed + "\"");
            set(c.field, QString::fromUtf8(c.typed));
            ScriptedModalRunner modal;
            QString given;
            modal.then([&](QWidget &checker) { given = static_cast<TCheckerWindow &>(checker).field()->text(); });
            QTest::mouseClick(editor.template findChild<QAbstractButton *>(c.button), Qt::LeftButton);
            EXPECT_EQ(modal.shownClasses(), QStringList{c.checker});
            EXPECT_EQ(given, QString::fromUtf8(c.given));
            EXPECT_EQ(text(c.field), QString::fromUtf8(c.typed));
        }
        EXPECT_TRUE(messages.shown().isEmpty());
    }

    // Delete on a card never stored only warns with `warning`: the card
    // stays and no `archive` is made.
    void expectDeleteOnANewCardOnlyWarns(const QString &archive, const QString &warning)
    {
        const QStringList before = card();
        editor.command(QStringLiteral("cmdElimina"))->click();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{warning});
        EXPECT_EQ(card(), before);
        EXPECT_FALSE(folder.exists(archive));
    }

    // With `records` stored, Delete on the last card answered No after
    // `question` keeps the card and every byte of the archive.
    void expectDeleteAnsweredNoKeepsTheLastCard(const QString &archive, const QByteArray &records,
                                                const QString &question)
    {
        folder.write(archive, records);
        editor.cmdUltimoClick();
        const QStringList shown = card();
        messages.clear();
        messages.answerNo();
        editor.cmdEliminaClick();
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Confirmation});
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_EQ(card(), shown);
        EXPECT_EQ(folder.read(archive), records);
    }

    // With `records` stored and the last card shown, edited, the archive
    // gives way to a folder under the editor: Delete answered Yes reports
    // the archive message in a box of kind `failure`, the card kept.
    void expectAFailingDeleteIsReportedAndKeepsTheCard(const QString &archive, const QByteArray &records,
                                                       MessageKind failure)
    {
        folder.write(archive, records);
        editor.cmdUltimoClick();
        set(QStringLiteral("txtNote"), QStringLiteral("sullo schermo"));
        const QStringList before = card();
        QFile::remove(folder.file(archive));
        folder.blockWithFolder(archive);
        messages.clear();
        messages.answerYes();

        editor.cmdEliminaClick();

        EXPECT_EQ(messages.kinds(), (QList{MessageKind::Confirmation, failure}));
        EXPECT_EQ(messages.texts().last(), ArchiveGuard::Message);
        EXPECT_EQ(card(), before);
    }

    // Types each address into txtEmail and clicks btnEmail; gives what was
    // handed to the desktop, in order.
    QStringList mailTargetsFor(std::initializer_list<const char *> addresses)
    {
        RecordingOpener opener;
        for (const char *address : addresses) {
            set(QStringLiteral("txtEmail"), QString::fromUtf8(address));
            QTest::mouseClick(editor.template findChild<QAbstractButton *>(QStringLiteral("btnEmail")), Qt::LeftButton);
        }
        return opener.targets();
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    Editor editor;
};
