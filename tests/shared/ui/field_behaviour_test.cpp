#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/Messages.h"

#include "app/ui/Startup.h"
#include "documents/ui/ImportaPreventivi.h"
#include "documents/ui/StampaFat.h"
#include "shared/ui/Carta.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Numerazione.h"
#include "shared/ui/Pictures.h"
#include "shared/ui/RecordEditor.h"
#include "warehouse/ui/Giacenza.h"
#include "worksheets/ui/NumerazioneLavoro.h"
#include "worksheets/ui/StampaLav.h"

#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <variant>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A small window with one field of every kind. It is a warehouse card as far
// as the number rules go, so its price and stock fields take the warehouse's
// amount and whole-number rules on exit.
class SampleWindow : public QWidget {
public:
    SampleWindow()
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"txtMarca", "txtCodFisc", "txtAnno", "txtPrezzo", "txtGiacenza",
                                 "txtEmail", "txtIban", "txtTipologia", "txtUSB"}) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1StringView(name));
            layout->addWidget(edit);
        }
        auto *province = new QComboBox(this);
        province->setObjectName(QStringLiteral("txtProv"));
        province->setEditable(true);
        province->addItems({QStringLiteral("MB"), QStringLiteral("MI"), QStringLiteral("MO")});
        province->setEditText(QString());
        layout->addWidget(province);
        auto *save = new QPushButton(QStringLiteral("Salva"), this);
        save->setObjectName(QStringLiteral("cmdSalva"));
        layout->addWidget(save);

        FieldBehaviour::install(this, QStringLiteral("TfrmMagazzino"), {
            {.name = "txtMarca", .label = "Marca:", .next = "txtProv", .length = 10},
            {.name = "txtProv", .label = "Provincia:", .next = "txtCodFisc", .length = 2,
             .caseRule = CaseRule::Upper, .upperOnExit = true},
            {.name = "txtCodFisc", .label = "Codice fiscale:", .next = "txtAnno", .length = 16,
             .caseRule = CaseRule::Upper},
            {.name = "txtAnno", .label = "Anno:", .next = "txtPrezzo", .length = 4,
             .filter = KeyFilter::Digits},
            {.name = "txtPrezzo", .label = "Prezzo:", .next = "txtGiacenza", .length = 15,
             .filter = KeyFilter::DigitsAndComma, .clearingLimit = 15},
            {.name = "txtGiacenza", .label = "Giacenza:", .next = "cmdSalva", .length = 15,
             .filter = KeyFilter::WholeNumber, .clearingLimit = 15},
            {.name = "txtEmail", .label = "E-mail:", .next = "txtIban", .length = 30,
             .caseRule = CaseRule::Trimmed},
            {.name = "txtIban", .label = "IBAN:", .next = "cmdSalva", .length = 27,
             .caseRule = CaseRule::Upper, .dropSpaces = true, .glow = false},
            {.name = "txtTipologia", .label = "Tipologia:"},
            {.name = "txtUSB", .label = "N. porte USB:", .length = 3, .blankText = "0"},
        });
    }

    QWidget *control(const QString &name) const { return findChild<QWidget *>(name); }
    QLineEdit *edit(const QString &name) const
    {
        QWidget *w = control(name);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->lineEdit();
        return qobject_cast<QLineEdit *>(w);
    }
};

class FieldBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focus(const QString &name)
    {
        window.control(name)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), window.control(name)) << name.toStdString();
    }
    QString focused() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    QString text(const QString &name) const { return window.edit(name)->text(); }
    TGlowEffect *glow(const QString &name) const { return FieldBehaviour::of(window.control(name))->glow(); }

    SampleWindow window;
};

// What the user does: typed characters, or one key pressed and released.
using Step = std::variant<const char *, Qt::Key>;

// Types each character as its own key, accented letters included.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

void perform(const std::vector<Step> &steps)
{
    for (const Step &step : steps) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (const auto *typed = std::get_if<const char *>(&step))
            typeText(target, QString::fromUtf8(*typed));
        else
            QTest::keyClick(target, std::get<Qt::Key>(step));
    }
}

struct TypingCase {
    const char *what;
    const char *field;
    const char *before;  // the field's text before typing, cursor at its end
    std::vector<Step> steps;
    const char *after;
    const char *focusAfter;
};

