#pragma once

#include "shared/core/TextFunctions.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TGlowEffect;

// How the text fields of a window behave, given as one table per window. Each
// field (a line edit, or a combo box with an edit) lights its glow while it has
// the focus; the Enter key moves the focus to the next control of its chain (a
// button at the end of a chain is then pressed by the next Enter, as by Space);
// its key filter swallows every key but the wanted ones (a whole number says
// why it refuses a decimal); on each key release its case rule and its length
// cut run; on leaving it, its length cut runs again, or its number rule when
// the window has one for it (NumberRuleFor). Tab and Shift+Tab always move the
// focus as usual, and Esc is the window's in every field: a dialog closes on
// it. A field that takes the focus by a mouse click selects its whole text, so
// that typing replaces it, when it has a key filter or when it shows its blank
// card's text (a "0" of a new card); a further click places the caret.
// A picture or any other button that takes no focus runs the exit rule of
// the field that has the focus before its command (commitOnPress), as a
// button taking the focus would by taking it: a price typed "7,5" and saved
// at once is saved "7,50". The glow goes off when the field is hidden with
// its window, since the focus it marks is gone with it.
//
//     FieldBehaviour::install(this, QStringLiteral("TfrmComputer"), {
//         {.name = "txtMarca", .label = "Marca:", .next = "txtModello", .length = 30},
//         {.name = "txtPrezzo", .label = "Prezzo:", .next = "txtMarca", .length = 15,
//          .filter = KeyFilter::DigitsAndComma, .clearingLimit = 15},
//     });

enum class CaseRule {
    None,
    Upper,    // trimmed, then the letters a to z in capitals (accents stay)
    Trimmed,  // spaces and control characters removed at both ends
};

enum class KeyFilter {
    None,
    // A code made of digits (a VAT number, a card number, a year): any other
    // key is dropped without a word.
    Digits,
    // A number counted in whole units (pieces, hours, copies, a percent, the
    // first number of a year's documents): digits only, as Digits, but a
    // comma or a full stop is refused with a warning, since whoever types
    // "3,5" means a value the field cannot hold and would otherwise find 35
    // in it.
    WholeNumber,
    // An amount with decimals: digits and the comma.
    DigitsAndComma,
};

struct FieldSpec {
    QString name = {};          // objectName of the field, "txtMarca"
    QString label = {};         // the field's label text: its accessible name
    QString next = {};          // objectName of the next control; empty: Enter is left alone
    int length = 0;             // the length cut; 0 for none
    CaseRule caseRule = CaseRule::None;
    KeyFilter filter = KeyFilter::None;
    int clearingLimit = 0;      // with a filter: empty a text longer than this on a key; 0 for none
    bool upperOnExit = false;   // province fields: upper case before the cut on leaving
    bool dropSpaces = false;    // IBANs: spaces removed before the cut, so a pasted IBAN in groups fits
    bool glow = true;
    QString blankText = {};     // what the field shows on a blank card ("0"); empty for nothing
};

// The rules of the customer fields that the editors holding a customer's
// data share, by the field's name: the province (txtProv) trimmed and in
// capitals at each key and on leaving, the tax code (txtCodFisc) trimmed and
// in capitals at each key, the e-mail address (txtEmail) trimmed at each
// key, the VAT number (txtPartitaIva) digits only. A field of another name
// is returned as it is.
FieldSpec WithCustomerRules(FieldSpec field);

// The rules themselves, on plain text, so they read and test apart from the
// widgets.
namespace FieldRules {

enum class KeyAction {
    Window,      // Tab, Shift+Tab and Esc: the window's keys, passed on to it whatever the filter
    Pass,        // the field gets the key
    MoveToNext,  // Enter: the focus goes to the next control, the key goes nowhere
    Discard,     // the field gets nothing
    Refuse,      // the field gets nothing and the user is told (WholeNumberWarning)
};

// What a whole-number field says to a comma or a full stop typed into it.
inline const QString WholeNumberWarning =
    QStringLiteral("Attenzione: questo campo accetta solo numeri interi, senza decimali.");

struct KeyDecision {
    KeyAction action = KeyAction::Pass;
    bool clearText = false;  // empty the field before the key reaches it
};

// A key press: `key` is the Qt key code, `typed` the text it produces.
KeyDecision keyDown(const FieldSpec &config, int key, const QString &typed, const QString &fieldText);

// The text after a key release: the case rule, spaces dropped, the cut.
QString keyUp(const FieldSpec &config, const QString &text);

// The text on leaving the field: the number rule when there is one, else the
// upper case of province fields, spaces dropped, and the cut.
QString exit(const FieldSpec &config, const std::optional<NumberFieldRule> &numberRule,
             const QString &text);

}  // namespace FieldRules

// The event filter of one field, owned by the field.
class FieldBehaviour : public QObject {
    Q_OBJECT

public:
    // Configures every field of the table found by name in the window; a
    // name that is not there is reported with a warning and skipped.
    // `windowClass` names the window for NumberRuleFor ("TfrmComputer").
    static void install(QWidget *window, const QString &windowClass,
                        const std::vector<FieldSpec> &table);

    // The behaviour of a configured field, nullptr for any other widget.
    static FieldBehaviour *of(const QWidget *field);

    const FieldSpec &config() const { return m_spec; }
    const std::optional<NumberFieldRule> &numberRule() const { return m_numberRule; }
    // The field's glow, nullptr for a field without one.
    TGlowEffect *glow() const { return m_glow; }

    // Runs the exit rule in place, as leaving the field would, while the
    // field keeps the focus, its caret and its glow.
    void commit();

    // Runs in place the exit rule of the field that has the focus in the
    // window of `widget`, if that field is configured; nothing otherwise.
    static void commitFocused(const QWidget *widget);

    // Makes a button that takes no focus run, each time it is pressed with
    // the mouse or by a shortcut, the exit rule of the field that has the
    // focus in its window before its command does anything. A button that
    // takes the focus needs none of this: the field is left as it is
    // pressed.
    static void commitOnPress(QAbstractButton *command);

signals:
    // A key was pressed in the field: sent for every key press but Tab and
    // Shift+Tab (which the window takes), before the Enter chain and the key
    // filter decide what becomes of it.
    void keyDown(int key, const QString &typed);
    // The field was left and its exit rule has run.
    void exited();
    // A key reached the field (after the filter let it through).
    void keyTyped();
    // Its key-release or exit rule changed the field's text from `from` to
    // `to`.
    void rewritten(const QString &from, const QString &to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldBehaviour(QWidget *window, QWidget *field, const FieldSpec &config,
                   std::optional<NumberFieldRule> numberRule);

    QLineEdit *edit() const;
    bool showsBlankText() const;
    void replaceText(const QString &text);
    bool keyPressed(class QKeyEvent *event);
    void keyReleased();
    void entered();
    void left();

    QWidget *m_window;
    QWidget *m_field;
    FieldSpec m_spec;
    std::optional<NumberFieldRule> m_numberRule;
    TGlowEffect *m_glow = nullptr;
    // The focus came to a number field with a mouse press: that press
    // selects the whole text instead of placing the caret.
    bool m_clickSelects = false;
};
