#include "shared/ui/FieldBehaviour.h"

#include "shared/ui/Accessibility.h"
#include "shared/ui/GlowEffect.h"
#include "shared/ui/Messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {

// The event filter of a button that takes no focus: the focused field's
// exit rule runs before the button sees the press. The press then goes on
// to the button as usual, so the command runs on the release as ever.
class CommitOnPress : public QObject {
public:
    explicit CommitOnPress(QAbstractButton *command) : QObject(command), m_command(command) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_command || !m_command->isEnabled())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && !(m_command->focusPolicy() & Qt::ClickFocus))
                FieldBehaviour::commitFocused(m_command);
            break;
        case QEvent::Shortcut:
            if (!(m_command->focusPolicy() & Qt::TabFocus))
                FieldBehaviour::commitFocused(m_command);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QAbstractButton *m_command;
};

}  // namespace

FieldSpec WithCustomerRules(FieldSpec field)
{
    if (field.name == QLatin1String("txtProv")) {
        field.caseRule = CaseRule::Upper;
        field.upperOnExit = true;
    } else if (field.name == QLatin1String("txtCodFisc")) {
        field.caseRule = CaseRule::Upper;
    } else if (field.name == QLatin1String("txtEmail")) {
        field.caseRule = CaseRule::Trimmed;
    } else if (field.name == QLatin1String("txtPartitaIva")) {
        field.filter = KeyFilter::Digits;
    }
    return field;
}

namespace FieldRules {

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The keys a filtered field still takes whatever it holds.
bool isEditingKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left
        || key == Qt::Key_Right;
}

bool isWanted(KeyFilter filter, const QString &typed)
{
    if (typed.size() != 1)
        return false;
    const QChar c = typed.front();
    return (c >= u'0' && c <= u'9') || (filter == KeyFilter::DigitsAndComma && c == u',');
}

// A decimal separator, from the main keys or the keypad's decimal key,
// which types one or the other by the keyboard's layout.
bool isDecimalSeparator(const QString &typed)
{
    return typed == u"," || typed == u".";
}

QString cut(const FieldSpec &config, const QString &text)
{
    return config.length > 0 ? LeftStr(text, static_cast<std::uint16_t>(config.length)) : text;
}

QString withoutSpaces(const FieldSpec &config, QString text)
{
    return config.dropSpaces ? text.remove(u' ') : text;
}

}  // namespace

KeyDecision keyDown(const FieldSpec &config, int key, const QString &typed, const QString &fieldText)
{
    // Tab and Shift+Tab belong to the window's focus order, in every field;
    // Esc to the window itself, which leaves a dialog on it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return {KeyAction::Window, false};
    if (isEnter(key))
        return {config.next.isEmpty() ? KeyAction::Pass : KeyAction::MoveToNext, false};
    if (config.filter == KeyFilter::None || isEditingKey(key))
        return {};
    // The text stays as it is while the user reads why, limit or not.
    if (config.filter == KeyFilter::WholeNumber && isDecimalSeparator(typed))
        return {KeyAction::Refuse, false};
    // A field pre-filled beyond its limit (from the settings, say) starts
    // again with the next key, whether or not the key itself is taken.
    const bool clear = config.clearingLimit > 0 && !Trim(fieldText).isEmpty()
        && fieldText.size() > config.clearingLimit;
    return {isWanted(config.filter, typed) ? KeyAction::Pass : KeyAction::Discard, clear};
}

QString keyUp(const FieldSpec &config, const QString &text)
{
    QString result = text;
    switch (config.caseRule) {
    case CaseRule::None: break;
    case CaseRule::Upper: result = UpperAZ(Trim(result)); break;
    case CaseRule::Trimmed: result = Trim(result); break;
    }
    return cut(config, withoutSpaces(config, result));
}

QString exit(const FieldSpec &config, const std::optional<NumberFieldRule> &numberRule, const QString &text)
{
    if (numberRule)
        return Formatta(text, *numberRule);
    const QString cased = config.upperOnExit ? UpperAZ(Trim(text)) : text;
    return cut(config, withoutSpaces(config, cased));
}

}  // namespace FieldRules

void FieldBehaviour::install(QWidget *window, const QString &windowClass, const std::vector<FieldSpec> &table)
{
    for (const FieldSpec &config : table) {
        auto *field = window->findChild<QWidget *>(config.name);
        if (!field) {
            qWarning() << windowClass << "has no field" << config.name;
            continue;
        }
        auto *behaviour = new FieldBehaviour(window, field, config, NumberRuleFor(windowClass, config.name));
        field->installEventFilter(behaviour);
    }
}

