#include "shared/ui/RecordEditor.h"
#include "shared/ui/RecordEditorCommandTable.h"

#include "shared/core/ArchiveError.h"
#include "shared/core/HeldNumbers.h"
#include "shared/core/RecordFile.h"
#include "shared/core/TextFunctions.h"
#include "shared/ui/AllegaCartella.h"
#include "shared/ui/ArchiveGuard.h"
#include "shared/ui/Guida.h"
#include "shared/ui/Messages.h"
#include "shared/ui/Pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

// The commands of the card (New, Save, Duplicate, Delete, attachments,
// help, exit) and the column or toolbar that holds them.

using namespace RecordEditorRules;
using namespace RecordEditorCommandTable;

namespace {

// The pictures of a command column are larger than the toolbar's: the
// column has the height of the window to stand in.
constexpr int kColumnPicture = 32;
constexpr int kToolbarPicture = 24;

// The white box of one group of the toolbar.
QFrame *ToolbarBox(const QString &name)
{
    auto *box = new QFrame;
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: #FFFFFF; border: 1px solid #A9B4C2;"
                                      " border-radius: 3px; }")
                           .arg(name));
    auto *inside = new QHBoxLayout(box);
    inside->setContentsMargins(3, 2, 3, 2);
    inside->setSpacing(2);
    return box;
}

// Empties a control; a check box is cleared.
void ClearControl(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(false);
    else
        RecordEditor::setTextOf(control, QString());
}

// The shared commands, in the order of SharedCommand.
constexpr SharedCommandEntry kShared[] = {
    {SharedCommand::Nuovo, "cmdNuovo", "Nuovo", "nuovo.svg",
     "Prepara la schermata per la registrazione di una nuova scheda.", &RecordEditor::cmdNuovoClick},
    {SharedCommand::Duplica, "cmdDuplica", "Duplica", "duplica.svg",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
     &RecordEditor::cmdDuplicaClick},
    {SharedCommand::Allega, "cmdAllega", "Allega", "allega.svg", "Allega file alla scheda corrente.", nullptr},
    {SharedCommand::File, "cmdFile", "Allega", "allega.svg", "Allega file alla scheda corrente.", nullptr},
    {SharedCommand::Salva, "cmdSalva", "Salva", "salva.svg", "Salva la scheda corrente in archivio.",
     &RecordEditor::cmdSalvaClick},
    {SharedCommand::Trova, "cmdTrova", "Trova", "trova.svg", "Trova una scheda in archivio.", nullptr},
    {SharedCommand::Stampa, "cmdStampa", "Stampa", "stampa.svg", "Stampa la scheda corrente.", nullptr},
    {SharedCommand::Esporta, "cmdEsporta", "Esporta", "esporta.svg",
     "Esporta le schede in archivio in un file di Microsoft Excel.", nullptr},
    {SharedCommand::Elimina, "cmdElimina", "Cancella", "elimina.svg", "Cancella i dati della scheda corrente.",
     &RecordEditor::cmdEliminaClick},
    {SharedCommand::Guida, "cmdGuida", "Guida", "guida.svg", "Visualizza la pagina della guida sensibile al contesto.",
     &RecordEditor::cmdGuidaClick},
    {SharedCommand::Esci, "cmdEsci", "Esci", "esci.svg", "Esci da questa schermata di lavoro.",
     &RecordEditor::cmdEsciClick},
};

// A row for every key, in its place: Shared() reads the row of a key by its
// number.
constexpr bool EveryKeyInItsRow()
{
    for (std::size_t i = 0; i < std::size(kShared); ++i) {
        if (kShared[i].key != SharedCommand(i))
            return false;
    }
    return std::size(kShared) == std::size_t(SharedCommand::Esci) + 1;
}
static_assert(EveryKeyInItsRow(), "one row of the shared commands' table for each SharedCommand, in order");

// Where the cards of the archive hold the editor's number field; nothing
// when the table stores no such field.
std::optional<FieldSlot> NumberSlot(const RecordEditorSpec &table)
{
    const qsizetype slot = table.controls.indexOf(table.numberField);
    if (slot < 0)
        return std::nullopt;
    return table.fieldSlots[std::size_t(slot)];
}

}  // namespace

// --- the commands -----------------------------------------------------------