TEST_F(FieldBehaviourTest, TypingSequences)
{
    ScriptedMessages messages;
    const std::vector<TypingCase> cases = {
        {"Enter moves to the next control and types nothing", "txtMarca", "", {"Asus", Qt::Key_Return},
         "Asus", "txtProv"},
        {"keypad Enter too", "txtCodFisc", "", {"abc", Qt::Key_Enter}, "ABC", "txtAnno"},
        {"a chain may end on a button", "txtGiacenza", "", {"7", Qt::Key_Return}, "7", "cmdSalva"},
        {"the text is cut to its length on key up", "txtMarca", "", {"ABCDEFGHIJKL"}, "ABCDEFGHIJ",
         "txtMarca"},
        {"a pre-filled text over the length is cut at the next key", "txtMarca", "ABCDEFGHIJKLMN",
         {Qt::Key_Left}, "ABCDEFGHIJ", "txtMarca"},
        {"upper case changes a to z only", "txtCodFisc", "", {"rss\xC3\xA0z"}, "RSS\xC3\xA0Z", "txtCodFisc"},
        {"upper case trims a space typed at the end", "txtCodFisc", "", {"ab "}, "AB", "txtCodFisc"},
        {"a province typed in lower case", "txtProv", "", {"mi"}, "MI", "txtProv"},
        {"trimmed field", "txtEmail", "", {" a@b.it "}, "a@b.it", "txtEmail"},
        {"digits take only digits", "txtAnno", "", {"2a0-2 .4"}, "2024", "txtAnno"},
        {"digits keep Backspace, Left and Delete", "txtAnno", "2024",
         {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete, "5"}, "205", "txtAnno"},
        {"Home, End, Up and Down are swallowed", "txtAnno", "12",
         {Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, "3", Qt::Key_End}, "123", "txtAnno"},
        {"an amount takes the comma, more than once", "txtPrezzo", "", {"1,2,3x."}, "1,2,3", "txtPrezzo"},
        {"a whole number drops letters and signs silently", "txtGiacenza", "", {"2a-5 "}, "25", "txtGiacenza"},
        {"over the clearing limit a digit starts afresh", "txtGiacenza", "1234567890123456", {"7"}, "7",
         "txtGiacenza"},
        {"over the clearing limit a swallowed key empties", "txtGiacenza", "1234567890123456", {"x"}, "",
         "txtGiacenza"},
        {"Backspace does not clear", "txtGiacenza", "1234567890123456", {Qt::Key_Backspace},
         "123456789012345", "txtGiacenza"},
        {"at the clearing limit nothing is cleared", "txtGiacenza", "123456789012345", {"9"},
         "123456789012345", "txtGiacenza"},
        {"spaces over the limit do not count as text", "txtPrezzo", "                ", {"4"},
         "               ", "txtPrezzo"},
        {"a field without a chain leaves Enter alone, and has no cut", "txtTipologia", "",
         {"Notebook di fascia alta per ufficio", Qt::Key_Return}, "Notebook di fascia alta per ufficio",
         "txtTipologia"},
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.what);
        focus(QString::fromLatin1(c.field));
        window.edit(QString::fromLatin1(c.field))->setText(QString::fromUtf8(c.before));
        perform(c.steps);
        EXPECT_EQ(text(QString::fromLatin1(c.field)), QString::fromUtf8(c.after));
        EXPECT_EQ(focused(), QString::fromLatin1(c.focusAfter));
        // Only the field that holds the focus glows.
        const bool stayed = qstrcmp(c.field, c.focusAfter) == 0;
        EXPECT_EQ(glow(QString::fromLatin1(c.field))->opacity(), stayed ? 1 : 0);
        if (const FieldBehaviour *next = FieldBehaviour::of(window.control(QString::fromLatin1(c.focusAfter)))) {
            EXPECT_EQ(next->glow()->opacity(), 1);
        }
        EXPECT_EQ(messages.texts(), QStringList()) << "the filter drops keys without a word";
    }
}

TEST_F(FieldBehaviourTest, TypedCharacterShowsUntilTheKeyIsReleased)
{
    focus("txtMarca");
    window.edit("txtMarca")->setText("ABCDEFGHIJ");
    QTest::keyPress(window.control("txtMarca"), Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(text("txtMarca"), "ABCDEFGHIJk");
    QTest::keyRelease(window.control("txtMarca"), Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(text("txtMarca"), "ABCDEFGHIJ");
}

struct ExitCase {
    const char *what;
    const char *field;
    const char *typed;
    const char *after;
};

TEST_F(FieldBehaviourTest, LeavingAFieldRunsItsExitRule)
{
    const std::vector<ExitCase> cases = {
        {"an amount gets two decimals", "txtPrezzo", "12,5", "12,50"},
        {"an amount keeps up to four decimals", "txtPrezzo", "12,34567", "12,3457"},
        {"an amount that does not convert", "txtPrezzo", "1,2,3", "0,00"},
        {"an empty amount", "txtPrezzo", "", "0,00"},
        {"a whole number", "txtGiacenza", "007", "7"},
        {"an empty whole number", "txtGiacenza", "", "0"},
        {"a text field is cut", "txtMarca", "Lenovo", "Lenovo"},
    };
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(c.what);
        focus(QString::fromLatin1(c.field));
        window.edit(QString::fromLatin1(c.field))->clear();
        perform({c.typed, Qt::Key_Tab});
        EXPECT_NE(focused(), QString::fromLatin1(c.field)) << "Tab moves on";
        EXPECT_EQ(text(QString::fromLatin1(c.field)), QString::fromUtf8(c.after));
    }
}

TEST_F(FieldBehaviourTest, ExitCutsAndUpperCasesWhatNoKeyTouched)
{
    focus("txtProv");
    window.edit("txtProv")->setText(" mil");  // pasted
    focus("txtMarca");
    window.edit("txtMarca")->setText("ABCDEFGHIJKLMN");
    focus("txtIban");
    window.edit("txtIban")->setText("it60 x054 2811 1010 0000 0123 456");
    focus("txtTipologia");
    EXPECT_EQ(text("txtProv"), "MI");
    EXPECT_EQ(text("txtMarca"), "ABCDEFGHIJ");
    EXPECT_EQ(text("txtIban"), "it60x0542811101000000123456") << "kept whole, not cut at 27 with spaces";
}

TEST_F(FieldBehaviourTest, PastedIbanInGroupsFitsAtTheNextKey)
{
    focus("txtIban");
    window.edit("txtIban")->insert("IT60 X054 2811 1010 0000 0123 456");
    QTest::keyClick(window.control("txtIban"), Qt::Key_End);
    EXPECT_EQ(text("txtIban"), "IT60X0542811101000000123456");
}

TEST_F(FieldBehaviourTest, TabAndShiftTabMoveTheFocusInFilteredFields)
{
    focus("txtAnno");
    window.edit("txtAnno")->setText("1999");
    QTest::keyClick(window.control("txtAnno"), Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtPrezzo");
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "txtAnno");
    EXPECT_EQ(text("txtAnno"), "1999");
}

// Every key pressed in a field is told before the field decides on it: the
// keys its filter refuses and Enter too, Tab and Shift+Tab not.
TEST_F(FieldBehaviourTest, EveryKeyPressIsToldBeforeTheFilterDecides)
{
    focus("txtPrezzo");
    QList<std::pair<int, QString>> told;
    QStringList textWhenTold;
    QObject::connect(FieldBehaviour::of(window.control("txtPrezzo")), &FieldBehaviour::keyDown,
                     [&](int key, const QString &typed) {
                         told.append({key, typed});
                         textWhenTold << text("txtPrezzo");
                     });
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_1);
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_A);
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Left);
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Up);
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Tab);
    focus("txtPrezzo");
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Backtab, Qt::ShiftModifier);
    focus("txtPrezzo");
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_Return);
    // Shift+Tab: the Shift key itself is a key press in the field.
    const QList<std::pair<int, QString>> expected = {{Qt::Key_1, "1"},   {Qt::Key_A, "a"},     {Qt::Key_Left, ""},
                                                     {Qt::Key_Up, ""},   {Qt::Key_Shift, ""}, {Qt::Key_Return, "\r"}};
    EXPECT_EQ(told, expected);
    // Told before the key reaches the text.
    EXPECT_EQ(textWhenTold.first(), "");
    EXPECT_EQ(textWhenTold.at(1), "1");
}

