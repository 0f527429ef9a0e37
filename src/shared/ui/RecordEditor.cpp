#include "shared/ui/RecordEditor.h"

#include "shared/core/Clock.h"
#include "shared/core/ProgramFolder.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/Accessibility.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Logo.h"
#include "shared/ui/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace RecordEditorRules;

namespace {

const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kYearNeedsFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The hints every editor gives its shared commands the same way.
const QHash<QString, QString> &SharedHints()
{
    static const QHash<QString, QString> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdFile", "Allega file alla scheda corrente."},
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
        {"cmdElimina", "Cancella i dati della scheda corrente."},
    };
    return hints;
}

struct NavigationButton {
    const char *name;
    const char *accessibleName;
    QStyle::StandardPixmap icon;
    void (RecordEditor::*handler)();
};

// The arrows around the position label: the first two before it, the last
// two after it.
const NavigationButton kNavigation[] = {
    {"cmdPrimo", "Prima scheda", QStyle::SP_MediaSkipBackward, &RecordEditor::cmdPrimoClick},
    {"cmdIndietro", "Scheda precedente", QStyle::SP_MediaSeekBackward, &RecordEditor::cmdIndietroClick},
    {"cmdAvanti", "Scheda successiva", QStyle::SP_MediaSeekForward, &RecordEditor::cmdAvantiClick},
    {"cmdUltimo", "Ultima scheda", QStyle::SP_MediaSkipForward, &RecordEditor::cmdUltimoClick},
};
constexpr std::size_t kArrowsBeforePosition = 2;

// Empties a control; a check box is cleared.
void ClearControl(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(false);
    else
        RecordEditor::setTextOf(control, QString());
}

}  // namespace

RecordEditor::RecordEditor(RecordEditorSpec config, QWidget *parent)
    : GlobalWindow(parent), m_spec(std::move(config))
{
    setWindowTitle(m_spec.caption);
    if (m_spec.yearly)
        m_spec.hiddenLabels << QStringLiteral("lblFile");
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
    maximiseOnShowing();
}

RecordEditor::~RecordEditor() = default;

// --- controls ---------------------------------------------------------------

QWidget *RecordEditor::control(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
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
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentText(text);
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

void RecordEditor::focusControl(const QString &name)
{
    // A field on a hidden panel takes no focus: the start panel keeps it.
    if (QWidget *field = control(name); field && field->isVisibleTo(this))
        field->setFocus(Qt::OtherFocusReason);
}

void RecordEditor::onCommand(const QString &name, std::function<void()> handler)
{
    // An editor connects its commands from its constructor, before the
    // controls are put up.
    if (!isBuilt()) {
        m_pendingCommands.emplace_back(name, std::move(handler));
        return;
    }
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
    if (m_spec.archive)
        return m_spec.archive();
    return Trim(textOf(control(QStringLiteral("lblFile"))));
}

// --- the card and the record ------------------------------------------------

QByteArray RecordEditor::recordFromControls() const
{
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
    return m_spec.storedText ? m_spec.storedText(name, shown) : shown;
}

void RecordEditor::showStoredTexts()
{
    if (!m_spec.storedText)
        return;
    for (const QString &name : m_spec.controls) {
        if (QWidget *target = control(name); target && !qobject_cast<QCheckBox *>(target)) {
            const QString stored = storedTextOf(name);
            if (stored != textOf(target))
                setTextOf(target, stored);
        }
    }
}

QStringList RecordEditor::decode(const QByteArray &record) const
{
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
        if (QWidget *target = control(m_spec.controls.value(i)))
            setTextOf(target, values[i]);
    }
}

void RecordEditor::clearCard()
{
    for (qsizetype i = 0; i < m_spec.controls.size(); ++i) {
        const QString &name = m_spec.controls[i];
        QWidget *target = control(name);
        if (!target || m_spec.keptByNew.contains(name))
            continue;
        const QString value = m_spec.blank.value(i);
        if (auto *box = qobject_cast<QCheckBox *>(target))
            box->setChecked(value == YesNo::Si);
        else
            setTextOf(target, value);
    }
}

void RecordEditor::showBlankCard()
{
    clearCard();
    setPosition(QString());
    focusControl(m_spec.newCardField.isEmpty() ? m_spec.firstField : m_spec.newCardField);
}

// --- the window's life ------------------------------------------------------

