/*
 * Implements the shared record editor: it builds the window from a RecordEditorSpec table, moves
 * values between the card's controls and fixed-size archive records, and drives showing, the
 * yearly start panel and closing. Controls are created lazily through ensureBuilt, so any lookup
 * before the first showing builds them. Commands connected before that are queued in
 * m_pendingCommands and replayed at the end of buildControls. A record is read through decode and
 * showValues, and written through recordFromControls and storedTextOf; both follow the index
 * shared by fieldSlots, controls and blank. m_shownCard and m_shopDefaults carry state across
 * blank cards, loaded cards and closing.
 */
#include "shared/ui/RecordEditor.h"
#include "shared/ui/RecordEditorCommandTable.h"

#include "shared/core/Clock.h"
#include "shared/core/ListLines.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/FieldWidth.h"
#include "shared/ui/Messages.h"
#include "shared/ui/ShopDefaultsFields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace RecordEditorRules;
using namespace RecordEditorCommandTable;

namespace {

const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kYearNeedsFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

}  // namespace

RecordEditor::RecordEditor(RecordEditorSpec config, QWidget *parent)
    : GlobalWindow(parent), m_spec(std::move(config))
{
    setWindowTitle(m_spec.caption);
    // A yearly editor keeps its archive path in lblFile, so that label joins the hidden ones that
    // buildControls turns into memory labels.
    if (m_spec.yearly)
        m_spec.hiddenLabels << QStringLiteral("lblFile");
    // Without an explicit first field, the first text entry of the earliest section holding one is
    // taken; a card with no text entry leaves it empty, and focusControl then finds no control and
    // does nothing.
    if (m_spec.firstField.isEmpty()) {
        for (const CardSection &section : m_spec.card) {
            const auto text = std::find_if(section.entries.begin(), section.entries.end(),
                                           [](const CardEntry &entry) { return entry.isText(); });
            if (text != section.entries.end()) {
                m_spec.firstField = text->field.name;
                break;
            }
        }
    }
    if (m_spec.shopDefaults) {
        m_shopDefaults = new ShopDefaultsFields(this, *m_spec.shopDefaults);
        // Shop-default controls join keptByNew, without duplicates, so clearCard skips them and
        // showBlankCard fills them through m_shopDefaults instead.
        for (const QString &name : m_spec.shopDefaults->controls()) {
            if (!m_spec.keptByNew.contains(name))
                m_spec.keptByNew << name;
        }
    }
    maximiseOnShowing();
}

RecordEditor::~RecordEditor() = default;

// --- controls ---------------------------------------------------------------

QWidget *RecordEditor::control(const QString &name) const
{
    // An empty name, as for a record field no control shows, gives nullptr without building the
    // window.
    if (name.isEmpty())
        return nullptr;
    // Building here lets look-ups and commands work on an editor that has not been shown yet.
    ensureBuilt();
    return findChild<QWidget *>(name);
}

QPushButton *RecordEditor::command(const QString &name) const
{
    ensureBuilt();
    return findChild<QPushButton *>(name);
}

QLabel *RecordEditor::positionLabel() const
{
    ensureBuilt();
    return m_position;
}

QLabel *RecordEditor::hintLine() const
{
    ensureBuilt();
    return m_hintLine;
}

QString RecordEditor::textOf(const QWidget *control)
{
    // qobject_cast of a null control gives null, so a missing or unknown control reads as an empty
    // string.
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return YesNo::text(box->isChecked());
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (const auto *memo = qobject_cast<const QTextEdit *>(control))
        return memo->toPlainText();
    return {};
}

void RecordEditor::setTextOf(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
        showStartOf(control);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // An editable combo takes any text into its edit; a fixed one only selects a matching
        // item.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentText(text);
        showStartOf(control);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // A stored flag other than "Sì" or "No" leaves the box as it was.
        if (text == YesNo::Si || text == YesNo::No)
            box->setChecked(text == YesNo::Si);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(text);
    } else if (auto *memo = qobject_cast<QTextEdit *>(control)) {
        memo->setPlainText(text);
    }
}

void RecordEditor::showStartOf(QWidget *control)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    // A non-editable combo has no line edit, so only text fields get their caret moved.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    if (edit)
        edit->setCursorPosition(0);
}