TEST_F(FieldBehaviourTest, TableConfiguresGlowAndAccessibleName)
{
    auto *behaviour = FieldBehaviour::of(window.control("txtMarca"));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->config().next, "txtProv");
    EXPECT_EQ(behaviour->config().length, 10);
    EXPECT_EQ(window.control("txtMarca")->accessibleName(), "Marca:");
    EXPECT_EQ(glow("txtMarca")->objectName(), "effMarca");
    EXPECT_EQ(window.control("txtMarca")->graphicsEffect(), glow("txtMarca"));
    EXPECT_EQ(window.findChild<TGlowEffect *>("effProv"), glow("txtProv"));
    EXPECT_EQ(glow("txtIban"), nullptr);
    EXPECT_EQ(window.control("txtIban")->graphicsEffect(), nullptr);
    EXPECT_EQ(FieldBehaviour::of(window.control("cmdSalva")), nullptr);

    ASSERT_TRUE(behaviour->numberRule() == std::nullopt);
    ASSERT_TRUE(FieldBehaviour::of(window.control("txtPrezzo"))->numberRule().has_value());
    EXPECT_EQ(FieldBehaviour::of(window.control("txtPrezzo"))->numberRule()->kind,
              NumberFieldRule::Kind::Importo);
}

TEST_F(FieldBehaviourTest, GlowLightsWhileTheFieldHasTheFocus)
{
    focus("txtTipologia");
    TGlowEffect *marca = glow("txtMarca");
    EXPECT_EQ(marca->opacity(), 0);
    EXPECT_EQ(marca->softness(), 0);
    EXPECT_FALSE(marca->isEnabled()) << "an unlit glow draws nothing";

    focus("txtMarca");
    EXPECT_EQ(marca->opacity(), 1);
    EXPECT_EQ(marca->softness(), 0.5);
    EXPECT_EQ(marca->property("opacity").toDouble(), 1);
    EXPECT_EQ(marca->property("softness").toDouble(), 0.5);
    EXPECT_TRUE(marca->isEnabled());
    EXPECT_EQ(marca->color().rgb(), qRgb(255, 215, 0));

    QTest::keyClick(window.control("txtMarca"), Qt::Key_Return);
    EXPECT_EQ(marca->opacity(), 0);
    EXPECT_EQ(marca->softness(), 0);
    EXPECT_EQ(glow("txtProv")->opacity(), 1);
}

struct FocusOutRecorder : QObject {
    QList<Qt::FocusReason> reasons;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            reasons.append(static_cast<QFocusEvent *>(event)->reason());
        return false;
    }
};

// A message box shown by a handler takes the focus from the window for a
// moment; the field keeps its text and its glow, and its exit rule runs only
// when the user really leaves it.
TEST_F(FieldBehaviourTest, FocusTakenByABoxOrAListIsNotAnExit)
{
    focus("txtPrezzo");
    perform({"12,5"});
    int exits = 0;
    QObject::connect(FieldBehaviour::of(window.control("txtPrezzo")), &FieldBehaviour::exited,
                     [&] { ++exits; });

    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(window.control("txtPrezzo"), &out);
        EXPECT_EQ(text("txtPrezzo"), "12,5");
        EXPECT_EQ(glow("txtPrezzo")->opacity(), 1);
    }
    EXPECT_EQ(exits, 0);

    // A real box, closed as soon as it shows.
    FocusOutRecorder recorder;
    window.control("txtPrezzo")->installEventFilter(&recorder);
    QString seenWhileShown;
    QTimer::singleShot(0, [&] {
        seenWhileShown = text("txtPrezzo");
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    Messages::warning(QStringLiteral("Attenzione: prova."));
    EXPECT_EQ(seenWhileShown, "12,5");
    EXPECT_EQ(recorder.reasons, QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason}) << "the box took the focus";
    EXPECT_EQ(text("txtPrezzo"), "12,5");
    EXPECT_EQ(exits, 0);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.control("txtMarca")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(text("txtPrezzo"), "12,50");
    EXPECT_EQ(exits, 1);
}

// The decimal keys: the comma and the full stop of the main keys, and the
// keypad's decimal key, which types one or the other by the keyboard's layout.
struct DecimalKey {
    const char *what;
    Qt::Key key;
    const char *typed;
    Qt::KeyboardModifiers modifiers;
};

const DecimalKey DecimalKeys[] = {
    {"comma", Qt::Key_Comma, ",", Qt::NoModifier},
    {"full stop", Qt::Key_Period, ".", Qt::NoModifier},
    {"keypad decimal key typing a full stop", Qt::Key_Period, ".", Qt::KeypadModifier},
    {"keypad decimal key typing a comma", Qt::Key_Comma, ",", Qt::KeypadModifier},
};