void RecordEditor::FormShow()
{
    loadCommandPictures();
    if (!m_spec.yearly) {
        showBlankCard();
        return;
    }
    setWindowTitle(m_spec.caption);
    m_workPanel->hide();
    m_startPanel->show();
    setTextOf(control(QStringLiteral("txtAnno")), Clock::today().toString(QStringLiteral("yyyy")));
    focusControl(QStringLiteral("txtAnno"));
    prepareShow();
    showBlankCard();
}

void RecordEditor::btnApriClick()
{
    ensureBuilt();
    const QString year = textOf(control(QStringLiteral("txtAnno")));
    if (year.size() != 4) {
        Messages::warning(kYearNeedsFourDigits);
        focusControl(QStringLiteral("txtAnno"));
        return;
    }
    // The archive is not opened here: a year with no file yet is an empty
    // archive until a command creates it.
    setTextOf(control(QStringLiteral("lblFile")), ProgramFolder::file(Trim(year) + m_spec.yearly->extension));
    setWindowTitle(m_spec.yearly->captionPrefix + Trim(year));
    m_startPanel->hide();
    m_workPanel->show();
    showBlankCard();
}

void RecordEditor::FormClose()
{
    beforeClose();
    GlobalWindow::FormClose();
}

// --- the commands -----------------------------------------------------------

void RecordEditor::cmdNuovoClick()
{
    if (!m_spec.newCountsArchive) {
        showBlankCard();
        return;
    }
    prepareNewCard();
    ArchiveGuard::run(m_spec.windowClass, QStringLiteral("cmdNuovoClick"), [this] {
        std::int64_t records = 0;
        {
            RecordFile file(archive(), m_spec.recordSize);
            records = file.size();
            file.close();
        }
        showBlankCard();
        numberNewCard(records);
    });
}

bool RecordEditor::passesSaveChecks()
{
    for (const SaveCheck &check : m_spec.saveChecks) {
        const QString text = textOf(control(check.control));
        const bool passes = check.accepts ? check.accepts(text) : !Trim(text).isEmpty();
        if (!passes) {
            Messages::warning(check.warning);
            focusControl(check.control);
            return false;
        }
    }
    return true;
}

void RecordEditor::cmdSalvaClick()
{
    beforeChecks();
    if (!passesSaveChecks() || !checksCard())
        return;
    ArchiveGuard::run(m_spec.windowClass, QStringLiteral("cmdSalvaClick"), [this] {
        beforeStore();
        const QByteArray record = recordFromControls();
        SaveTarget target;
        std::int64_t stored = 0;
        {
            RecordFile file(archive(), m_spec.recordSize);
            target = PlanSave(positionLabel()->text(), file.size());
            if (target.append) {
                // Lands at the true end of the file, also when another copy
                // of the program appended meanwhile.
                stored = file.append(record) + 1;
            } else {
                file.seek(target.card - 1);
                file.write(record);
                stored = target.card;
            }
            file.close();
        }
        setPosition(LabelFor(stored));
        showStoredTexts();
        Messages::information(target.append ? kCardInserted : kChangesSaved);
    });
}

void RecordEditor::navigate(Navigation command, const QString &handler)
{
    ArchiveGuard::run(m_spec.windowClass, handler, [this, command] {
        NavigationStep step;
        QStringList values;
        {
            RecordFile file(archive(), m_spec.recordSize);
            step = PlanNavigation(command, positionLabel()->text(), file.size());
            if (step.kind == NavigationStep::Kind::Load) {
                file.seek(step.card - 1);
                // The whole record is decoded before any control changes.
                values = decode(file.read());
            }
            file.close();
        }
        switch (step.kind) {
        case NavigationStep::Kind::Nothing:
            break;
        case NavigationStep::Kind::EmptyArchive:
            if (step.clearLabel)
                setPosition(QString());
            Messages::information(kEmptyArchive);
            break;
        case NavigationStep::Kind::Load:
            showValues(values);
            setPosition(LabelFor(step.card));
            break;
        }
    });
}

void RecordEditor::cmdPrimoClick()
{
    navigate(Navigation::First, QStringLiteral("cmdPrimoClick"));
}

void RecordEditor::cmdIndietroClick()
{
    navigate(Navigation::Previous, QStringLiteral("cmdIndietroClick"));
}

void RecordEditor::cmdAvantiClick()
{
    navigate(Navigation::Next, QStringLiteral("cmdAvantiClick"));
}

