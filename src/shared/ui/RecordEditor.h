#pragma once

#include "shared/core/HelpTexts.h"
#include "shared/core/RecordEditorRules.h"
#include "shared/core/RecordLayout.h"
#include "shared/core/ShopDefaults.h"
#include "shared/core/ShownCard.h"
#include "shared/ui/EditorCommand.h"
#include "shared/ui/FieldBehaviour.h"
#include "shared/ui/GlobalWindow.h"
#include "shared/ui/HintLine.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAbstractButton;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class ShopDefaultsFields;

namespace ListLines {
struct HandBack;
}

// The record editors (computers, customers, warehouse items, work sheets,
// quotes, invoices, receipts, contracts) are one design: a card of fields
// bound to the fields of one archive record, the position label
// lblPosizione between the navigation arrows, and the commands New, Save,
// First, Previous, Next, Last, Duplicate, Help and Exit, each of which opens
// the archive, works and closes it again. An editor gives that design a
// table (RecordEditorSpec) and overrides the few hooks where it differs.

// A button beside a field of the card (a checker, "+", "Calcola"), or a
// picture used as one (impComputer). A button is visited by Tab after its
// field; a picture never takes the focus. Neither is in the Enter chain.
struct FieldButton {
    QString name;     // "btnCodFisc", "impComputer"
    QString caption;  // a button's text; a picture's name for assistive technology and its tooltip
    QString hint;     // its text in the hint line
    QString picture = {};  // one of the shared dialogs' pictures ("computer.svg"): a picture, not a button

    bool isPicture() const { return !picture.isEmpty(); }
};

// One entry of the card: a text field (a line edit, or a combo edit when it
// offers choices) with its label, its field behaviour and the buttons beside
// it; a check box; or a push button standing on its own line of the card.
struct CardEntry {
    enum class Kind { Text, CheckBox, Button };

    FieldSpec field;         // name, label, length, filters; `next` is filled in from the order
    QStringList choices;     // the drop-down values of a combo edit
    Kind kind = Kind::Text;
    std::vector<FieldButton> beside;  // buttons and pictures right of a text field, in order
    QString hint;            // a check box's or a push button's text in the hint line
    QString after = {};      // words right after a text field, before its buttons ("pezzi rimasti.")
    // The label stands above the field, which takes the section's whole
    // width with its buttons: a field whose usual content is too wide to
    // stand beside the section's labels (an IBAN).
    bool labelAbove = false;

    bool isText() const { return kind == Kind::Text; }

    static CardEntry edit(FieldSpec field) { return {std::move(field), {}, Kind::Text, {}, {}}; }
    static CardEntry combo(FieldSpec field, QStringList choices)
    {
        return {std::move(field), std::move(choices), Kind::Text, {}, {}};
    }
    // A check box captioned `caption`; not in the Enter chain.
    static CardEntry check(const QString &name, const QString &caption, const QString &hint = {})
    {
        return {Named(name, caption), {}, Kind::CheckBox, {}, hint};
    }
    // A push button captioned `caption`, visited by Tab in its place on the
    // card but not by the Enter chain (the contract editor's "Calcola").
    static CardEntry button(const QString &name, const QString &caption, const QString &hint = {})
    {
        return {Named(name, caption), {}, Kind::Button, {}, hint};
    }
    // A plain text field: its name, its label and its length cut.
    static CardEntry text(const QString &name, const QString &label, int length)
    {
        FieldSpec field = Named(name, label);
        field.length = length;
        return edit(field);
    }

    // A text field's entry: a combo edit offering `choices` when there are
    // any, else a line edit, with the buttons and pictures that `beside`
    // names for its field, in the table's order.
    static CardEntry edit(FieldSpec field, std::span<const std::pair<const char *, FieldButton>> beside,
                          QStringList choices = {})
    {
        CardEntry entry{std::move(field), std::move(choices), Kind::Text, {}, {}};
        for (const auto &[name, button] : beside) {
            if (entry.field.name == QLatin1String(name))
                entry.beside.push_back(button);
        }
        return entry;
    }

    // The same entry with one more button or picture beside its field.
    CardEntry with(FieldButton button) &&
    {
        beside.push_back(std::move(button));
        return std::move(*this);
    }

