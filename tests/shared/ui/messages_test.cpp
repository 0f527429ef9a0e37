#include "shared/ui/Messages.h"

#include "shared/ui/Italian.h"

#include "support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

TEST(Messages, LineBreakPairsShowAsOneBreak)
{
    const struct {
        const char *given;
        const char *shown;
    } cases[] = {
        {"Salvata.\r\n\r\nSi vuole aprire il file?", "Salvata.\n\nSi vuole aprire il file?"},
        {"Attenzione: archivio.\n\r\n\rAccertarsi.", "Attenzione: archivio.\n\nAccertarsi."},
        {"uno\ndue", "uno\ndue"},
        {"uno\rdue", "uno\ndue"},
        {"uno\n\ndue", "uno\n\ndue"},
        {"uno\r\rdue", "uno\n\ndue"},
        {"\r\n\n\r", "\n\n"},
        {"senza a capo", "senza a capo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Messages::displayText(QString::fromUtf8(c.given)), QString::fromUtf8(c.shown)) << c.given;
}

TEST(Messages, ScriptedBoxesRecordKindTextAndCaption)
{
    ScriptedMessages messages;
    messages.answerNo();
    messages.answerYes();
    messages.answerInput(QStringLiteral("3"));
    messages.cancelInput();

    Messages::warning(QStringLiteral("Attenzione: manca il codice."));
    Messages::error(QStringLiteral("Errore.\n\r\n\rRiprovare."));
    Messages::information(QStringLiteral("La scheda corrente è stata inserita in archivio."));
    Messages::notice(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    EXPECT_FALSE(Messages::confirm(QStringLiteral("Si vuole stampare la presente scheda?")));
    EXPECT_TRUE(Messages::confirm(QStringLiteral("Si vuole stampare il presente elenco?")));
    EXPECT_EQ(Messages::inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1")),
              QStringLiteral("3"));
    EXPECT_EQ(Messages::inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1")),
              std::nullopt);

    EXPECT_EQ(messages.kinds(),
              (QList<MessageKind>{MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                  MessageKind::Notice, MessageKind::Confirmation,
                                  MessageKind::Confirmation}));
    EXPECT_EQ(messages.texts().at(1), QStringLiteral("Errore.\n\r\n\rRiprovare.")) << "recorded as given";
    EXPECT_EQ(messages.texts().at(2), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(messages.shown().at(0).caption, QStringLiteral("Tecnodesk"));
    const ScriptedMessages::Shown &query = messages.shown().at(6);
    EXPECT_TRUE(query.isInputQuery());
    EXPECT_EQ(query.caption, QStringLiteral("Numero copie da stampare"));
    EXPECT_EQ(query.text, QStringLiteral("Copie:"));
    EXPECT_EQ(query.value, QStringLiteral("1"));
    EXPECT_EQ(messages.unanswered(), 0u);
}

// The double sees the answer a confirmation gives to Enter; it answers from
// its script all the same.
TEST(Messages, ScriptedBoxesRecordTheDefaultOfAConfirmation)
{
    ScriptedMessages messages;
    for (int i = 0; i < 3; ++i)
        messages.answerYes();
    EXPECT_TRUE(Messages::confirm(QStringLiteral("Si vuole stampare la presente scheda?")));
    EXPECT_TRUE(Messages::confirm(QStringLiteral("Si vuole sostituirla?"), DefaultAnswer::No));
    EXPECT_TRUE(Messages::show(MessageKind::Confirmation, QStringLiteral("Si vuole stampare il presente elenco?")));
    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown().at(0).byDefault, DefaultAnswer::Yes);
    EXPECT_EQ(messages.shown().at(1).byDefault, DefaultAnswer::No);
    EXPECT_EQ(messages.shown().at(2).byDefault, DefaultAnswer::Yes);
}

TEST(Messages, UnscriptedQuestionFailsAndStops)
{
    bool answer = true;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            answer = Messages::confirm(QStringLiteral("Si vuole eliminare la scheda?"));
        },
        "unexpected question");
    EXPECT_FALSE(answer);
}

// The real boxes: each test looks at the box once it is up, then answers it.
class RealBoxes : public ::testing::Test {
protected:
    void whenShown(std::function<void(QWidget *)> answer)
    {
        QTimer::singleShot(0, [answer] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            answer(box);
        });
    }

    static QStringList buttonTexts(QMessageBox *box)
    {
        QStringList texts;
        for (QAbstractButton *button : box->buttons())
            texts.append(box->standardButton(button) == QMessageBox::Yes ? "Yes"
                         : box->standardButton(button) == QMessageBox::No ? "No"
                         : box->standardButton(button) == QMessageBox::Ok ? "Ok"
                         : box->standardButton(button) == QMessageBox::Cancel ? "Cancel"
                                                                              : "other");
        texts.sort();
        return texts;
    }
};