void RecordEditor::cmdUltimoClick()
{
    navigate(Navigation::Last, QStringLiteral("cmdUltimoClick"));
}

void RecordEditor::cmdDuplicaClick()
{
    if (Trim(positionLabel()->text()).isEmpty()) {
        Messages::warning(kDuplicateNeedsStoredCard);
        return;
    }
    ArchiveGuard::run(m_spec.windowClass, QStringLiteral("cmdDuplicaClick"), [this] {
        // The archive is only made sure of (created when missing), before
        // the card changes, so a failing archive leaves the card as it was.
        {
            RecordFile file(archive(), m_spec.recordSize);
            file.close();
        }
        setPosition(QString());
        for (const QString &name : m_spec.clearedByDuplicate)
            ClearControl(control(name));
        afterDuplicate();
        focusControl(m_spec.firstField);
        Messages::information(kDuplicateReady);
    });
}

void RecordEditor::cmdEliminaClick()
{
    deleteAsBlankCard(QStringLiteral("cmdEliminaClick"));
}

void RecordEditor::deleteAsBlankCard(const QString &handler)
{
    if (!m_spec.blankCard)
        return;
    const BlankCardSpec &blank = *m_spec.blankCard;
    if (Trim(positionLabel()->text()).isEmpty()) {
        Messages::warning(blank.storedOnlyWarning);
        return;
    }
    if (!Messages::confirm(kDeleteQuestion))
        return;
    ArchiveGuard::run(m_spec.windowClass, handler, [this, &blank] {
        QByteArray record(m_spec.recordSize, '\0');
        std::int64_t card = 0;
        {
            RecordFile file(archive(), m_spec.recordSize);
            card = PlanSave(positionLabel()->text(), file.size()).card;
            file.seek(card - 1);
            const QStringList stored = decode(file.read());
            for (qsizetype i = 0; i < stored.size(); ++i) {
                // A field the table does not name is emptied.
                const std::optional<QString> value =
                    std::size_t(i) < blank.values.size() ? blank.values[i] : QString();
                RecordField::store(record.data(), m_spec.fieldSlots[i], value.value_or(stored[i]));
            }
            file.seek(card - 1);
            file.write(record);
            file.close();
        }
        // The screen shows the blank card only once it is in the archive.
        setPosition(LabelFor(card));
        for (qsizetype i = 0; i < m_spec.controls.size(); ++i) {
            if (auto *box = qobject_cast<QCheckBox *>(control(m_spec.controls[i])))
                box->setChecked(false);
        }
        showValues(decode(record));
        Messages::information(blank.doneMessage);
        focusControl(m_spec.firstField);
    });
}

void RecordEditor::showAttachments(const QString &callerKey)
{
    CallerKeys::Attachments current;
    for (int row = 0; row < CallerKeys::AttachmentRows; ++row) {
        current[row] = {Trim(textOf(control(CallerKeys::RowControl(QStringLiteral("lblFile"), row)))),
                        Trim(textOf(control(CallerKeys::RowControl(QStringLiteral("lblDesc"), row))))};
    }
    TfrmAllegaCartella::showFor(this, callerKey, current);
}

void RecordEditor::cmdGuidaClick()
{
    if (m_spec.help)
        ShowHelp(this, *m_spec.help);
}

void RecordEditor::cmdEsciClick()
{
    close();
}

// --- building the window ----------------------------------------------------

void RecordEditor::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_workPanel = new QWidget;
    m_workPanel->setObjectName(QStringLiteral("panContainer"));
    auto *root = new QVBoxLayout(m_workPanel);
    auto *body = new QHBoxLayout;
    body->addWidget(buildCard(), 1);
    auto *side = new QVBoxLayout;
    side->addWidget(buildCommandColumn());
    side->addStretch(1);
    side->addWidget(buildNavigationBar());
    body->addLayout(side);
    root->addLayout(body, 1);

    m_hintLine = new QLabel(kReady, this);
    m_hintLine->setObjectName(QStringLiteral("panInfo"));
    m_hintLine->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_hintLine->setStyleSheet(
        QStringLiteral("QLabel { background-color: #5a5fa8; color: white; padding: 4px 8px; }"));
    // A long hint is cut at the window's edge rather than widening it.
    m_hintLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    root->addWidget(m_hintLine);

    std::vector<FieldSpec> fields;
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

    for (const QString &name : m_spec.hiddenLabels)
        Accessibility::MemoryLabel(this, name);

    std::vector<FieldSpec> card;
    for (const CardSection &section : m_spec.card) {
        for (const CardEntry &entry : section.entries) {
            if (entry.isText())
                card.push_back(entry.field);
        }
    }
    // The Enter chain follows the card and comes back to its first field.
    for (std::size_t i = 0; i < card.size(); ++i) {
        if (card[i].next.isEmpty())
            card[i].next = card[(i + 1) % card.size()].name;
    }
    fields.insert(fields.end(), card.begin(), card.end());
    FieldBehaviour::install(this, m_spec.windowClass, fields);
    HintLine::install(this, m_hintLine, hintTable());

    for (auto &[name, handler] : std::exchange(m_pendingCommands, {}))
        onCommand(name, std::move(handler));
}