    // The same entry with words right after its field, which end the
    // label's sentence ("Avviso sottoscorta n." ... "pezzi rimasti.").
    CardEntry followedBy(QString words) &&
    {
        after = std::move(words);
        return std::move(*this);
    }

    // The same entry with its label above its field.
    CardEntry labelledAbove() &&
    {
        labelAbove = true;
        return std::move(*this);
    }

private:
    static FieldSpec Named(const QString &name, const QString &label)
    {
        FieldSpec field;
        field.name = name;
        field.label = label;
        return field;
    }
};

// A framed group of entries. The card shows its sections in columns, top to
// bottom and then left to right, and the Enter chain runs through the text
// fields in that same order, from the last back to the first.
struct CardSection {
    QString title;
    int column = 0;
    std::vector<CardEntry> entries;
};

// The controls of the card's entries, put up by the editor for an editor
// that lays its work area out itself (RecordEditorSpec::workArea): each
// entry's control, a text field's label, and its line (the field with the
// buttons beside it, side by side). The layout places each entry's line or
// control, and the label of each text field; the control names come from
// the card table, which also keeps the Enter chain and the hints.
class CardControls {
public:
    struct Entry {
        QWidget *control = nullptr;  // the text field, check box or push button
        QLabel *label = nullptr;     // a text field's label (its buddy is the field)
        // The field and its buttons, in a panel named "panRiga" and the
        // field's name without its prefix ("panRigaDitta"); the control
        // itself when it has none.
        QWidget *line = nullptr;
    };

    QWidget *control(const QString &name) const { return m_entries.value(name).control; }
    QLabel *label(const QString &name) const { return m_entries.value(name).label; }
    QWidget *line(const QString &name) const { return m_entries.value(name).line; }
    // The button or picture beside a field, by its own name.
    QAbstractButton *beside(const QString &name) const { return m_beside.value(name); }

private:
    friend class RecordEditor;
    QHash<QString, Entry> m_entries;
    QHash<QString, QAbstractButton *> m_beside;
};

// A test the card must pass before Save opens the archive.
struct SaveCheck {
    QString control;  // the field tested; it gets the focus when the test fails
    QString warning;  // the warning box shown then
    // The test of the field's text; by default the trimmed text is not empty.
    std::function<bool(const QString &text)> accepts = nullptr;
};

// The delete command of the editors that turn a stored card into a blank
// card in place (customers, warehouse items, contracts): the archive keeps
// its length and the record its number.
struct BlankCardSpec {
    QString storedOnlyWarning = RecordEditorRules::kBlankCardNeedsStoredCard;  // shown for a card not stored yet
    QString doneMessage = RecordEditorRules::kBlankCardDone;               // the information box at the end
    // The blank record, field by field in record order: the text written,
    // or nothing to keep what the stored card holds there.
    std::vector<std::optional<QString>> values;

    // The values of the record `blank`, field by field as the table `fields`
    // ({..., member} in record order) lists them.
    template <class Record, class Fields>
    void takeValuesOf(const Record &blank, const Fields &fields)
    {
        values.clear();
        for (const auto &field : fields)
            values.emplace_back(blank.*(field.member));
    }
};

// The yearly archives of the work sheets and the documents: the window
// opens on a start panel (panAvvio) that asks for the year, then works on
// the program's folder + year + extension, a path it keeps in the hidden
// label lblFile, in its work panel (panContainer).
struct YearlyArchiveSpec {
    QString extension;      // ".lav"
    QString captionPrefix;  // the caption once a year is open, followed by the year
};

// The year field (txtAnno) of a start panel that asks for the year of a
// yearly archive: large, bold, centred, eight digits wide.
QLineEdit *YearlyArchiveYearField();

struct RecordEditorSpec {
    QString windowClass;  // "TfrmComputer": also names the box of an archive failure
    QString caption;      // the window title
    std::optional<HelpTopic> help;

    // The archive: a file name in the program's folder or a full path,
    // asked again by every command. A yearly editor leaves it unset and
    // works on the path in lblFile.
    std::function<QString()> archive;
    std::optional<YearlyArchiveSpec> yearly;