void RecordEditor::showStarts()
{
    for (const QString &name : m_spec.controls)
        showStartOf(control(name));
}

void RecordEditor::focusControl(const QString &name)
{
    // A field on a hidden panel takes no focus: the start panel keeps it.
    if (QWidget *field = control(name); field && field->isVisibleTo(this))
        field->setFocus(Qt::OtherFocusReason);
}

void RecordEditor::setTypedText(const QString &name, const QString &text)
{
    // With shop defaults every typed text goes through m_shopDefaults, which records it as the
    // user's own for storing at close.
    if (m_shopDefaults)
        m_shopDefaults->give(name, text);
    else
        setTextOf(control(name), text);
}

void RecordEditor::onCommand(const QString &name, std::function<void()> handler)
{
    // An editor connects its commands from its constructor, before the
    // controls are put up.
    if (!isBuilt()) {
        // Queued in call order; buildControls replays them once the buttons exist.
        m_pendingCommands.emplace_back(name, std::move(handler));
        return;
    }
    // QAbstractButton also matches pictures beside fields, not only push buttons; an unknown name
    // only logs a warning.
    if (auto *button = findChild<QAbstractButton *>(name))
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    else
        qWarning("No command %s on %s", qPrintable(name), qPrintable(m_spec.windowClass));
}

void RecordEditor::setPosition(const QString &text)
{
    positionLabel()->setText(text);
}

QString RecordEditor::archive() const
{
    // The editor's own archive function wins; otherwise the trimmed path a yearly editor wrote
    // into lblFile.
    if (m_spec.archive)
        return m_spec.archive();
    return Trim(textOf(control(QStringLiteral("lblFile"))));
}

// --- the card and the record ------------------------------------------------

QByteArray RecordEditor::recordFromControls() const
{
    // The record starts zero-filled at recordSize; slot i takes control i, and a slot with no
    // control name is written from an empty text.
    QByteArray record(m_spec.recordSize, '\0');
    for (qsizetype i = 0; i < qsizetype(m_spec.fieldSlots.size()); ++i)
        RecordField::store(record.data(), m_spec.fieldSlots[i], storedTextOf(m_spec.controls.value(i)));
    return record;
}

QString RecordEditor::storedTextOf(const QString &name) const
{
    const QWidget *source = control(name);
    if (!source)
        return {};
    const QString shown = textOf(source);
    // storedText may reshape the shown text, such as a date typed without its year; without it the
    // shown text is stored.
    return m_spec.storedText ? m_spec.storedText(name, shown) : shown;
}

void RecordEditor::showStoredTexts()
{
    if (!m_spec.storedText)
        return;
    for (const QString &name : m_spec.controls) {
        // Check boxes already show the stored "Sì" or "No"; only text controls whose stored form
        // differs are rewritten.
        if (QWidget *target = control(name); target && !qobject_cast<QCheckBox *>(target)) {
            const QString stored = storedTextOf(name);
            if (stored != textOf(target))
                setTextOf(target, stored);
        }
    }
}

QStringList RecordEditor::decode(const QByteArray &record) const
{
    // A record of any other length throws; for example, 300 bytes read where recordSize is 512
    // raises "record of 300 bytes read".
    if (record.size() != m_spec.recordSize)
        throw ArchiveError(QStringLiteral("record of %1 bytes read").arg(record.size()));
    QStringList values;
    for (const FieldSlot &slot : m_spec.fieldSlots)
        values.append(RecordField::load(record.constData(), slot));
    return values;
}

void RecordEditor::showValues(const QStringList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Values past the end of controls map to an empty name, so control() returns nullptr and
        // they are skipped.
        if (QWidget *target = control(m_spec.controls.value(i)))
            setTextOf(target, values[i]);
    }
}

void RecordEditor::cardHandedBack(const ListLines::HandBack &result)
{
    m_shownCard.handedBack(result);
}

QStringList RecordEditor::shownTexts() const
{
    QStringList texts;
    for (const QString &name : m_spec.controls)
        texts << textOf(control(name));
    return texts;
}

void RecordEditor::showTexts(const QStringList &texts)
{
    // Stops at the shorter list and writes only texts that differ from what is shown.
    for (qsizetype i = 0; i < m_spec.controls.size() && i < texts.size(); ++i) {
        if (QWidget *target = control(m_spec.controls[i]); target && textOf(target) != texts[i])
            setTextOf(target, texts[i]);
    }
}