QWidget *RecordEditor::buildCard()
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("panCard"));
    auto *grid = new QGridLayout(card);
    std::vector<QVBoxLayout *> columns;
    for (int c = 0; c < std::max(1, m_spec.cardColumns); ++c) {
        columns.push_back(new QVBoxLayout);
        grid->addLayout(columns.back(), 0, c);
        grid->setColumnStretch(c, 1);
    }

    for (const CardSection &section : m_spec.card) {
        auto *frame = new QGroupBox(section.title);
        auto *form = new QFormLayout(frame);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        std::vector<QPushButton *> besideButtons;
        for (const CardEntry &entry : section.entries) {
            switch (entry.kind) {
            case CardEntry::Kind::CheckBox: {
                auto *box = new QCheckBox(entry.field.label);
                box->setObjectName(entry.field.name);
                form->addRow(QString(), box);
                break;
            }
            case CardEntry::Kind::Button: {
                auto *button = new QPushButton(entry.field.label);
                button->setObjectName(entry.field.name);
                // Enter in the field before it moves on along the chain;
                // the button itself is pressed with the mouse or Space.
                button->setAutoDefault(false);
                auto *row = new QHBoxLayout;
                row->addWidget(button);
                row->addStretch(1);
                form->addRow(QString(), row);
                break;
            }
            case CardEntry::Kind::Text:
                addField(form, entry, besideButtons);
                break;
            }
        }
        // The buttons beside the fields of one section take one width, so
        // the fields before them end on one line.
        int widest = 0;
        for (const QPushButton *button : besideButtons)
            widest = std::max(widest, button->sizeHint().width());
        for (QPushButton *button : besideButtons)
            button->setMinimumWidth(widest);
        const int column = std::clamp(section.column, 0, int(columns.size()) - 1);
        columns[column]->addWidget(frame);
    }
    for (QVBoxLayout *column : columns)
        column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("panScheda"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the card between its fields, or on a picture beside a
    // field, leaves the focus in the field: the scroll area would take it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(card);
    return scroll;
}

void RecordEditor::addField(QFormLayout *form, const CardEntry &entry, std::vector<QPushButton *> &besideButtons)
{
    QWidget *field = nullptr;
    if (entry.choices.isEmpty()) {
        field = new QLineEdit;
    } else {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(entry.choices);
        combo->setCurrentIndex(-1);
        field = combo;
    }
    field->setObjectName(entry.field.name);
    auto *label = new QLabel(entry.field.label);
    label->setBuddy(field);

    if (entry.beside.empty() && entry.after.isEmpty()) {
        form->addRow(label, field);
        return;
    }
    // The buttons follow their field in the Tab order, as they are created
    // after it.
    auto *line = new QHBoxLayout;
    line->addWidget(field, 1);
    if (!entry.after.isEmpty())
        line->addWidget(new QLabel(entry.after));
    for (const FieldButton &beside : entry.beside) {
        QAbstractButton *button = nullptr;
        if (beside.isPicture()) {
            button = PictureButton(beside.name, beside.picture, beside.caption, nullptr);
        } else {
            auto *push = new QPushButton(beside.caption);
            push->setObjectName(beside.name);
            push->setAutoDefault(false);
            push->setAccessibleName(beside.caption);
            push->setToolTip(beside.hint.isEmpty() ? beside.caption : beside.hint);
            besideButtons.push_back(push);
            button = push;
        }
        line->addWidget(button);
    }
    form->addRow(label, line);
}

