#pragma once

#include "shared/ui/CheckerButtons.h"
#include "shared/ui/Messages.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

// What a checker window shows before anything is typed.
struct CheckerLook {
    QString objectName;    // "frmCodFisc"
    QString caption;
    QString instructions;
    QString fieldName;     // "txtCodFisc"
    QString fieldLabel;    // its accessible name
};

// What Controlla says about a field, and whether the window stays open
// (with the field focused) for the user to mend it.
struct CheckerVerdict {
    QString field;
    MessageKind kind;
    QString message;
    bool staysOpen;
};

// The checker window W shown and active, as its opener leaves it, with the
// message boxes answered by the test.
//
//     using IbanTest = CheckerWindowTest<TfrmIban>;
//     TEST_F(IbanTest, ReportsTheVerdictOnTheField) { expectVerdicts({...}); }
template <class W>
class CheckerWindowTest : public ::testing::Test {
protected:
    void SetUp() override { show(QString()); }

    // A fresh window whose field holds `prefilled`, shown and active.
    void show(const QString &prefilled)
    {
        window = std::make_unique<W>();
        window->setFieldText(prefilled);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit *field() const { return window->field(); }
    bool fieldFocused() const { return QApplication::focusWidget() == field(); }

    // The window's names and texts, its two buttons, its focused field and
    // its fixed frame with no title-bar buttons.
    void expectLook(const CheckerLook &look)
    {
        EXPECT_EQ(window->objectName(), look.objectName);
        EXPECT_EQ(window->windowTitle(), look.caption);
        EXPECT_EQ(window->lblIstruzioni->text(), look.instructions);
        EXPECT_EQ(window->btnControlla->text(), QStringLiteral("Controlla"));
        EXPECT_EQ(window->btnChiudi->text(), QStringLiteral("Chiudi"));
        EXPECT_EQ(field()->objectName(), look.fieldName);
        EXPECT_EQ(field()->accessibleName(), look.fieldLabel);
        EXPECT_TRUE(fieldFocused()) << "the show handler gives the field the focus";
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    }

    // Opens the window on each case's field and clicks Controlla.
    void expectVerdicts(std::initializer_list<CheckerVerdict> cases)
    {
        for (const CheckerVerdict &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            show(c.field);
            messages.clear();
            window->btnControlla->click();
            EXPECT_EQ(messages.kinds(), QList{c.kind});
            EXPECT_EQ(messages.texts(), QStringList{c.message});
            EXPECT_EQ(window->isVisible(), c.staysOpen);
            if (c.staysOpen) {
                EXPECT_TRUE(fieldFocused());
            }
        }
    }

    // Enter (`enter`, the main or the keypad one) in the field leads to
    // Controlla, and Enter there checks: one box with `message`, after which
    // the window is closed.
    void expectEnterChecks(const QString &message, Qt::Key enter = Qt::Key_Return)
    {
        QTest::keyClick(field(), enter);
        ASSERT_EQ(QApplication::focusWidget(), window->btnControlla);
        EXPECT_TRUE(messages.shown().isEmpty()) << "Enter in the field checks nothing yet";
        QTest::keyClick(window->btnControlla, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{message});
        EXPECT_FALSE(window->isVisible());
    }

    ScriptedMessages messages;
    std::unique_ptr<W> window;
};

// What a checker button of an editor opened.
struct OpenedChecker {
    QStringList windowClasses;  // the windows shown, one for a button
    QString fieldText;          // what the checker's field held when shown
};

using CheckerButton = void (*)(QWidget *opener, const QString &fieldText);

// Presses a checker button of `editor` (OpenTaxCodeChecker, ...) over a field
// holding `fieldText`. `whileShown` runs on the checker while it is shown
// (ClickControlla, to read its verdict). Fails the test unless the checker
// was owned by the editor and freed once closed.
OpenedChecker PressCheckerButton(CheckerButton button, QWidget &editor, const QString &fieldText,
                                 const std::function<void(TCheckerWindow &)> &whileShown = {});

void ClickControlla(TCheckerWindow &checker);