// "3,5" typed into a whole number: the real box says why the comma is
// refused, and the box taking the focus is no exit, so the number rule does
// not run behind it: the field keeps its text, its caret and the window's
// focus, and typing goes on where the caret stood.
TEST_F(FieldBehaviourTest, ADecimalTypedIntoAWholeNumberIsRefusedWithABox)
{
    focus("txtGiacenza");
    QLineEdit *field = window.edit("txtGiacenza");
    field->clear();
    perform({"35"});
    field->setCursorPosition(1);
    int exits = 0;
    QObject::connect(FieldBehaviour::of(field), &FieldBehaviour::exited, [&] { ++exits; });

    for (const DecimalKey &key : DecimalKeys) {
        SCOPED_TRACE(key.what);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QString boxText;
        QString textWhileShown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxText = box->text();
                textWhileShown = field->text();
                box->close();
            }
        });
        QTest::sendKeyEvent(QTest::Click, field, key.key, QString::fromLatin1(key.typed), key.modifiers);
        EXPECT_EQ(boxText, FieldRules::WholeNumberWarning);
        EXPECT_EQ(textWhileShown, "35");
        EXPECT_EQ(field->text(), "35");
        EXPECT_EQ(field->cursorPosition(), 1);
        EXPECT_EQ(window.focusWidget(), field);
        EXPECT_EQ(glow("txtGiacenza")->opacity(), 1);
        EXPECT_EQ(exits, 0);
    }
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(field, Qt::Key_0);
    EXPECT_EQ(field->text(), "305");
}

// A picture clicked or reached by its shortcut while a field
// is being typed in: it takes no focus, yet the field's exit rule runs
// first, in place, so the command finds what leaving the field would have
// made of it. The field keeps the focus and its glow, and is not left.
struct PressCase {
    const char *what;
    const char *field;
    const char *pasted;  // put in as a paste would, past the key filter
    const char *seen;    // what the command finds
};

TEST_F(FieldBehaviourTest, ACommandThatTakesNoFocusFindsTheFocusedFieldAsLeavingWouldLeaveIt)
{
    QPushButton *command = Pictures::button(QStringLiteral("imgComando"), QString(), QStringLiteral("Comando"), 16);
    window.layout()->addWidget(command);
    command->setShortcut(QKeySequence(Qt::Key_F5));
    command->show();
    QString name;
    QString seen;
    QWidget *focusSeen = nullptr;
    int runs = 0;
    QObject::connect(command, &QPushButton::clicked, [&] {
        ++runs;
        seen = text(name);
        focusSeen = window.focusWidget();
    });
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"a click", [&] { QTest::mouseClick(command, Qt::LeftButton); }},
        // A shortcut presses the button a moment later, as a click shown.
        {"its shortcut", [&] {
             QTest::keyClick(&window, Qt::Key_F5);
             EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
         }},
    };
    const PressCase cases[] = {
        {"a price gains its decimals", "txtPrezzo", "7,5", "7,50"},
        {"a whole number pasted with decimals is rounded", "txtGiacenza", "2,5", "3"},
        {"a province combo is upper-cased and cut", "txtProv", "milano", "MI"},
        {"a text is cut to its length", "txtMarca", "ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
        {"a field without a glow drops its spaces", "txtIban", "IT 60 X", "IT60X"},
    };
    for (const auto &[how, press] : ways) {
        for (const PressCase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", by " + how);
            name = QString::fromLatin1(c.field);
            focus(name);
            window.edit(name)->setText(QString::fromLatin1(c.pasted));
            int exits = 0;
            const QMetaObject::Connection counting =
                QObject::connect(FieldBehaviour::of(window.control(name)), &FieldBehaviour::exited, [&] { ++exits; });
            runs = 0;

            press();

            EXPECT_GE(runs, 1);
            EXPECT_EQ(seen, QString::fromLatin1(c.seen));
            EXPECT_EQ(focused(), name);
            EXPECT_EQ(window.focusWidget(), window.control(name));
            EXPECT_EQ(focusSeen, window.control(name));
            EXPECT_EQ(exits, 0) << "the field was not left";
            if (TGlowEffect *lit = glow(name)) {
                EXPECT_TRUE(lit->isLit());
            }
            QObject::disconnect(counting);
        }
    }
}

// A button that takes the focus as it is clicked needs nothing more: the
// field is left as the button takes the focus, and its rule runs once.
TEST_F(FieldBehaviourTest, AButtonTakingTheFocusLeavesTheFieldAndItsRuleRunsOnce)
{
    QPushButton *command = Pictures::button(QStringLiteral("imgComando"), QString(), QStringLiteral("Comando"), 16);
    command->setFocusPolicy(Qt::ClickFocus);
    window.layout()->addWidget(command);
    command->show();
    focus(QStringLiteral("txtPrezzo"));
    window.edit(QStringLiteral("txtPrezzo"))->setText(QStringLiteral("7,5"));
    QStringList rewrites;
    QObject::connect(FieldBehaviour::of(window.control(QStringLiteral("txtPrezzo"))), &FieldBehaviour::rewritten,
                     [&](const QString &from, const QString &to) { rewrites << from + u'>' + to; });
    QString seen;
    QObject::connect(command, &QPushButton::clicked, [&] { seen = text(QStringLiteral("txtPrezzo")); });

    QTest::mouseClick(command, Qt::LeftButton);

    EXPECT_EQ(seen, "7,50");
    EXPECT_EQ(rewrites, QStringList{"7,5>7,50"});
    EXPECT_EQ(focused(), "imgComando");
    EXPECT_FALSE(glow(QStringLiteral("txtPrezzo"))->isLit());
}

// The glow marks the focus: a window closed while a field has it dims the
// field, though the field hears only that its window went; shown again
// with the focus given to another field meanwhile, as an editor does
// before it shows, the window has no second field glowing.
TEST_F(FieldBehaviourTest, AFieldHiddenWithItsWindowLosesItsGlow)
{
    focus(QStringLiteral("txtPrezzo"));
    ASSERT_TRUE(glow(QStringLiteral("txtPrezzo"))->isLit());

    window.hide();
    EXPECT_FALSE(glow(QStringLiteral("txtPrezzo"))->isLit());

    window.control(QStringLiteral("txtMarca"))->setFocus(Qt::OtherFocusReason);
    window.show();
    EXPECT_EQ(window.focusWidget(), window.control(QStringLiteral("txtMarca")));
    EXPECT_FALSE(glow(QStringLiteral("txtPrezzo"))->isLit());
}