void RecordEditor::clearCard()
{
    for (qsizetype i = 0; i < m_spec.controls.size(); ++i) {
        const QString &name = m_spec.controls[i];
        QWidget *target = control(name);
        if (!target || m_spec.keptByNew.contains(name))
            continue;
        // A short blank list gives an empty value, so such a field empties and a check box
        // unchecks, since only "Sì" checks it.
        const QString value = m_spec.blank.value(i);
        if (auto *box = qobject_cast<QCheckBox *>(target))
            box->setChecked(value == YesNo::Si);
        else
            setTextOf(target, value);
    }
}

void RecordEditor::showBlankCard()
{
    // Forgets the stored card and New's number, so the blank card is not tied to what was shown
    // before.
    m_shownCard.forget();
    clearCard();
    // The shop's own data as the user gave them since the window was shown,
    // or else as the settings hold them now: never those of a card shown
    // before.
    if (m_shopDefaults)
        m_shopDefaults->showOnNewCard();
    // The fields a new card keeps (the shop's own data) read from their
    // start as well.
    showStarts();
    setPosition(QString());
    focusControl(m_spec.newCardField.isEmpty() ? m_spec.firstField : m_spec.newCardField);
}

// --- the window's life ------------------------------------------------------

void RecordEditor::FormShow()
{
    // Pictures are loaded at showing, not when a hidden editor's controls are first built.
    loadCommandPictures();
    if (!m_spec.yearly) {
        readShopDefaults();
        showBlankCard();
        return;
    }
    // Resets the title, since a year opened earlier replaced it with the prefix and year.
    setWindowTitle(m_spec.caption);
    m_workPanel->hide();
    m_startPanel->show();
    // Proposes the current year in four digits.
    setTextOf(control(QStringLiteral("txtAnno")), Clock::today().toString(QStringLiteral("yyyy")));
    focusControl(QStringLiteral("txtAnno"));
    // The blank card's focus request targets the hidden work panel and is ignored, so txtAnno
    // keeps the focus given just above.
    prepareShow();
    readShopDefaults();
    showBlankCard();
}

void RecordEditor::readShopDefaults()
{
    if (m_shopDefaults)
        m_shopDefaults->read();
}

void RecordEditor::btnApriClick()
{
    ensureBuilt();
    const QString year = textOf(control(QStringLiteral("txtAnno")));
    // A rejected year leaves the start panel up and returns the focus to txtAnno.
    if (!AcceptsYear(year)) {
        Messages::warning(kYearNeedsFourDigits);
        focusControl(QStringLiteral("txtAnno"));
        return;
    }
    // The archive is not opened here: a year with no file yet is an empty
    // archive until a command creates it.
    setTextOf(control(QStringLiteral("lblFile")), ProgramFolder::file(Trim(year) + m_spec.yearly->extension));
    setWindowTitle(m_spec.yearly->captionPrefix + Trim(year));
    // The panels are swapped before the blank card, so its focus now reaches a visible field.
    m_startPanel->hide();
    m_workPanel->show();
    showBlankCard();
}

void RecordEditor::FormClose()
{
    // Hook first, then the shop defaults are written, then the base class hands over.
    beforeClose();
    if (m_shopDefaults)
        m_shopDefaults->write();
    GlobalWindow::FormClose();
}

// --- building the window ----------------------------------------------------