    // The record: its layout, and for each of its fields in record order the
    // control that shows it (an empty name for a field no control shows:
    // stored empty, never loaded) and its value on a blank card. A check
    // box shows a yes/no field; a hidden label (hiddenLabels) a field kept
    // out of sight, such as an attachment's path.
    std::vector<FieldSlot> fieldSlots;
    qsizetype recordSize = 0;
    QStringList controls;
    QStringList blank;        // empty: every field starts empty
    QStringList keptByNew;    // controls a new card keeps, besides those of shopDefaults
    QStringList hiddenLabels;

    // The shop's own data that the window keeps as defaults in the settings
    // file (the issuing shop of the documents and work sheets): every
    // showing reads them into their controls, before the blank card; a new
    // card shows them as the user gave them since, or else as the settings
    // hold them then, whatever card was shown before it; closing stores only the keys whose controls the user
    // gave a text since it was shown (typed, chosen, or set as typed by a
    // button: setTypedText), with the text last given, trimmed. What a card
    // loaded from the archive shows is never stored.
    std::optional<ShopDefaultsTable> shopDefaults;

    std::vector<CardSection> card;
    int cardColumns = 1;
    // An editor's own work area in place of the card's framed sections in
    // columns: it lays the controls of the card table out in `area` (and
    // may add controls of its own, named, to it). The area scrolls when the
    // window is smaller than it.
    std::function<void(QWidget *area, const CardControls &controls)> workArea;
    // The font of the card's text fields, where the editor gives one
    // (asked when the card is put up, not at start-up); else the window's.
    std::function<QFont()> fieldFont;
    QString firstField;  // empty: the first text field of the card
    // The field a new card (New, showing the window) puts the focus on;
    // empty: firstField. Duplicate and Delete focus firstField.
    QString newCardField;

    // The command column (EditorCommand::inColumn), top to bottom, with the
    // arrows and the position label under it.
    std::vector<EditorCommand> commands;
    // The commands of a toolbar at the top, left to right, in place of the
    // command column, a white box around each group. The arrows and the
    // position label stand at EditorCommand::navigation(). A command, in the
    // column or on the toolbar, and an arrow, is a flat button showing its
    // picture without words, the hint its tooltip (a hint of `hints` for an
    // arrow replaces its shared text), the caption its accessible name; it
    // never takes the focus, so a field being typed in keeps it while a
    // command is clicked, its exit rule run first all the same. The
    // pictures are loaded when the window is first shown.
    std::vector<EditorCommand> toolbar;
    HintLine::Table hints;                // hints of controls other than the commands

    std::vector<SaveCheck> saveChecks;    // in the order they run
    // The text Save stores for a control, given the text it shows, where the
    // two differ (a date typed without its year, stored with it); nothing:
    // as shown. Once the card is stored the control shows the stored text.
    std::function<QString(const QString &control, const QString &shown)> storedText;

    bool duplicates = true;
    QStringList clearedByDuplicate;       // a duplicate starts without these (attachments)

    std::optional<BlankCardSpec> blankCard;  // the editors that delete

    // The field that holds a card's number, in the editors that number a
    // new card from the archive's count of records (the work sheets and the
    // documents): New opens the archive, counts its records and writes
    // newNumber() there, or the first number after it that no card of the
    // archive holds (Numbering::FirstFree). Save appending a card whose
    // field still holds exactly that number takes it again, under the
    // archive's write lock, from the records then in the archive, so that
    // two copies of the program never store one number twice; a number
    // typed over it is stored as typed. Empty: New does not open the
    // archive.
    QString numberField;

    // The window drawn on a light gradient, the card's sections grey on it
    // and the command column white; otherwise the style's plain window.
    bool lightGradient = false;

    template <std::size_t N>
    void setLayout(const RecordLayout<N> &layout)
    {
        const auto layoutSlots = layout.fieldSlots();
        fieldSlots.assign(layoutSlots.begin(), layoutSlots.end());
        recordSize = layout.size();
    }
};

class RecordEditor : public GlobalWindow {
    Q_OBJECT

public:
    ~RecordEditor() override;

    const RecordEditorSpec &config() const { return m_spec; }

    // A control of the window by its name, nullptr when there is none.
    // These build the window's controls when it has not been shown yet, as
    // does every command below.
    QWidget *control(const QString &name) const;
    QPushButton *command(const QString &name) const;
    QLabel *positionLabel() const;
    QLabel *hintLine() const;