TEST_F(RealBoxes, EachKindHasItsButtons)
{
    const struct {
        MessageKind kind;
        QStringList buttons;
        QMessageBox::Icon icon;
    } cases[] = {
        {MessageKind::Warning, {"Cancel", "Ok"}, QMessageBox::Warning},
        {MessageKind::Error, {"Cancel", "Ok"}, QMessageBox::Critical},
        {MessageKind::Information, {"Cancel", "Ok"}, QMessageBox::Information},
        {MessageKind::Confirmation, {"No", "Yes"}, QMessageBox::Question},
        {MessageKind::Notice, {"Ok"}, QMessageBox::NoIcon},
    };
    for (const auto &c : cases) {
        QStringList buttons;
        QMessageBox::Icon icon{};
        QString text;
        QString title;
        bool modal = false;
        QPoint centre;
        whenShown([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            ASSERT_NE(box, nullptr);
            buttons = buttonTexts(box);
            icon = box->icon();
            text = box->text();
            title = box->windowTitle();
            modal = box->isModal();
            centre = box->frameGeometry().center();
            box->reject();
        });
        Messages::show(c.kind, QStringLiteral("Prima riga.\r\n\r\nSeconda riga."));
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(text, QStringLiteral("Prima riga.\n\nSeconda riga."));
        EXPECT_EQ(title, QStringLiteral("Tecnodesk"));
        EXPECT_TRUE(modal);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    }
}

// Enter answers the confirmation's default, Esc always No.
TEST_F(RealBoxes, OnlyNoStopsAConfirmation)
{
    const auto yes = [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); };
    const auto no = [](QMessageBox *box) { box->button(QMessageBox::No)->click(); };
    const auto escape = [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); };
    const auto enter = [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); };
    const struct {
        const char *what;
        DefaultAnswer byDefault;
        std::function<void(QMessageBox *)> answer;
        bool goOn;
    } cases[] = {
        {"Yes", DefaultAnswer::Yes, yes, true},
        {"No", DefaultAnswer::Yes, no, false},
        {"Escape counts as No", DefaultAnswer::Yes, escape, false},
        {"Enter takes Yes", DefaultAnswer::Yes, enter, true},
        {"Yes, No by default", DefaultAnswer::No, yes, true},
        {"No, No by default", DefaultAnswer::No, no, false},
        {"Escape, No by default", DefaultAnswer::No, escape, false},
        {"Enter takes No by default", DefaultAnswer::No, enter, false},
    };
    for (const auto &c : cases) {
        QString focused;
        whenShown([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            ASSERT_NE(box, nullptr);
            // The button Enter presses has the focus, as a user meets it.
            const QAbstractButton *byDefault =
                box->button(c.byDefault == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
            EXPECT_EQ(static_cast<const QAbstractButton *>(box->defaultButton()), byDefault) << c.what;
            focused = box->focusWidget() == byDefault ? "default" : "other";
            c.answer(box);
        });
        EXPECT_EQ(Messages::confirm(QStringLiteral("Si vuole stampare la presente scheda?"), c.byDefault), c.goOn)
            << c.what;
        EXPECT_EQ(focused, "default") << c.what;
    }
}

TEST_F(RealBoxes, InputQueryOffersItsValueAndReturnsTheAnswer)
{
    QString title;
    QString prompt;
    QString offered;
    int width = 0;
    whenShown([&](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        prompt = dialog->labelText();
        offered = dialog->textValue();
        width = dialog->width();
        dialog->setTextValue(QStringLiteral("4"));
        dialog->accept();
    });
    EXPECT_EQ(Messages::inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1")),
              QStringLiteral("4"));
    EXPECT_EQ(title, QStringLiteral("Numero copie da stampare"));
    EXPECT_EQ(prompt, QStringLiteral("Copie:"));
    EXPECT_EQ(offered, QStringLiteral("1"));
    // The title bar holds the whole title in the bold title font of most
    // window managers, centred between the window's icon and its three
    // buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + 6 * titleBar);

    whenShown([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    EXPECT_EQ(Messages::inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1")),
              std::nullopt);
}

// With Qt's own Italian translations the buttons speak the program's
// language; the translations are taken away again after the test.
class ItalianBoxes : public RealBoxes {
protected:
    ItalianBoxes() { InstallItalianTranslations(*QCoreApplication::instance()); }
    ~ItalianBoxes() override
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The captions of the box's buttons, their mnemonic marks left out.
    static QStringList captions(QMessageBox *box)
    {
        QStringList texts;
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text().remove(u'&'));
        texts.sort();
        return texts;
    }
};

TEST_F(ItalianBoxes, ButtonsSayYesNoAndCancelInItalian)
{
    const struct {
        MessageKind kind;
        QStringList buttons;
    } cases[] = {
        {MessageKind::Confirmation, {QStringLiteral("No"), QStringLiteral("Sì")}},
        {MessageKind::Warning, {QStringLiteral("Annulla"), QStringLiteral("OK")}},
        {MessageKind::Notice, {QStringLiteral("OK")}},
    };
    for (const auto &c : cases) {
        QStringList buttons;
        whenShown([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            ASSERT_NE(box, nullptr);
            buttons = captions(box);
            box->reject();
        });
        Messages::show(c.kind, QStringLiteral("Si vuole stampare la presente scheda?"));
        EXPECT_EQ(buttons, c.buttons);
    }
}

}  // namespace