// A real click into a number field, where the key filter leaves no key
// that could select: the whole text is selected, so the digits typed replace
// it; a second click places the caret where it lands. A text field keeps the
// click's caret.
struct ClickCase {
    const char *what;
    const char *field;
    const char *shown;
    const char *typed;
    const char *afterFirstClick;
    const char *afterSecondClickAtStart;
};

TEST_F(FieldBehaviourTest, AClickIntoANumberFieldSelectsItsTextForTyping)
{
    const ClickCase cases[] = {
        {"an amount", "txtPrezzo", "0,00", "45", "45", "145"},
        {"a whole number", "txtGiacenza", "13", "5", "5", "15"},
        {"a year", "txtAnno", "2014", "15", "15", "115"},
        {"a text field places the caret", "txtMarca", "Asus", "X", "AsusX", "1AsusX"},
        {"a field showing its blank card's text", "txtUSB", "0", "3", "3", "13"},
        {"the same field once it holds another text", "txtUSB", "2", "3", "23", "123"},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.field);
        QLineEdit *field = window.edit(name);
        focus("txtTipologia");
        field->setText(QString::fromUtf8(c.shown));
        const QPoint end(field->width() - 4, field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, end);
        ASSERT_EQ(focused(), name);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.afterFirstClick));

        // Once the field has the focus, a click is an ordinary click.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(1, field->height() / 2));
        EXPECT_FALSE(field->hasSelectedText());
        QTest::keyClick(field, Qt::Key_1);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.afterSecondClickAtStart));
    }
}

// The focus coming by Tab or by the Enter chain selects the text too (the
// line edit's own way); by a key the field gets the focus without any click
// being swallowed later.
TEST_F(FieldBehaviourTest, ANumberFieldReachedByTheKeysIsSelectedAndItsNextClickIsOrdinary)
{
    focus("txtAnno");
    window.edit("txtAnno")->setText("2014");
    window.edit("txtPrezzo")->setText("0,00");
    QTest::keyClick(window.control("txtAnno"), Qt::Key_Return);
    ASSERT_EQ(focused(), "txtPrezzo");
    QTest::keyClicks(window.control("txtPrezzo"), "45");
    EXPECT_EQ(text("txtPrezzo"), "45");
    QTest::mouseClick(window.edit("txtPrezzo"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(1, window.edit("txtPrezzo")->height() / 2));
    QTest::keyClick(window.control("txtPrezzo"), Qt::Key_1);
    EXPECT_EQ(text("txtPrezzo"), "145");
}

// The windows whose number fields the user clicks into to type a value: the
// first click selects what the field shows, so the value typed stands alone.
struct WindowNumberCase {
    const char *window;
    const char *field;
    const char *shown;
    const char *typed;
};

TEST(NumberEntryWindows, ANumberClickedIntoAndTypedReplacesWhatTheFieldShowed)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
    const WindowNumberCase cases[] = {
        {"frmComputer", "txtPrezzo", "0,00", "45"},
        {"frmMagazzino", "txtCosto", "0,00", "45"},
        {"frmMagazzino", "txtPrezzo", "0,00", "69"},
        {"frmMagazzino", "txtGiacenza", "13", "5"},
        {"frmAnagrafica", "txtPartitaIva", "01234567890", "9"},
        {"frmContratti", "txtCorrispettivo", "0,00", "1600"},
        {"frmPreventivi", "txtPrezzo01", "0,00", "12,5"},
        {"frmFatture", "txtQuant03", "1", "4"},
        {"frmRicevute", "txtPercIva", "22", "10"},
    };
    for (const WindowNumberCase &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.field);
        auto *editor = qobject_cast<RecordEditor *>(Forms::global(QString::fromLatin1(c.window)));
        ASSERT_NE(editor, nullptr);
        editor->showWindow();
        if (editor->config().yearly)
            editor->btnApriClick();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        auto *field = qobject_cast<QLineEdit *>(editor->control(QString::fromLatin1(c.field)));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(FieldBehaviour::of(field)->config().filter, KeyFilter::None);
        // The page of the field is on screen (a document's first rows).
        ASSERT_TRUE(field->isVisibleTo(editor));
        RecordEditor::setTextOf(field, QString::fromUtf8(c.shown));

        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList());
    }
}

// A new card's "0" in a field without a key filter (the computer's port
// counts) is selected by the click into it, so that 3 typed reads "3", not
// "03"; the field knows that text from the editor's blank card.
TEST(NumberEntryWindows, ANewCardsZeroClickedIntoIsTypedOver)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    Startup startup;
    auto *editor = qobject_cast<RecordEditor *>(Forms::global(u"frmComputer"));
    ASSERT_NE(editor, nullptr);
    editor->showWindow();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    for (const char *name : {"txtUSB", "txtHDMI", "txtFireWire", "txtThunderbolt"}) {
        SCOPED_TRACE(name);
        auto *field = qobject_cast<QLineEdit *>(editor->control(QString::fromLatin1(name)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(FieldBehaviour::of(field)->config().filter, KeyFilter::None);
        EXPECT_EQ(FieldBehaviour::of(field)->config().blankText, "0");
        ASSERT_EQ(field->text(), "0");
        editor->control(QStringLiteral("txtMarca"))->setFocus();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), "0");
        QTest::keyClicks(field, QStringLiteral("3"));
        EXPECT_EQ(field->text(), "3");
    }
    editor->hide();
}