    // The text a control shows (a check box: "Sì" or "No"), and setting it.
    // A text field written so (a card loaded, emptied, handed back by a
    // finder or a picker) shows the start of its text, its caret at 0, so
    // that a text longer than the field reads from its first letter.
    static QString textOf(const QWidget *control);
    static void setTextOf(QWidget *control, const QString &text);
    // Puts the caret of a text field (a line edit, or a combo's edit) at
    // the start of its text; any other control is left alone.
    static void showStartOf(QWidget *control);

    // The commands every editor shares. Each opens the archive (New only
    // where the editor numbers its cards) and reports a failure of it as the
    // editor's window and the command say. Save of a stored card and Delete
    // write over it without a question only while it is stored as the
    // window last read or wrote it: another copy of the program on the same
    // folder may have changed it since (RecordEditorRules::ShownCard::compare).
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdDuplicaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    // Delete as a blank card, for the editors that have blankCard.
    void cmdEliminaClick();
    // The start panel's "Apri" of a yearly editor.
    void btnApriClick();

    // Forms::handBack has written a list's hand-back into this window. One
    // that writes lblPosizione loads a card: the record it came from
    // (HandBack::source) is then what the window shows at that card, as
    // if browsing had loaded it.
    void cardHandedBack(const ListLines::HandBack &result);

protected:
    explicit RecordEditor(RecordEditorSpec config, QWidget *parent = nullptr);

    // Showing the window reads the shop's defaults and starts on a blank
    // card, a yearly editor on its start panel with the current year (after
    // prepareShow() and a blank card behind it); closing it stores the shop's
    // defaults the user gave and hands over to the start menu after
    // beforeClose(). No card is saved.
    void FormShow() override;
    void FormClose() override;
    // The card, the command column, the navigation bar and the hint line,
    // put up on the first showing or the first look-up of a control.
    void buildControls() override;

    // A blank card: every bound control but those kept by New takes its
    // start value, the position label empties, the focus goes to the first
    // field. Editors that clear more extend clearCard().
    void showBlankCard();
    virtual void clearCard();

    // Hooks of the editors that differ; each does nothing by default.
    virtual void beforeChecks() {}                        // Save, before its checks (calculations)
    // Save, after the table's checks and before the archive: the editor's
    // own checks (of several fields together, or with boxes of their own);
    // false stops Save, the editor having told the user why.
    virtual bool checksCard() { return true; }
    virtual void beforeStore() {}                         // Save, after the checks, inside the archive block
    virtual void prepareNewCard() {}                      // New, before it opens the archive
    // The number of a new card (numberField) when the archive holds
    // `records` records: asked by New after the blank card, and by Save
    // again under the archive's write lock, so it must not wait on the user;
    // both ask again with a larger count while a card holds the number.
    // A start it cannot count from throws ArchiveError.
    virtual QString newNumber(std::int64_t records)
    {
        Q_UNUSED(records);
        return {};
    }
    virtual void afterNumbering() {}                      // New, once the number stands in its field
    virtual void afterDuplicate() {}                      // Duplicate, after clearedByDuplicate
    virtual void beforeClose() {}                         // closing, before the hand-over
    virtual void prepareShow() {}                         // yearly showing, before the blank card

    // Connects an editor's own command, or a button or picture of its card,
    // to its handler (once the controls are up, when called before).
    void onCommand(const QString &name, std::function<void()> handler);
    // The same for a table of an editor's handlers by control name.
    template <class Editor, std::size_t N>
    void onCommands(const std::pair<const char *, void (Editor::*)()> (&handlers)[N])
    {
        auto *editor = static_cast<Editor *>(this);
        for (const auto &[name, handler] : handlers)
            onCommand(QString::fromLatin1(name), [editor, handler = handler] { (editor->*handler)(); });
    }
    // What each control of the card shows, by its name (textOf), for the
    // card lines of a printout.
    std::function<QString(const QString &name)> fieldTexts() const
    {
        return [this](const QString &name) { return textOf(control(name)); };
    }

    void focusControl(const QString &name);

    // Writes the text into the control as the user's own, as if typed: a
    // button that sets a shop default (the issuer's "Cancella") makes it
    // the one stored when the window closes.
    void setTypedText(const QString &name, const QString &text);