QWidget *RecordEditor::buildStartPanel()
{
    m_startPanel = new QWidget;
    m_startPanel->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(m_startPanel);
    layout->addStretch(1);

    auto *prompt = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."));
    prompt->setObjectName(QStringLiteral("lblApri"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *year = new QLineEdit;
    year->setObjectName(QStringLiteral("txtAnno"));
    QFont large = year->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    year->setFont(large);
    year->setAlignment(Qt::AlignCenter);
    year->setFixedWidth(QFontMetrics(large).horizontalAdvance(QStringLiteral("00000000")));
    prompt->setBuddy(year);
    row->addWidget(year);
    auto *open = new QPushButton(QStringLiteral("Apri"));
    open->setObjectName(QStringLiteral("btnApri"));
    connect(open, &QPushButton::clicked, this, &RecordEditor::btnApriClick);
    row->addWidget(open);
    row->addStretch(1);
    layout->addLayout(row);

    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    QPushButton *help = addButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  QStyle::SP_DialogHelpButton, QStringLiteral("Guida"));
    connect(help, &QPushButton::clicked, this, &RecordEditor::cmdGuidaClick);
    commands->addWidget(help);
    QPushButton *exit = addButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                  QStyle::SP_DialogCloseButton, QStringLiteral("Esci"));
    connect(exit, &QPushButton::clicked, this, &RecordEditor::cmdEsciClick);
    commands->addWidget(exit);
    commands->addStretch(1);
    layout->addLayout(commands);
    layout->addStretch(1);
    return m_startPanel;
}

QPushButton *RecordEditor::addButton(const QString &name, const QString &caption,
                                     QStyle::StandardPixmap icon, const QString &accessibleName)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    if (icon != QStyle::SP_CustomBase)
        m_pendingPictures.emplace_back(button, icon);
    const QString hint = SharedHints().value(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(hint.isEmpty() ? accessibleName : hint);
    return button;
}

void RecordEditor::loadCommandPictures()
{
    // The buttons are children of this window, so they live as long as the
    // list that names them.
    for (const auto &[button, icon] : m_pendingPictures)
        button->setIcon(style()->standardIcon(icon));
    m_pendingPictures.clear();
}

QWidget *RecordEditor::buildCommandColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("panComandi"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    const QHash<QString, void (RecordEditor::*)()> shared = {
        {"cmdNuovo", &RecordEditor::cmdNuovoClick},   {"cmdDuplica", &RecordEditor::cmdDuplicaClick},
        {"cmdSalva", &RecordEditor::cmdSalvaClick},   {"cmdGuida", &RecordEditor::cmdGuidaClick},
        {"cmdEsci", &RecordEditor::cmdEsciClick},     {"cmdElimina", &RecordEditor::cmdEliminaClick},
    };
    for (const EditorCommand &entry : m_spec.commands) {
        QPushButton *button = addButton(entry.name, entry.caption, entry.icon, entry.caption);
        if (!entry.hint.isEmpty())
            button->setToolTip(entry.hint);
        button->setMinimumHeight(34);
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 10px; }"));
        if (const auto handler = shared.value(entry.name))
            connect(button, &QPushButton::clicked, this, handler);
        layout->addWidget(button);
    }
    return column;
}

QWidget *RecordEditor::buildNavigationBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panNavigazione"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);

    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    // Read as "Scheda 6", whoever writes the number (a finder too).
    Accessibility::ReadWithCaption(*m_position, QStringLiteral("Scheda"), QStringLiteral("non salvata"));
    QFont bold = m_position->font();
    bold.setBold(true);
    m_position->setFont(bold);
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(60);

    for (std::size_t i = 0; i < std::size(kNavigation); ++i) {
        if (i == kArrowsBeforePosition)
            layout->addWidget(m_position);
        const NavigationButton &entry = kNavigation[i];
        QPushButton *button = addButton(entry.name, QString(), entry.icon, entry.accessibleName);
        connect(button, &QPushButton::clicked, this, entry.handler);
        layout->addWidget(button);
    }
    return bar;
}

HintLine::Table RecordEditor::hintTable() const
{
    HintLine::Table table;
    for (const EditorCommand &entry : m_spec.commands)
        table.emplace_back(entry.name, entry.hint.isEmpty() ? SharedHints().value(entry.name) : entry.hint);
    for (const NavigationButton &entry : kNavigation)
        table.emplace_back(QString::fromLatin1(entry.name), SharedHints().value(QString::fromLatin1(entry.name)));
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