// The stock dialog opens on its quantity, selected: the number typed is the
// quantity, and the stock stays as it was.
TEST(NumberEntryWindows, TheStockDialogOpensOnItsQuantityReadyForTyping)
{
    TempProgramFolder folder;
    ScriptedMessages messages;
    ScriptedModalRunner modal;
    Startup startup;
    auto *editor = qobject_cast<RecordEditor *>(Forms::global(u"frmMagazzino"));
    ASSERT_NE(editor, nullptr);
    editor->showWindow();
    RecordEditor::setTextOf(editor->control(QStringLiteral("txtGiacenza")), QStringLiteral("13"));
    modal.then([](QWidget &window) {
        auto &dialog = dynamic_cast<TfrmGiacenza &>(window);
        EXPECT_EQ(dialog.focusWidget(), dialog.txtAggiunta);
        EXPECT_EQ(dialog.txtAggiunta->selectedText(), "0");
        QTest::keyClicks(dialog.txtAggiunta, "5");
        EXPECT_EQ(dialog.txtAggiunta->text(), "5");
        EXPECT_EQ(dialog.txtGiacenza->text(), "13");
        dialog.btnAggiorna->click();
    });
    editor->findChild<QPushButton *>(QStringLiteral("btnAggiungi"))->click();
    EXPECT_EQ(modal.shownClasses(), QStringList{"TfrmGiacenza"});
    EXPECT_EQ(RecordEditor::textOf(editor->control(QStringLiteral("txtGiacenza"))), "18");
    editor->hide();
}

// Types each decimal key into the field `name` of `window`, which holds "12"
// with the caret after the 1: the text, the caret and the focus stay, and
// the decimal is refused with a warning, or dropped without a word.
// The keys go to the field itself: a window shown a second time does not
// always come to the front on this test platform, and the focus checked is
// the window's own.
void TypeDecimalKeys(QWidget &window, const QString &name, bool refused, ScriptedMessages &messages)
{
    auto *field = window.findChild<QLineEdit *>(name);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(window.focusWidget(), field);
    for (const DecimalKey &key : DecimalKeys) {
        SCOPED_TRACE(key.what);
        field->setText(QStringLiteral("12"));
        field->setCursorPosition(1);
        messages.clear();
        QTest::sendKeyEvent(QTest::Click, field, key.key, QString::fromLatin1(key.typed), key.modifiers);
        EXPECT_EQ(field->text(), "12");
        EXPECT_EQ(field->cursorPosition(), 1);
        EXPECT_EQ(window.focusWidget(), field);
        if (refused) {
            EXPECT_EQ(messages.kinds(), QList<MessageKind>{MessageKind::Warning});
            EXPECT_EQ(messages.texts(), QStringList{FieldRules::WholeNumberWarning});
        } else {
            EXPECT_EQ(messages.texts(), QStringList());
        }
    }
}

// A field of a window: a global window of the program (its year opened
// first when `afterApri`), or a fresh dialog that `open` shows modally.
struct WindowField {
    const char *global;
    const char *field;
    bool afterApri = false;
    std::function<void(QWidget &opener)> open = {};
};

class WindowFields : public ::testing::Test {
protected:
    // Runs `check` on the window of `where`, shown as the program shows it.
    void inWindow(const WindowField &where, const std::function<void(QWidget &window)> &check)
    {
        auto *global = qobject_cast<GlobalWindow *>(Forms::global(QString::fromLatin1(where.global)));
        ASSERT_NE(global, nullptr);
        if (where.open) {
            bool ran = false;
            modal.then([&](QWidget &dialog) {
                check(dialog);
                ran = true;
            });
            where.open(*global);
            EXPECT_TRUE(ran) << "the dialog was shown";
            return;
        }
        global->showWindow();
        if (auto *editor = qobject_cast<RecordEditor *>(global); editor && where.afterApri)
            editor->btnApriClick();
        check(*global);
        global->hide();
    }

    TempProgramFolder folder;
    ScriptedMessages messages;
    ScriptedModalRunner modal;
    Startup startup;
};

template <class Dialog>
std::function<void(QWidget &)> Fresh()
{
    return [](QWidget &opener) { Forms::showFresh<Dialog>(&opener); };
}

// Every field that counts in whole units (stock and pieces, hours, copies,
// the VAT percent of an item, the first number of a year's documents)
// refuses a comma or a full stop with a word, where it would have made 35
// of "3,5"; the code fields made of digits (VAT and card numbers, years)
// drop them silently.
TEST_F(WindowFields, ADecimalIsRefusedWithAWordByWholeNumbersAndDroppedByCodes)
{
    const std::pair<WindowField, bool> cases[] = {
        {{"frmMagazzino", "txtGiacenza"}, true},
        {{"frmMagazzino", "txtSottoscorta"}, true},
        {{"frmMagazzino", "txtPercIva"}, true},
        {{"frmMagazzino", "txtGiacenza", false, Fresh<TfrmGiacenza>()}, true},
        {{"frmMagazzino", "txtAggiunta", false, Fresh<TfrmGiacenza>()}, true},
        {{"frmContratti", "txtOre"}, true},
        {{"frmContratti", "txtLavorate"}, true},
        {{"frmContratti", "txtRimanenti"}, true},
        {{"frmFatture", "txtCopie", true, Fresh<TfrmStampaFat>()}, true},
        {{"frmLavoro", "txtCopie", true, Fresh<TfrmStampaLav>()}, true},
        {{"frmFatture", "txtInizio", true,
          [](QWidget &opener) { TfrmNumerazione::showFor(&opener, QStringLiteral("fatture"), QStringLiteral("Numerazione Fatture")); }},
         true},
        {{"frmLavoro", "txtInizio", true, [](QWidget &opener) { TfrmNumerazioneLavoro::showFor(&opener); }}, true},

        {{"frmAnagrafica", "txtPartitaIva"}, false},
        {{"frmAnagrafica", "txtCarta"}, false},
        {{"frmContratti", "txtPartitaIva"}, false},
        {{"frmFatture", "txtAnno"}, false},
        {{"frmFatture", "txtIvaCliente", true}, false},
        {{"frmLavoro", "txtIvaDitta", true}, false},
        {{"frmStatistiche", "txtAnno"}, false},
        {{"frmAnagrafica", "txtNumero", false, Fresh<TfrmCarta>()}, false},
    };
    for (const auto &c : cases) {
        const WindowField &where = c.first;
        const bool refused = c.second;
        SCOPED_TRACE(std::string(where.global) + (where.open ? " dialog " : " ") + where.field);
        inWindow(where, [&](QWidget &window) {
            TypeDecimalKeys(window, QString::fromLatin1(where.field), refused, messages);
        });
    }
}