    // The attachments dialog with the editor's caller key and the six
    // hidden labels lblFile01..03 and lblDesc01..03, which it writes back.
    void showAttachments(const QString &callerKey);

    // Delete as a blank card under the handler's name (the contract editor
    // calls its command cmdCancella). A failure of the archive after the
    // question is reported in the box of that window and handler
    // (ArchiveGuard), with the card on screen as it was.
    void deleteAsBlankCard(const QString &handler);

private:
    void navigate(RecordEditorRules::Navigation command, const QString &handler);
    bool passesSaveChecks();
    // Save of a card not stored yet: appended at the end of the archive,
    // its number taken again where New gave it.
    void appendCard(const QByteArray &record);
    // Writes over the stored card `card` the record `make` gives from the
    // one stored there, as one step under the archive's write lock, when
    // the stored record is what the window last read or wrote there.
    // Otherwise, with the archive let go, the command's question: Yes
    // writes it all the same, No writes nothing. The record written, or
    // nothing after a No. A failed write throws ArchiveError; where it
    // leaves a journal that makes the card another record (recordLeft),
    // the window knows the card as that record.
    std::optional<QByteArray> rewriteStoredCard(std::int64_t card, RecordEditorRules::CardCommand command,
                                                const std::function<QByteArray(const QByteArray &stored)> &make);
    // What every bound control shows, in record order, and showing it again.
    QStringList shownTexts() const;
    void showTexts(const QStringList &texts);
    QByteArray recordFromControls() const;
    // What Save stores for the control `name` (storedText), and showing it.
    QString storedTextOf(const QString &name) const;
    void showStoredTexts();
    // Showing: the shop's defaults from the settings file (shopDefaults).
    void readShopDefaults();
    QStringList decode(const QByteArray &record) const;
    void showValues(const QStringList &values);
    void setPosition(const QString &text);
    // Every text field of the card shows the start of its text.
    void showStarts();
    QString archive() const;

    // The card as framed sections in columns, or the editor's own work
    // area, in the scroll area panScheda.
    QWidget *buildCard();
    QWidget *buildWorkArea();
    // An entry's controls; a push button alone beside its field is added to
    // `besideButtons`, the buttons and pictures to `beside` by name.
    CardControls::Entry buildEntry(const CardEntry &entry, std::vector<QPushButton *> &besideButtons,
                                   QHash<QString, QAbstractButton *> &beside);
    void addEntry(QFormLayout *form, const CardEntry &entry, std::vector<QPushButton *> &besideButtons);
    QWidget *buildStartPanel();
    QWidget *buildCommandColumn();
    QWidget *buildToolbar();
    // A command of the column or the toolbar, its picture `size` pixels
    // square.
    QPushButton *addCommand(const EditorCommand &entry, int size);
    QWidget *buildNavigationBar();
    // A command or an arrow as a flat picture without words, announced by
    // `accessibleName`, `size` pixels square (the toolbar's and the arrows'
    // size by default), its picture to come at the first showing.
    QPushButton *addPictureButton(const QString &name, const QString &accessibleName, const QString &picture,
                                  int size = 24);
    void loadCommandPictures();
    HintLine::Table hintTable() const;
    // Puts the built editor on its light gradient (RecordEditorSpec::lightGradient).
    void showOnLightGradient();

    RecordEditorSpec m_spec;
    QLabel *m_position = nullptr;
    QLabel *m_hintLine = nullptr;
    QWidget *m_startPanel = nullptr;  // yearly editors only
    ShopDefaultsFields *m_shopDefaults = nullptr;  // the editors with shopDefaults
    QWidget *m_workPanel = nullptr;
    // The pictures of the commands and arrows, set when the window is first
    // shown, not when a dialog's look-up builds the controls of an editor
    // still hidden.
    struct PendingPicture {
        QPushButton *button;
        QString picture;
    };
    std::vector<PendingPicture> m_pendingPictures;
    // The editor's own commands connected before the buttons were up.
    std::vector<std::pair<QString, std::function<void()>>> m_pendingCommands;
    // What the window last read or wrote at the stored card it shows, and
    // the number New gave the new card it shows (numberField).
    RecordEditorRules::ShownCard m_shownCard;
};