FieldBehaviour *FieldBehaviour::of(const QWidget *field)
{
    return field ? field->findChild<FieldBehaviour *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FieldBehaviour::commitFocused(const QWidget *widget)
{
    // The focus of a combo box with an edit may rest on the edit inside it.
    QWidget *focus = widget ? widget->window()->focusWidget() : nullptr;
    for (int up = 0; focus && up < 2; ++up, focus = focus->parentWidget()) {
        if (FieldBehaviour *behaviour = of(focus)) {
            behaviour->commit();
            return;
        }
    }
}

void FieldBehaviour::commitOnPress(QAbstractButton *command)
{
    command->installEventFilter(new CommitOnPress(command));
}

FieldBehaviour::FieldBehaviour(QWidget *window, QWidget *field, const FieldSpec &config,
                               std::optional<NumberFieldRule> numberRule)
    : QObject(field), m_window(window), m_field(field), m_spec(config), m_numberRule(std::move(numberRule))
{
    if (!config.label.isEmpty())
        field->setAccessibleName(config.label);
    // Composed input would slip past the key filter.
    if (config.filter != KeyFilter::None)
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->isEditable()) {
        // A combo edit holds what was typed: its own inline completion would
        // add letters that the case rule and the cut then make permanent.
        combo->setCompleter(nullptr);
        // It is announced by its label too, not by what it holds.
        Accessibility::AnnounceByName(*combo);
    }
    if (config.glow) {
        m_glow = new TGlowEffect(field);
        m_glow->setObjectName(TGlowEffect::nameFor(config.name));
        field->setGraphicsEffect(m_glow);
        if (field->hasFocus())
            m_glow->light();
    }
}

QLineEdit *FieldBehaviour::edit() const
{
    if (auto *line = qobject_cast<QLineEdit *>(m_field))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(m_field))
        return combo->lineEdit();
    return nullptr;
}

bool FieldBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // A number field clicked into selects its whole text at that click,
        // so that what is typed next replaces it: its key filter lets
        // through no key that could select it ("0,00" would become
        // "0,0045"). So does a field still showing its blank card's text:
        // the "0" of a new card is there to be typed over, not after
        // ("03"). The next click places the caret as usual.
        m_clickSelects = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason
            && qobject_cast<QLineEdit *>(m_field) && (m_spec.filter != KeyFilter::None || showsBlankText());
        entered();
        break;
    case QEvent::MouseButtonPress:
        if (std::exchange(m_clickSelects, false)
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            edit()->selectAll();
            return true;
        }
        break;
    case QEvent::FocusOut: {
        m_clickSelects = false;
        // A message box or a drop-down list taking the focus for a moment
        // is not leaving the field: the field still holds the focus of its
        // window, and its exit rule must not run in the middle of a handler.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            left();
        break;
    }
    case QEvent::Hide:
        // A window closed while the field has the focus tells the field
        // only that the window went (see FocusOut), and may give the focus
        // to another field before it shows again: the glow goes now, and
        // comes back when the field has the focus again.
        if (m_glow)
            m_glow->dim();
        break;
    case QEvent::KeyPress:
        m_clickSelects = false;
        return keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        keyReleased();
        break;
    default:
        break;
    }
    return false;
}

bool FieldBehaviour::keyPressed(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        emit keyDown(event->key(), event->text());
    QLineEdit *line = edit();
    const FieldRules::KeyDecision decision =
        FieldRules::keyDown(m_spec, event->key(), event->text(), line ? line->text() : QString());
    if (decision.clearText && line)
        line->clear();
    switch (decision.action) {
    case FieldRules::KeyAction::MoveToNext:
        if (auto *next = m_window->findChild<QWidget *>(m_spec.next))
            next->setFocus(Qt::TabFocusReason);
        else
            qWarning() << m_spec.name << "has no next control" << m_spec.next;
        return true;
    case FieldRules::KeyAction::Discard:
        return true;
    case FieldRules::KeyAction::Refuse:
        // The box takes the focus only for a moment (see FocusOut): the
        // field keeps its text, its caret and the focus.
        Messages::warning(FieldRules::WholeNumberWarning);
        return true;
    case FieldRules::KeyAction::Pass:
        emit keyTyped();
        return false;
    case FieldRules::KeyAction::Window:
        return false;
    }
    return false;
}

void FieldBehaviour::keyReleased()
{
    if (QLineEdit *line = edit())
        replaceText(FieldRules::keyUp(m_spec, line->text()));
}

bool FieldBehaviour::showsBlankText() const
{
    const QLineEdit *line = edit();
    return line && !m_spec.blankText.isEmpty() && line->text() == m_spec.blankText;
}

void FieldBehaviour::entered()
{
    if (m_glow)
        m_glow->light();
}

void FieldBehaviour::left()
{
    if (m_glow)
        m_glow->dim();
    commit();
    emit exited();
}

void FieldBehaviour::commit()
{
    if (QLineEdit *line = edit())
        replaceText(FieldRules::exit(m_spec, m_numberRule, line->text()));
}

// Only a text that changes is written back, and the cursor stays where it
// was as far as the new text allows, so typing in the middle of a field is
// not thrown to its end on every key; a cursor at the end stays at the end,
// after the ",00" a price gains while it keeps the focus.
void FieldBehaviour::replaceText(const QString &text)
{
    QLineEdit *line = edit();
    if (line->text() == text)
        return;
    const int cursor = line->cursorPosition();
    const QString from = line->text();
    line->setText(text);
    line->setCursorPosition(cursor == from.size() ? text.size() : std::min<int>(cursor, text.size()));
    emit rewritten(from, text);
}