void RecordEditor::cmdNuovoClick()
{
    if (m_spec.numberField.isEmpty()) {
        showBlankCard();
        return;
    }
    prepareNewCard();
    ArchiveGuard::run(m_spec.windowClass, QStringLiteral("cmdNuovoClick"), [this] {
        Numbering::HeldRead read;
        {
            RecordFile file(archive(), m_spec.recordSize);
            {
                // The count, the numbers and the stamp of one moment.
                const RecordFile::ReadLock lock(file);
                read = Numbering::ReadHeldWithStamp(file, NumberSlot(m_spec));
            }
            file.close();
        }
        showBlankCard();
        const QString number =
            Numbering::FirstFree(read.held, read.records, [this](qint64 count) { return newNumber(count); });
        setTextOf(control(m_spec.numberField), number);
        m_shownCard.giveNumber(number, std::move(read));
        afterNumbering();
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
    // What the window showed before Save worked anything out, for a Save
    // the user takes back at the question of a card changed meanwhile.
    const QStringList shown = shownTexts();
    beforeChecks();
    if (!passesSaveChecks() || !checksCard())
        return;
    ArchiveGuard::run(m_spec.windowClass, QStringLiteral("cmdSalvaClick"), [this, &shown] {
        beforeStore();
        const QByteArray record = recordFromControls();
        SaveTarget target;
        {
            RecordFile file(archive(), m_spec.recordSize);
            target = PlanSave(positionLabel()->text(), file.size());
            file.close();
        }
        if (target.append) {
            appendCard(record);
            return;
        }
        if (!rewriteStoredCard(target.card, CardCommand::Save, [&record](const QByteArray &) { return record; })) {
            // Answered No: nothing written, the window as it was.
            showTexts(shown);
            return;
        }
        setPosition(LabelFor(target.card));
        showStoredTexts();
        Messages::information(kChangesSaved);
    });
}

void RecordEditor::appendCard(const QByteArray &record)
{
    // The number New gave is taken again only while the field holds it
    // exactly, as New takes it, the first after the count that no card
    // holds: a number typed over it is stored as typed.
    QWidget *numberField = control(m_spec.numberField);
    const std::optional<FieldSlot> numberSlot = NumberSlot(m_spec);
    const bool renumbers = numberField && numberSlot && m_shownCard.holdsGivenNumber(textOf(numberField));
    QString number;
    QByteArray written;
    QString path;
    std::int64_t stored = 0;
    {
        RecordFile file(archive(), m_spec.recordSize);
        path = file.path();
        // Lands at the true end of the file, also when another copy of the
        // program appended meanwhile, and numbered from the records there
        // and the numbers they hold: those New read, where nothing has
        // written the archive since, without reading the year again with
        // the lock held.
        stored = file.append([&](qint64 records) {
            written = record;
            if (renumbers) {
                const Numbering::HeldNumbers held =
                    Numbering::HeldSince(m_shownCard.numberedFrom(), file, records, *numberSlot);
                number = Numbering::FirstFree(held, records, [this](qint64 count) { return newNumber(count); });
                RecordField::store(written.data(), *numberSlot, number);
            }
            return written;
        }) + 1;
        file.close();
    }
    const std::optional<QString> given = m_shownCard.takeGivenNumber();
    m_shownCard.showStored({path, stored, written});
    setPosition(LabelFor(stored));
    showStoredTexts();
    if (renumbers && number != *given) {
        setTextOf(numberField, number);
        Messages::information(NumberTakenAgain(number, *given));
        return;
    }
    Messages::information(kCardInserted);
}

std::optional<QByteArray> RecordEditor::rewriteStoredCard(
    std::int64_t card, CardCommand command, const std::function<QByteArray(const QByteArray &stored)> &make)
{
    // At most twice: as shown, or after the question answered Yes.
    StoredState state = StoredState::AsShown;
    for (bool asked = false;; asked = true) {
        std::optional<QByteArray> written;
        QString path;
        {
            RecordFile file(archive(), m_spec.recordSize);
            path = file.path();
            try {
                file.update(card - 1, [&](const QByteArray &stored) -> std::optional<QByteArray> {
                    if (!asked) {
                        state = m_shownCard.compare(path, card, stored);
                        if (state != StoredState::AsShown)
                            return std::nullopt;
                    }
                    written = make(stored);
                    return written;
                });
            } catch (const ArchiveError &error) {
                // A write that failed and could not be undone leaves its
                // journal, which makes the card this record: the window's
                // own work, which its next Save writes over without asking.
                if (error.recordLeft())
                    m_shownCard.showStored({path, card, *error.recordLeft()});
                throw;
            }
            file.close();
        }
        if (written) {
            m_shownCard.showStored({path, card, *written});
            return written;
        }
        // The archive is closed: nothing waits on the answer. Enter keeps
        // the card as it stands: replacing it may lose another copy's work.
        if (!Messages::confirm(StoredCardQuestion(state, command), DefaultAnswer::No))
            return std::nullopt;
    }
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
        m_shownCard.forget();
        for (const QString &name : m_spec.clearedByDuplicate)
            ClearControl(control(name));
        afterDuplicate();
        // The copy reads from the start of every field, as a loaded card.
        showStarts();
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
        std::int64_t card = 0;
        {
            RecordFile file(archive(), m_spec.recordSize);
            card = PlanSave(positionLabel()->text(), file.size()).card;
            file.close();
        }
        // The blank record keeps what the table keeps of the card as it is
        // stored at the moment of writing.
        const std::optional<QByteArray> written =
            rewriteStoredCard(card, CardCommand::Delete, [this, &blank](const QByteArray &storedRecord) {
                QByteArray record(m_spec.recordSize, '\0');
                const QStringList stored = decode(storedRecord);
                for (qsizetype i = 0; i < stored.size(); ++i) {
                    // A field the table does not name is emptied.
                    const std::optional<QString> value =
                        std::size_t(i) < blank.values.size() ? blank.values[i] : QString();
                    RecordField::store(record.data(), m_spec.fieldSlots[i], value.value_or(stored[i]));
                }
                return record;
            });
        if (!written)
            return;  // answered No: nothing written, nothing changes
        const QByteArray &record = *written;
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

// --- the command column or toolbar ------------------------------------------

std::span<const SharedCommandEntry> RecordEditorCommandTable::SharedCommands()
{
    return kShared;
}

const SharedCommandEntry &RecordEditorCommandTable::Shared(SharedCommand command)
{
    return kShared[std::size_t(command)];
}

std::optional<SharedCommand> RecordEditorCommandTable::SharedCommandNamed(QStringView name)
{
    for (const SharedCommandEntry &entry : kShared) {
        if (name == QLatin1String(entry.name))
            return entry.key;
    }
    return std::nullopt;
}

EditorCommand EditorCommand::onToolbar(SharedCommand command, int group, const QString &hint)
{
    const SharedCommandEntry &entry = Shared(command);
    return {QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption),
            hint.isEmpty() ? QString::fromUtf8(entry.hint) : hint, QString::fromLatin1(entry.picture), group,
            command};
}

EditorCommand EditorCommand::onToolbar(QString name, QString caption, QString picture, int group, QString hint)
{
    // A shared command given by name would have a second caption and
    // picture beside the table's: every editor refuses it as it is made.
    if (SharedCommandNamed(name))
        throw std::logic_error("a shared command of the record editors is named by its key: " + name.toStdString());
    return {std::move(name), std::move(caption), std::move(hint), std::move(picture), group};
}

QPushButton *RecordEditor::addCommand(const EditorCommand &entry, int size)
{
    QPushButton *button = addPictureButton(entry.name, entry.caption, entry.picture, size);
    if (!entry.hint.isEmpty())
        button->setToolTip(entry.hint);
    if (entry.shared) {
        if (const auto handler = Shared(*entry.shared).handler)
            connect(button, &QPushButton::clicked, this, handler);
    }
    return button;
}

QWidget *RecordEditor::buildCommandColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("panComandi"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const EditorCommand &entry : m_spec.commands)
        layout->addWidget(addCommand(entry, kColumnPicture), 0, Qt::AlignHCenter);
    // The commands stand at the top of the column.
    layout->addStretch(1);
    return column;
}

QWidget *RecordEditor::buildToolbar()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("panComandi"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Each group on its white box, named after its first command
    // ("shpNuovo") or the arrows ("shpNavigazione").
    QFrame *box = nullptr;
    int group = 0;
    const auto place = [&](const EditorCommand &entry, QWidget *member) {
        if (!box || entry.group != group) {
            group = entry.group;
            box = ToolbarBox(QStringLiteral("shp") + entry.name.mid(3));
            layout->addWidget(box);
        }
        box->layout()->addWidget(member);
    };
    bool arrowsPlaced = false;
    for (const EditorCommand &entry : m_spec.toolbar) {
        if (entry.isNavigation()) {
            if (!arrowsPlaced)
                place(entry, buildNavigationBar());
            arrowsPlaced = true;
            continue;
        }
        place(entry, addCommand(entry, kToolbarPicture));
    }
    if (!arrowsPlaced) {
        box = nullptr;
        place(EditorCommand::navigation(), buildNavigationBar());
    }
    layout->addStretch(1);
    return bar;
}

QPushButton *RecordEditor::addPictureButton(const QString &name, const QString &accessibleName,
                                           const QString &picture, int size)
{
    // A picture never takes the focus: Tab goes from field to field of the
    // card, and a field being typed in keeps the focus while a command is
    // clicked, its exit rule run first all the same (Pictures::button).
    QPushButton *button = Pictures::button(name, QString(), accessibleName, size);
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 6px; }"));
    button->setFixedSize(size + 8, size + 8);
    m_pendingPictures.push_back({button, picture});
    return button;
}

void RecordEditor::loadCommandPictures()
{
    // The buttons are children of this window, so they live as long as the
    // list that names them.
    for (const PendingPicture &pending : m_pendingPictures)
        pending.button->setIcon(Pictures::icon(pending.picture));
    m_pendingPictures.clear();
}