// Esc is the window's from every field, a filtered one too: the dialogs
// close on it from the field they open on, and nothing is printed or kept.
TEST_F(WindowFields, EscClosesADialogFromItsFilteredField)
{
    RecordingPrinter printer;
    const WindowField cases[] = {
        {"frmFatture", "txtCopie", true, Fresh<TfrmStampaFat>()},
        {"frmLavoro", "txtCopie", true, Fresh<TfrmStampaLav>()},
        {"frmFatture", "txtInizio", true,
         [](QWidget &opener) { TfrmNumerazione::showFor(&opener, QStringLiteral("fatture"), QStringLiteral("Numerazione Fatture")); }},
        {"frmMagazzino", "txtAggiunta", false, Fresh<TfrmGiacenza>()},
        {"frmFatture", "txtAnno", true, Fresh<TfrmImportaPreventivi>()},
        {"frmAnagrafica", "txtNumero", false, Fresh<TfrmCarta>()},
    };
    for (const WindowField &where : cases) {
        SCOPED_TRACE(where.field);
        inWindow(where, [&](QWidget &dialog) {
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto *field = dialog.findChild<QLineEdit *>(QString::fromLatin1(where.field));
            ASSERT_NE(field, nullptr);
            field->setFocus(Qt::OtherFocusReason);
            const QString shown = field->text();
            QTest::keyClick(field, Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
            ASSERT_NE(qobject_cast<QDialog *>(&dialog), nullptr);
            EXPECT_EQ(qobject_cast<QDialog *>(&dialog)->result(), QDialog::Rejected);
            EXPECT_EQ(field->text(), shown);
        });
    }
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(printer.prints().isEmpty());
}

// Records, for each Esc the window receives, the control it was pressed in.
struct EscapeRecorder : QObject {
    QList<QWidget *> from;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            from.append(QApplication::focusWidget());
        return false;
    }
};

// In a window that is no dialog, Esc from the year of a start panel reaches
// the window as it does from the panel's Apri: the window does nothing with
// it and stays on its start panel, the year as it was.
TEST_F(WindowFields, EscFromAStartPanelsYearReachesTheWindowAsFromApri)
{
    for (const char *global : {"frmFatture", "frmLavoro", "frmStatistiche"}) {
        SCOPED_TRACE(global);
        inWindow({global, "txtAnno"}, [](QWidget &window) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            auto *year = window.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
            auto *apri = window.findChild<QPushButton *>(QStringLiteral("btnApri"));
            ASSERT_NE(year, nullptr);
            ASSERT_NE(apri, nullptr);
            const QString shown = year->text();
            EscapeRecorder recorder;
            window.installEventFilter(&recorder);
            for (QWidget *control : {static_cast<QWidget *>(year), static_cast<QWidget *>(apri)}) {
                control->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(control, Qt::Key_Escape);
            }
            window.removeEventFilter(&recorder);
            EXPECT_EQ(recorder.from, (QList<QWidget *>{year, apri}));
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(year->isVisible());
            EXPECT_EQ(year->text(), shown);
        });
    }
}

// Every kind of command that takes no focus, on the windows that show it,
// pressed while a field holds what was pasted into it: the field's exit rule
// runs at the press, in place, and the field keeps the focus. The press is
// let go off the picture, so no command runs behind the test.
struct CommandPress {
    WindowField where;
    const char *command;
    const char *pasted;
    const char *after;
};

TEST_F(WindowFields, EveryKindOfCommandRunsTheFocusedFieldsExitRuleFirst)
{
    const CommandPress cases[] = {
        {{"frmComputer", "txtPrezzo"}, "cmdSalva", "12,5", "12,50"},           // a column's picture
        {{"frmComputer", "txtPrezzo"}, "cmdAvanti", "12,5", "12,50"},          // an arrow
        {{"frmMagazzino", "txtPrezzo"}, "cmdSalva", "12,5", "12,50"},
        {{"frmContratti", "txtLavorate"}, "btnCodFisc", "2,5", "3"},           // a picture beside a field
        {{"frmContratti", "txtCorrispettivo"}, "cmdEsci", "7,5", "7,50"},
        {{"frmLavoro", "txtProvCliente", true}, "cmdSalva", "milano", "MI"},  // a toolbar's picture
        {{"frmPreventivi", "txtPrezzo01", true}, "cmdSalva", "7,5", "7,50"},
        {{"frmPreventivi", "txtPrezzo01", true}, "impOggi", "7,5", "7,50"},   // beside a header field
        {{"frmPreventivi", "txtPrezzo01", true}, "imgAvanti_A", "7,5", "7,50"},  // a page arrow
        {{"frmPreventivi", "txtPrezzo01", true}, "impMag01", "7,5", "7,50"},  // a row's picker
        {{"frmStatistiche", "txtAnno"}, "imgGuida", "20145", "2014"},         // a start panel's picture
    };
    for (const CommandPress &c : cases) {
        SCOPED_TRACE(std::string(c.where.global) + " " + c.where.field + " then " + c.command);
        inWindow(c.where, [&](QWidget &window) {
            auto *field = window.findChild<QWidget *>(QString::fromLatin1(c.where.field));
            auto *command = window.findChild<QAbstractButton *>(QString::fromLatin1(c.command));
            ASSERT_NE(field, nullptr);
            ASSERT_NE(command, nullptr);
            ASSERT_TRUE(command->isVisible());
            ASSERT_EQ(command->focusPolicy(), Qt::NoFocus);
            field->setFocus(Qt::OtherFocusReason);
            RecordEditor::setTextOf(field, QString::fromLatin1(c.pasted));
            messages.clear();

            QTest::mousePress(command, Qt::LeftButton);
            QTest::mouseRelease(command, Qt::LeftButton, {}, QPoint(-4, -4));

            EXPECT_EQ(RecordEditor::textOf(field), QString::fromLatin1(c.after));
            EXPECT_TRUE(window.focusWidget() == field || window.focusWidget()->parentWidget() == field);
            EXPECT_TRUE(messages.shown().isEmpty());
            EXPECT_TRUE(modal.shownClasses().isEmpty());
        });
    }
}