void RecordEditor::buildControls()
{
    // The outer layout stacks the start panel (yearly only) above the work panel, without margins.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_workPanel = new QWidget;
    m_workPanel->setObjectName(QStringLiteral("panContainer"));
    auto *root = new QVBoxLayout(m_workPanel);
    QWidget *cardArea = m_spec.workArea ? buildWorkArea() : buildCard();
    // The fields that hold codes, dates and amounts, whether the card table
    // or the editor's own work area put them up, show their usual content.
    FieldWidth::ShowUsualContent(cardArea, m_spec.windowClass);
    // With no toolbar, the command column and the arrows under it stand right of the card;
    // otherwise the toolbar stands above it.
    if (m_spec.toolbar.empty()) {
        auto *body = new QHBoxLayout;
        body->addWidget(cardArea, 1);
        // The column runs down to the arrows under it.
        auto *side = new QVBoxLayout;
        side->addWidget(buildCommandColumn(), 1);
        side->addWidget(buildNavigationBar());
        body->addLayout(side);
        root->addLayout(body, 1);
    } else {
        root->addWidget(buildToolbar());
        root->addWidget(cardArea, 1);
    }

    m_hintLine = new QLabel(kReady, this);
    m_hintLine->setObjectName(QStringLiteral("panInfo"));
    m_hintLine->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_hintLine->setStyleSheet(
        QStringLiteral("QLabel { padding: 4px 8px; }"));
    // A long hint is cut at the window's edge rather than widening it.
    m_hintLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    root->addWidget(m_hintLine);

    std::vector<FieldSpec> fields;
    // The year field leads the Enter chain, moving to btnApri, and takes at most 4 digits.
    if (m_spec.yearly) {
        outer->addWidget(buildStartPanel());
        FieldSpec year;
        year.name = QStringLiteral("txtAnno");
        year.label = QStringLiteral("Anno:");
        year.next = QStringLiteral("btnApri");
        year.length = 4;
        year.filter = KeyFilter::Digits;
        fields.push_back(year);
    }
    outer->addWidget(m_workPanel, 1);
    if (m_spec.lightGradient)
        showOnLightGradient();

    for (const QString &name : m_spec.hiddenLabels)
        Accessibility::MemoryLabel(this, name);

    std::vector<FieldSpec> card;
    // Only text entries join the Enter chain, in section order.
    for (const CardSection &section : m_spec.card) {
        for (const CardEntry &entry : section.entries) {
            if (entry.isText())
                card.push_back(entry.field);
        }
    }
    // The Enter chain follows the card and comes back to its first field;
    // each field knows the text a blank card gives it.
    for (std::size_t i = 0; i < card.size(); ++i) {
        // An unset next wraps: with 3 fields, field 2 moves to (2+1)%3 = 0. An empty card skips
        // the loop, so no modulo by zero happens.
        if (card[i].next.isEmpty())
            card[i].next = card[(i + 1) % card.size()].name;
        // A name missing from controls gives index -1, and value(-1) gives an empty blank text.
        card[i].blankText = m_spec.blank.value(m_spec.controls.indexOf(card[i].name));
    }
    fields.insert(fields.end(), card.begin(), card.end());
    FieldBehaviour::install(this, m_spec.windowClass, fields);
    const HintLine::Table hints = hintTable();
    HintLine::install(this, m_hintLine, hints);
    // An arrow's tooltip reads as its hint, the editor's own where it gives one.
    for (const auto &[name, hint] : hints) {
        for (const NavigationButton &arrow : Arrows()) {
            if (name == QLatin1String(arrow.name) && !hint.isEmpty())
                findChild<QPushButton *>(name)->setToolTip(hint);
        }
    }

    // std::exchange empties the queue first, and since the window now counts as built, onCommand
    // connects each handler instead of queuing it again.
    for (auto &[name, handler] : std::exchange(m_pendingCommands, {}))
        onCommand(name, std::move(handler));
}

HintLine::Table RecordEditor::hintTable() const
{
    // A later entry of a name replaces an earlier one: the shared texts
    // come first.
    HintLine::Table table;
    // Order matters: arrows, then the column's and toolbar's commands (arrows skipped), then card
    // fields and the buttons beside them, and the spec's own hints last so they override.
    for (const NavigationButton &entry : Arrows())
        table.emplace_back(QString::fromLatin1(entry.name), QString::fromUtf8(entry.hint));
    for (const auto *commands : {&m_spec.commands, &m_spec.toolbar}) {
        for (const EditorCommand &entry : *commands) {
            if (!entry.isNavigation())
                table.emplace_back(entry.name, entry.hint);
        }
    }
    for (const CardSection &section : m_spec.card) {
        for (const CardEntry &entry : section.entries) {
            if (!entry.hint.isEmpty())
                table.emplace_back(entry.field.name, entry.hint);
            for (const FieldButton &button : entry.beside) {
                if (!button.hint.isEmpty())
                    table.emplace_back(button.name, button.hint);
            }
        }
    }
    table.insert(table.end(), m_spec.hints.begin(), m_spec.hints.end());
    return table;
}