TEST(FieldRules, KeyDecisions)
{
    const FieldSpec copies{.name = "txtCopie", .next = "btnStampa", .length = 5,
                           .filter = KeyFilter::WholeNumber, .clearingLimit = 15};
    const FieldSpec year{.name = "txtAnno", .next = "btnApri", .length = 4, .filter = KeyFilter::Digits};
    const FieldSpec price{.name = "txtPrezzo", .length = 15, .filter = KeyFilter::DigitsAndComma,
                          .clearingLimit = 15};
    const FieldSpec brand{.name = "txtMarca", .length = 30};
    const QString full(16, u'1');
    using enum FieldRules::KeyAction;
    struct Case {
        const char *what;
        const FieldSpec &field;
        int key;
        QString typed;
        QString fieldText;
        FieldRules::KeyAction action;
        bool clear;
    };
    const std::vector<Case> cases = {
        {"digit", copies, Qt::Key_5, "5", "12", Pass, false},
        {"letter", copies, Qt::Key_A, "a", "12", Discard, false},
        {"comma in a whole number", copies, Qt::Key_Comma, ",", "12", Refuse, false},
        {"full stop in a whole number", copies, Qt::Key_Period, ".", "12", Refuse, false},
        {"a refused comma leaves a text over the limit", copies, Qt::Key_Comma, ",", full, Refuse, false},
        {"comma in a code", year, Qt::Key_Comma, ",", "20", Discard, false},
        {"full stop in a code", year, Qt::Key_Period, ".", "20", Discard, false},
        {"comma in an amount", price, Qt::Key_Comma, ",", "12", Pass, false},
        {"full stop in an amount", price, Qt::Key_Period, ".", "12", Discard, false},
        {"Enter over the limit only moves", copies, Qt::Key_Return, "\r", full, MoveToNext, false},
        {"Tab over the limit is the window's", copies, Qt::Key_Tab, "\t", full, Window, false},
        {"Esc over the limit is the window's", copies, Qt::Key_Escape, "\x1b", full, Window, false},
        {"Esc in a code", year, Qt::Key_Escape, "\x1b", "20", Window, false},
        {"Esc in a text field", brand, Qt::Key_Escape, "\x1b", "Asus", Window, false},
        {"Home is still dropped", copies, Qt::Key_Home, "", "12", Discard, false},
        {"Delete over the limit passes", copies, Qt::Key_Delete, "", full, Pass, false},
        {"Right over the limit passes", copies, Qt::Key_Right, "", full, Pass, false},
        {"Shift alone over the limit clears", copies, Qt::Key_Shift, "", full, Discard, true},
        {"digit over the limit clears and passes", copies, Qt::Key_3, "3", full, Pass, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FieldRules::KeyDecision decision = FieldRules::keyDown(c.field, c.key, c.typed, c.fieldText);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.clearText, c.clear);
    }
}

// Esc leaves a dialog from any of its fields, whatever their filter: a
// whole number holding more than its clearing limit, a code, an amount, a
// plain text and a combo edit.
TEST(EscapeInFields, ADialogClosesOnEscFromAnyField)
{
    ScriptedMessages messages;
    for (const char *name : {"txtCopie", "txtAnno", "txtPrezzo", "txtNote", "txtProv"}) {
        SCOPED_TRACE(name);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        for (const char *edit : {"txtCopie", "txtAnno", "txtPrezzo", "txtNote"}) {
            auto *field = new QLineEdit(QString(16, u'1'), &dialog);
            field->setObjectName(QLatin1StringView(edit));
            layout->addWidget(field);
        }
        auto *province = new QComboBox(&dialog);
        province->setObjectName(QStringLiteral("txtProv"));
        province->setEditable(true);
        province->addItems({QStringLiteral("MI"), QStringLiteral("MO")});
        province->setEditText(QString(16, u'1'));
        layout->addWidget(province);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        layout->addWidget(ok);
        FieldBehaviour::install(&dialog, QStringLiteral("TfrmStampaFat"), {
            {.name = "txtCopie", .next = "txtAnno", .length = 5, .filter = KeyFilter::WholeNumber,
             .clearingLimit = 15},
            {.name = "txtAnno", .length = 4, .filter = KeyFilter::Digits},
            {.name = "txtPrezzo", .length = 15, .filter = KeyFilter::DigitsAndComma, .clearingLimit = 15},
            {.name = "txtNote", .length = 30},
            {.name = "txtProv", .length = 2, .caseRule = CaseRule::Upper},
        });
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto *control = dialog.findChild<QWidget *>(QLatin1StringView(name));
        control->setFocus(Qt::OtherFocusReason);
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Cut to its length as the field is left, not emptied by its limit.
        EXPECT_TRUE(RecordEditor::textOf(control).startsWith(u"11")) << RecordEditor::textOf(control).toStdString();
    }
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST(FieldRules, GlowNames)
{
    EXPECT_EQ(TGlowEffect::nameFor("txtPrezzo01"), "effPrezzo01");
    EXPECT_EQ(TGlowEffect::nameFor("Trova"), "effTrova");
}

}  // namespace
